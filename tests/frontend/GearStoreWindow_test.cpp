// The gear store in the window, over the booted game: the HUD's store button opens "StoreScreen"
// on the gear store, whose rows show the armour and weapons, the unlocked biome's items, the
// season's treasures, the boss items and the powerups; buying Boots with blocks raises it and the
// income, a row at its last level leaves the list without moving it, a powerup asks first.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "frontend/WindowTest.h"
#include "items/GearStoreItem.h"
#include "items/GearStoreScrollController.h"
#include "items/RunicDust.h"
#include "items/UIGearStoreItem.h"
#include "items/UIGearStoreTab.h"
#include "items/UISpendRunicPopup.h"
#include "mining/BiomeItem.h"
#include "mining/BootedGame.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "store/UIStoreScreen.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Clicks through the gear store on a booted game and checks the widgets on screen together with
// the levels, blocks and dust behind them. Both tests set up the player's state first, since
// OpenStore hands back the tab and its list is read straight after. Listed reads the scroll
// controller's data, which holds the whole list, while RowOf searches the cells that exist at that
// moment, so a row further down has to be scrolled to first. After a purchase the rows are looked
// up again instead of reusing the old pointers.
class GearStoreWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // booted scene without checking it again.
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        manager = UIScreenManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    // Gives null when the click did not bring up the store screen, so the callers assert on the
    // result before they use it.
    UIGearStoreTab* OpenStore() {
        ClickOn(UIHUDController::Instance->storeLoc->gameObject(), 20);
        auto* store = manager->GetScreenComponent<UIStoreScreen>();
        if (!store) return nullptr;
        return store->tabWindowController->tabChildren[UIStoreScreen::kGearTab]->GetComponent<UIGearStoreTab>();
    }
    static RecyclingScrollView* List(UIGearStoreTab* tab) { return tab->scrollController->scroller.get(); }
    // Type and index must both match, because the index starts again for each type: 0 is the
    // Helmet among the equipment and also a powerup among the store powerups.
    static UIGearStoreItem* RowOf(UIGearStoreTab* tab, Struts::ItemType type, int32_t index) {
        for (RecyclingCell* c : List(tab)->ActiveCells()) {
            auto* row = ComponentCast<UIGearStoreItem>(c);
            // A cell of another kind fails the cast and a cell with no item bound has no
            // targetItem; both are passed over.
            if (row && row->targetItem && row->targetItem->iType == type && row->targetItem->itemIndex == index) return row;
        }
        return nullptr;
    }
    static std::vector<std::pair<Struts::ItemType, int32_t>> Listed(UIGearStoreTab* tab) {
        std::vector<std::pair<Struts::ItemType, int32_t>> out;
        // Copies type and index, so the result stays as it was when a purchase changes the list.
        for (const auto& r : tab->scrollController->Data()) out.emplace_back(r->iType, r->itemIndex);
        return out;
    }

    UIScreenManager* manager = nullptr;
};

TEST_F(GearStoreWindowTest, TheStoreButtonOpensTheGearStoreAndBootsAreBoughtWithBlocks) {
    // 20 Dirt pays the Boots' price of 10 and leaves 10, which shows that the price was taken
    // once.
    GameData::AddBlockToInventory(BlockIndex::Dirt, 20, false, 20);
    GameData::AddBlockToInventory(BlockIndex::BunnySoul, 1, false, 1);
    UIGearStoreTab* tab = OpenStore();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::StoreScreen);
    EXPECT_TRUE(tab->isActivated());
    const auto listed = Listed(tab);
    // Boots are affordable (10 Dirt) and come first; then the rest in list order.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed[0], std::make_pair(Struts::ItemType::Equipment, 3));
    auto has = [&](Struts::ItemType t, int32_t i) { return std::find(listed.begin(), listed.end(), std::make_pair(t, i)) != listed.end(); };
    EXPECT_TRUE(has(Struts::ItemType::Equipment, 0));
    EXPECT_TRUE(has(Struts::ItemType::BiomeSpecific, static_cast<int32_t>(BiomeItem::CarrotOnStick)));
    // This test unlocks no further biome and sets no season, so the HeadScarf, LeafFall and the
    // Wreath must stay off the list.
    EXPECT_FALSE(has(Struts::ItemType::BiomeSpecific, static_cast<int32_t>(BiomeItem::HeadScarf)));
    EXPECT_TRUE(has(Struts::ItemType::BossPPSItem, static_cast<int32_t>(Struts::BossPPSItem::BunnyItem)));
    EXPECT_TRUE(has(Struts::ItemType::StorePowerup, static_cast<int32_t>(Struts::StorePowerups::CooldownRefresh)));
    EXPECT_FALSE(has(Struts::ItemType::StorePowerup, static_cast<int32_t>(Struts::StorePowerups::LeafFall)));
    EXPECT_FALSE(has(Struts::ItemType::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::Wreath)));
    // Only the rows in view exist.
    EXPECT_LT(List(tab)->ActiveCells().size(), listed.size());

    UIGearStoreItem* boots = RowOf(tab, Struts::ItemType::Equipment, 3);
    ASSERT_NE(boots, nullptr);
    EXPECT_EQ(boots->nameText->text, "Cloth Boots");
    EXPECT_EQ(boots->effectText->text, "+0.5 PPS");
    EXPECT_EQ(boots->priceText->text, "10");
    EXPECT_FALSE(boots->itemIcon->sprite.empty());
    EXPECT_EQ(tab->FetchBootsBuyButton(), boots->buyButton.get());
    Shot("gear-store.png");

    ClickOn(boots->buyButton->gameObject(), 5);
    EXPECT_EQ(GameData::ppsEquipmentLevels[3], 1);
    // 20 Dirt less the price of 10. The income of 0.5 is exact in binary, so plain equality is
    // enough on the next line.
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 10);
    EXPECT_EQ(GameData::rawPPS, 0.5);
    EXPECT_EQ(GameData::picksPStext, "0.5 pps");
    boots = RowOf(tab, Struts::ItemType::Equipment, 3);
    ASSERT_NE(boots, nullptr);
    EXPECT_EQ(boots->effectText->text, "+1 PPS");  // level 2, Clay Boots
    EXPECT_EQ(boots->nameText->text, "Clay Boots");
    // The price now reads as held over needed: level 2 takes 10 of a block the player has none of,
    // and the 10 Dirt left over do not count toward it.
    EXPECT_EQ(boots->priceText->text, "0/10");
    Step(60);
    Shot("gear-store-after-boots.png");
}

TEST_F(GearStoreWindowTest, ARowAtItsLastLevelLeavesWithoutMovingTheListAndPowerupsAskFirst) {
    // One level below the last: the purchase further down takes the Helmet from 33 to 34, and its
    // row goes.
    for (auto& level : GameData::ppsEquipmentLevels) level = 33;
    GameData::AddBlockToInventory(BlockIndex::Enderium, 1000, false, 1000);
    RunicDust::Setup(500);
    EventController::ACTIVE_SEASON = SpecialEvent::Winter;
    UIGearStoreTab* tab = OpenStore();
    ASSERT_NE(tab, nullptr);
    const auto listed = Listed(tab);
    // In Winter the winter treasures come right after the equipment rows.
    ASSERT_GE(listed.size(), 9u);
    // The equipment fills indexes 0 to 7, so 8 is the first treasure; the size check before it
    // keeps this index in range.
    EXPECT_EQ(listed[8], std::make_pair(Struts::ItemType::SeasonalTreasure, static_cast<int32_t>(SeasonalTreasure::SnowGolem)));

    RecyclingScrollView* list = List(tab);
    // 0 is the top of the list and 1 its end.
    list->SetNormalizedScrollPosition(0.0f);
    UIGearStoreItem* helmet = RowOf(tab, Struts::ItemType::Equipment, 0);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->nameText->text, "Enderium Helmet");
    const float place = list->NormalizedScrollPosition();
    const size_t count = tab->scrollController->Data().size();
    ClickOn(helmet->buyButton->gameObject(), 5);
    EXPECT_EQ(GameData::ppsEquipmentLevels[0], 34);
    EXPECT_EQ(tab->scrollController->Data().size(), count - 1);
    // A row scrolled out of view would give null as well, so the data's count before this and the
    // unchanged scroll position after it are needed to show a real removal.
    EXPECT_EQ(RowOf(tab, Struts::ItemType::Equipment, 0), nullptr);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), place);

    // A powerup asks through the runic spend popup; its confirmation pays.
    list->SetNormalizedScrollPosition(1.0f);
    UIGearStoreItem* refresh = RowOf(tab, Struts::ItemType::StorePowerup, 0);
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->priceText->text, "50");
    Step(60);  // the helmet's flight to the HUD lands
    Shot("gear-store-bottom.png");
    ClickOn(refresh->buyButton->gameObject(), 20);
    EXPECT_NE(manager->GetScreenComponent<UISpendRunicPopup>(), nullptr);
    // Opening the popup must not take the 50 yet; the test stops before confirming, so all 500
    // dust remain.
    EXPECT_EQ(RunicDust::GetCount(), 500);
    Shot("gear-store-powerup.png");
}

} // namespace
