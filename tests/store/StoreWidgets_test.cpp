// The runic store's small widgets: the store's dot for gear and pickaxes bought with blocks, and
// the premium chest button's price by kind, its texts, and its refusal while the pickaxe power runs;
// the runic tab's subscriber rows.
#include <gtest/gtest.h>

#include "items/GearStoreItem.h"
#include "mining/Biomes.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameBalance.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "store/StoreItemAvailablePip.h"
#include "store/UIChestIAPButton.h"
#include "store/UIRunicStoreTab.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"

namespace {

// Fixture for the widgets' tests. It adds two helpers to the screen fixture: direct access to the
// held blocks, and a search for a pickaxe whose purchase depends on blocks and on biome progress.
class StoreWidgetsTest : public tw::test::ScreenTest {
protected:
    // Returns a reference into the inventory array, so a test can assign a stock as well as read
    // it. The slot comes from the enum's index, not from its raw value.
    static int32_t& Held(BlockIndex b) { return GameData::activeBlockInventory[static_cast<size_t>(engine::EnumIndexOf(b))]; }
    // A locked pickaxe the store sells for blocks, of a biome on the main road.
    static Pickaxe BlockPricedPickaxe() {
        // Takes the first match in render order. The affinity must be above 1 and below Wasteland,
        // because the dot's test also writes the unlock flag at affinity - 1 and needs a real
        // biome there.
        for (Pickaxe p : PickaxeController::PickaxeRenderOrder)
            if (PickaxeController::IsLocked(p) && PickaxeController::IsPurchasable(p) && !PickaxeController::GetIsHidden(p) &&
                !PickaxeController::GetIsComingSoon(p) && PickaxeController::GetPurchaseBlock(p) != BlockIndex::Runic &&
                PickaxeController::GetBlockCost(p) > 0 && engine::EnumToInt(PickaxeController::GetBiomeAffinity(p)) > 1 &&
                engine::EnumToInt(PickaxeController::GetBiomeAffinity(p)) < engine::EnumToInt(Biomes::Wasteland))
                return p;
        // Wood stands for "no such pickaxe", so callers have to check for it before they use the
        // result.
        return Pickaxe::Wood;
    }
};

TEST_F(StoreWidgetsTest, TheDotShowsWhileAGearItemOrAPickaxeCanBeBoughtWithBlocks) {
    const Pickaxe pick = BlockPricedPickaxe();
    ASSERT_NE(pick, Pickaxe::Wood);
    const BlockIndex pickBlock = PickaxeController::GetPurchaseBlock(pick);
    const int32_t pickCost = PickaxeController::GetBlockCost(pick);
    const auto affinity = static_cast<size_t>(engine::EnumToInt(PickaxeController::GetBiomeAffinity(pick)));
    // This item becomes the whole gear list. The dot can then only come from it or from a pickaxe,
    // and the cases change its price and its skipped flag through the shared pointer.
    auto gear = std::make_shared<GearStoreItem>(Struts::ItemType::Equipment, 0);
    gear->iCost = ItemCost(BlockIndex::Dirt, 10);
    GameData::GearStoreItemList = {gear};

    engine::GameObject* dot = engine::GameObject::Create("Dot");
    auto* pip = engine::GameObject::Create("Pip")->AddComponent<StoreItemAvailablePip>();
    pip->targetObject = dot;
    pip->useGearBuy = pip->usePickaxeBuy = true;
    struct Case {
        const char* name;
        int32_t dirt, pickBlocks;
        bool biomeBefore, runicGear, skipped, shown;
    } cases[] = {
        {"nothing affordable", 9, pickCost - 1, true, false, false, false},
        {"the gear item", 10, 0, true, false, false, true},
        {"gear priced in runic", 10, 0, true, true, false, false},
        {"gear not on sale", 10, 0, true, false, true, false},
        {"the pickaxe", 0, pickCost, true, false, false, true},
        {"the pickaxe beyond reach", 0, pickCost, false, false, false, false},
    };
    // The amounts sit on both sides of each price: 9 Dirt misses the gear's cost of 10 by one and
    // 10 meets it, while pickCost - 1 misses the pickaxe and pickCost buys it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gear->iCost = ItemCost(c.runicGear ? BlockIndex::Runic : BlockIndex::Dirt, 10);
        gear->skipped = c.skipped;
        Held(BlockIndex::Dirt) = c.dirt;
        Held(pickBlock) = c.pickBlocks;
        // The pickaxe's own biome stays locked in each case and only the one before it varies. The
        // pickaxe counts as within reach once the preceding biome is unlocked.
        GameData::biomesUnlocked[affinity] = false;
        GameData::biomesUnlocked[affinity - 1] = c.biomeBefore;
        // The widget is not called directly here, so a pass also shows that it listens to this
        // event.
        GameData::OnBlockSpentEvent.Invoke();  // what any purchase raises
        EXPECT_EQ(dot->activeSelf(), c.shown);
    }
    // The last case left no Dirt, so the pickaxe is the only thing affordable now. With
    // usePickaxeBuy off it must not light the dot.
    Held(pickBlock) = pickCost;
    GameData::biomesUnlocked[affinity - 1] = true;
    pip->usePickaxeBuy = false;
    pip->CheckToSetTargetActive();
    EXPECT_FALSE(dot->activeSelf()) << "a dot for gear only";
}

TEST_F(StoreWidgetsTest, APremiumChestButtonPricesItsKindAndWaitsForThePickaxePower) {
    auto* button = UIChestIAPButton::Build(manager->uiRoot.get(), ChestSize::gold_premium);
    const GameBalance& g = *GameBalance::gameBalance;
    const struct {
        ChestSize size;
        int32_t cost;
    } cases[] = {{ChestSize::gold_premium, g.GoldPremiumChestCost},
                 {ChestSize::diamond_premium, g.DiamondPremiumChestCost},
                 {ChestSize::heartlarge, g.HeartLargePremiumChestCost},
                 {ChestSize::luckylarge, g.HeartLargePremiumChestCost},
                 {ChestSize::iron, 0}};
    // The large lucky chest shares the large heart chest's price, and a kind without a premium
    // price, such as iron, costs 0. GetCostForChest reads chestSize on each call, so one button
    // serves all the cases.
    for (const auto& c : cases) {
        button->chestSize = c.size;
        EXPECT_EQ(button->GetCostForChest(), c.cost) << engine::EnumName(c.size);
    }
    // The loop left the button on iron, so the kind has to be set back before the view is read.
    button->chestSize = ChestSize::gold_premium;
    Frames(2);  // the view follows a frame after the button is enabled
    EXPECT_EQ(button->costText->text, std::to_string(g.GoldPremiumChestCost));
    EXPECT_EQ(button->nameLocalizer->Term(), "CHEST_OPEN/CHEST_GOLD_PREMIUM");

    // With the power running, the press has to end in the explaining popup.
    PickaxePowerController::IsActive = true;
    button->OnIAPButton();
    auto* popup = manager->GetScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLoc->Term(), "UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE");
}

// A landscape window keeps the tab open beside the game: a subscription that starts or ends
// while it shows swaps the offer and the VIP row there and then.
TEST_F(StoreWidgetsTest, TheOpenRunicTabFollowsTheSubscription) {
    engine::GameObject* go = UIRunicStoreTab::BuildTab(manager->uiRoot.get());
    auto* tab = go->GetComponent<UIRunicStoreTab>();
    ASSERT_NE(tab, nullptr);
    tab->Activate();
    UIRunicStoreButton* monthly = nullptr;
    // The true includes inactive children, so the monthly row is found whether or not the tab
    // shows it at that moment.
    for (auto* b : go->GetComponentsInChildren<UIRunicStoreButton>(true))
        if (b->iapType == IAP::RunicSubscription) monthly = b;
    ASSERT_NE(monthly, nullptr);
    const float before = tab->contentRootRect->sizeDelta.y;
    // Subscribing comes first and ending second, which brings the tab back to its starting rows.
    // That is why the height taken before the loop can be compared after it. No frames run in
    // between, so the swap happens within SetSubscribed.
    for (bool subscribed : {true, false}) {
        EliteSubController::SetSubscribed(subscribed);
        EXPECT_EQ(tab->vipRow->activeSelf(), subscribed);
        EXPECT_EQ(monthly->gameObject()->activeSelf(), !subscribed);
    }
    EXPECT_EQ(tab->contentRootRect->sizeDelta.y, before) << "the list's height follows its rows";
}

} // namespace
