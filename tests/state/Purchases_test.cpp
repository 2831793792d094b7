// Buying and upgrading: what each purchase checks, what it pays and applies, and that a refusal
// changes nothing.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobTemplates.h"
#include "debug/AbilityCommands.h"
#include "chests/ChestController.h"
#include "chests/ItemCost.h"
#include "core/StandInCalls.h"
#include "engine/ui/Localization.h"
#include "events/EventController.h"
#include "items/PPSGear.h"
#include "items/RunicDust.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataStore.h"
#include "support/ChestOpenings.h"
#include "support/FakeAnalytics.h"
#include "support/PlayingSounds.h"
#include "ui/ScreenFixture.h"
#include "ui/UISimplePopup.h"

namespace {

using Names = std::vector<std::string>;
using Power = PickaxePowerController::PowerState;

// Each test puts the player into a known state by writing balances, levels and cooldowns straight
// into the game's shared state, makes one purchase call, and compares what was paid, what was
// applied and which sound, popup or analytics event came out. The game state outlives a single
// call, so cases in a loop build on each other unless they set a value again. Sounds are measured
// as a difference: NewSounds has to run just before a purchase to swallow the earlier ones, and
// again after it to read the result. Refusals are checked as carefully as successes, with the
// balance compared to what was held before.
class PurchasesTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BlockCatalog::RegisterResources();
        BiomeController::Init();
        analytics = &tw::test::FakeAnalytics::Install();
        tw::test::StartSoundManager();
        Frames(1);
    }
    // The sounds started since the last call.
    Names NewSounds() {
        // A frame passes before the labels are read, so a sound that only shows up on the next
        // update still belongs to the call being checked.
        Frames(1);
        Names now = tw::test::PlayingSoundLabels();
        // Labels are told apart by position: with heard_ at 2 and four labels now, the last two
        // are returned. The min keeps the start inside the list when fewer sounds play than last
        // time, which gives an empty result instead of an iterator past the end.
        Names fresh(now.begin() + static_cast<std::ptrdiff_t>(std::min(now.size(), heard_)), now.end());
        heard_ = now.size();
        return fresh;
    }
    // Replaces the count instead of adding to it, so a case starts from its own amount whatever
    // the case before left behind.
    static void Hold(BlockIndex block, int32_t count) {
        GameData::activeBlockInventory[static_cast<size_t>(block)] = count;
    }
    static int32_t Held(BlockIndex block) { return GameData::GetBlockCount(block); }
    // Gives an empty string when there is no popup or it has no title, so a missing popup shows up
    // as a failed comparison and not as a null access.
    std::string PopupTitle() {
        UISimplePopup* popup = manager->GetScreenComponent<UISimplePopup>();
        return popup && popup->titleLoc ? popup->titleLoc->Term() : "";
    }
    // Points at the fake installed in SetUp. Its events pile up over a whole test, so loops clear
    // them before each purchase whose events they count.
    tw::test::FakeAnalytics* analytics = nullptr;

private:
    // How many labels the last NewSounds call saw; the next call skips that many.
    size_t heard_ = 0;
};

// The rows run in order on one player. Ten blocks cover the price of 5, so the first refusal comes
// from the pickaxe being owned already; four blocks are one short; five pay exactly and leave 0.
// Clay must still be locked after the second row for the third to succeed.
TEST_F(PurchasesTest, APickaxeIsBoughtOnceWithItsBlocks) {
    const struct {
        const char* name;
        Pickaxe pick;
        int32_t held;
        bool bought;
    } cases[] = {
        {"already unlocked", Pickaxe::Wood, 10, false},
        {"not enough blocks", Pickaxe::Clay, 4, false},
        {"locked and paid", Pickaxe::Clay, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(BlockIndex::Dirt, c.held);
        analytics->events.clear();
        // Drops the sounds of the previous row, so the comparison after the purchase sees only its
        // own.
        NewSounds();
        EXPECT_EQ(GameData::purchasePickaxeWithBlock(c.pick, ItemCost(BlockIndex::Dirt, 5)), c.bought);
        if (!c.bought) {
            EXPECT_EQ(Held(BlockIndex::Dirt), c.held) << "nothing taken";
            EXPECT_EQ(NewSounds(), Names{"InsufficientFunds"});
            EXPECT_TRUE(analytics->events.empty());
            continue;
        }
        EXPECT_EQ(Held(BlockIndex::Dirt), 0);
        EXPECT_TRUE(PickaxeController::IsUnlocked(c.pick));
        EXPECT_EQ(NewSounds(), (Names{"PreUpgradePick", "UpgradePick"}));
        // An assertion that stops the test, because the next lines read the last event and an
        // empty list has none.
        ASSERT_EQ(analytics->Count("PickaxeEvent"), 1);
        EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("content")), "Unlock");
        EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("type")), "Clay");
        EXPECT_EQ(PickaxeController::ActivePickaxe, c.pick) << "no model to spin: the new pickaxe is equipped at once";
    }
}

TEST_F(PurchasesTest, WhileThePowerRunsNoPickaxeIsBoughtOrUpgradedAndThePlayerIsTold) {
    // Level, picks and blocks are set far above what the three purchases need, so the running
    // power is the one reason left for a refusal.
    PrestigeController::Level = 5;
    GameData::currentPicks = 1e12;
    Hold(BlockIndex::Dirt, 1000);
    Hold(BlockIndex::Wood, 1000);
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"buy", [] { return GameData::purchasePickaxeWithBlock(Pickaxe::Clay, ItemCost(BlockIndex::Dirt, 5)); }},
        {"upgrade with blocks", [] { return GameData::upgradePickaxeWithBlock(Pickaxe::Wood, 1); }},
        {"upgrade with picks", [] { return GameData::upgradePickaxeWithPicks(Pickaxe::Wood); }},
    };
    // Set once for all three cases. A refused purchase must leave the power running, or the next
    // case would go through.
    PickaxePowerController::SetState(Power::Active);
    for (const auto& [name, purchase] : cases) {
        SCOPED_TRACE(name);
        // A second screen is opened over the root so that the return to the root can be seen: Menu
        // has to be gone from the list afterwards, not merely covered by the popup.
        manager->Show("Menu");
        Frames(1);
        ASSERT_EQ(Active(), (Names{"Menu", "Main"}));
        NewSounds();
        EXPECT_FALSE(purchase());
        Frames(1);
        EXPECT_EQ(Active(), (Names{"SimplePopup", "Main"})) << "back to the root, the popup over it";
        EXPECT_EQ(PopupTitle(), "UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE");
        EXPECT_EQ(NewSounds(), Names{"GenericError"});
        EXPECT_EQ(Held(BlockIndex::Dirt), 1000);
        EXPECT_EQ(Held(BlockIndex::Wood), 1000);
        EXPECT_EQ(GameData::currentPicks, 1e12);
        EXPECT_TRUE(PickaxeController::IsLocked(Pickaxe::Clay));
        EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), 1);
        // Closes the popup, so the next case starts from the bare root and its own popup is the
        // one found.
        manager->BackToRoot();
        Frames(1);
    }
}

// One pickaxe climbs through all the rows, so each expectation is relative to the level read just
// before: asking for -2, 0 and 1 adds one level each, asking for 3 adds three, and Wood goes from
// 1 to 7. That stays below the prestige level of 10 set here, which would otherwise refuse the
// upgrade.
TEST_F(PurchasesTest, AnUpgradeWithBlocksCountsFewerThanOneLevelAsOne) {
    PrestigeController::Level = 10;
    int upgrades = 0;
    auto count = [&upgrades] { ++upgrades; };
    // Counts how often the event is raised, not how many levels were gained: the purchase of three
    // levels still raises it once.
    GameData::OnPickaxeUpgradeEvent.Add(engine::Action::Keyed(this, 1, count));
    const struct {
        int32_t asked, levels;
    } cases[] = {{-2, 1}, {0, 1}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const int32_t before = PickaxeController::GetLevel(Pickaxe::Wood);
        const BlockIndex block = PickaxeController::GetPurchaseBlock(Pickaxe::Wood);
        // Taken before the purchase, because the level moves with it. Several levels cost that
        // many times the present level's price, so three levels at a price of 5 would take 15.
        const int32_t price = c.levels * PickaxeController::GetBlockCost(Pickaxe::Wood);
        // Seven blocks more than the price, so the remainder shows that exactly the price was
        // taken and not the whole stock.
        Hold(block, price + 7);
        analytics->events.clear();
        const int before_upgrades = upgrades;
        ASSERT_TRUE(GameData::upgradePickaxeWithBlock(Pickaxe::Wood, c.asked));
        EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Wood), before + c.levels);
        EXPECT_EQ(Held(block), 7);
        EXPECT_EQ(upgrades, before_upgrades + 1);
        ASSERT_EQ(analytics->Count("PickaxeEvent"), 1);
        EXPECT_EQ(std::get<int32_t>(analytics->events.back().parameters.at("level")), before + c.levels);
    }

    // Past the prestige level, or a price past the 32-bit limit: refused, nothing paid.
    GameBalance::gameBalance->PickaxeDef[Pickaxe::Clay].blockCost = 1'500'000'000;
    PickaxeController::UpdatePickaxeStats();
    PickaxeController::UnlockPickaxe(Pickaxe::Clay, false);
    const BlockIndex clayBlock = PickaxeController::GetPurchaseBlock(Pickaxe::Clay);
    // The largest balance the type can hold, so the refusal cannot be explained by a small stock.
    Hold(clayBlock, std::numeric_limits<int32_t>::max());
    // Two levels would end at 3, within the prestige level of 10, so only the price stands in the
    // way. Twelve would end at 13, past that level as well.
    for (int32_t levels : {2, 12}) {
        SCOPED_TRACE(levels);
        NewSounds();
        EXPECT_FALSE(GameData::upgradePickaxeWithBlock(Pickaxe::Clay, levels));
        EXPECT_EQ(NewSounds(), Names{"InsufficientFunds"});
        EXPECT_EQ(Held(clayBlock), std::numeric_limits<int32_t>::max());
        EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Clay), 1);
    }
}

TEST_F(PurchasesTest, AnUpgradeWithPicksPaysItsPriceOrPlaysInsufficientFunds) {
    PrestigeController::Level = 10;
    // A boss pickaxe borrows its stats, so its next level needs a stronger pickaxe to borrow from.
    GameData::pickaxeLevels[static_cast<size_t>(Pickaxe::Wood)] = 2;
    PickaxeController::UnlockPickaxe(Pickaxe::Radiv, false);
    // Both conditions are settled first, so the refusal that follows can only come from being one
    // pick short.
    ASSERT_TRUE(PickaxeController::CanUpgradeWithPicks(Pickaxe::Radiv));
    ASSERT_TRUE(PickaxeController::IsUpgradableNow(Pickaxe::Radiv));
    const double price = PickaxeController::PickUpgradeCost(Pickaxe::Radiv);
    GameData::currentPicks = price - 1;
    NewSounds();
    EXPECT_FALSE(GameData::upgradePickaxeWithPicks(Pickaxe::Radiv));
    EXPECT_EQ(NewSounds(), Names{"InsufficientFunds"});
    // Five picks over the price: the balance left must be exactly 5, which also shows that the
    // refused attempt before took nothing that was still owed.
    GameData::currentPicks = price + 5;
    EXPECT_TRUE(GameData::upgradePickaxeWithPicks(Pickaxe::Radiv));
    EXPECT_EQ(GameData::currentPicks, 5);
    EXPECT_EQ(PickaxeController::GetLevel(Pickaxe::Radiv), 2);
    EXPECT_FALSE(GameData::upgradePickaxeWithPicks(Pickaxe::Wood)) << "bought with blocks, not picks";
}

// Each row sets the power, the drill's cooldown and the dust again, then buys. The refusing rows
// with the power or TNT in use still have a drill cooling down for 30, so they show that something
// running blocks the refresh even when there is something to refresh.
TEST_F(PurchasesTest, ACooldownRefreshNeedsSomethingCoolingDownAndNoPowerRunning) {
    const struct {
        const char* name;
        Power power;
        int32_t abilityCooldown;
        bool otherInUse;
        const char* popup;  // empty: bought
    } cases[] = {
        {"the power cools down", Power::Cooldown, 0, false, ""},
        {"an ability cools down", Power::Ready, 30, false, ""},
        {"nothing cools down", Power::Ready, 0, false, "UI_POPUP/NO_COOLDOWNS_TITLE"},
        {"the power runs", Power::Active, 30, false, "UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE"},
        {"another ability runs", Power::Ready, 30, true, "UI_POPUP/ABILITY_ACTIVE_TITLE"},
    };
    AbilityController::Init();
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::Drill, 1) && AbilityCommands::Equip(AbilityType::Drill));
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::TNT, 1) && AbilityCommands::Equip(AbilityType::TNT));
    Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    Ability* tnt = AbilityController::GetAbility(AbilityType::TNT);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PickaxePowerController::SetState(c.power);
        drill->SetCoolDown(c.abilityCooldown);
        tnt->SetCoolDown(0);
        // The row that sets this is the last one, so no other row runs with TNT in use.
        if (c.otherInUse) tnt->set_CurrentAbilityState(Ability::AbilityState::InUse);
        // The plain block count for Runic is emptied while the dust holds 20. A price given in
        // Runic blocks is therefore seen to come out of the dust: 20 less 15 leaves 5.
        Hold(BlockIndex::Runic, 0);
        RunicDust::Setup(20);
        NewSounds();
        const bool bought = GameData::attemptStorePowerupPurchase(Struts::StorePowerups::CooldownRefresh,
                                                                  ItemCost(BlockIndex::Runic, 15));
        Frames(1);
        if (*c.popup) {
            EXPECT_FALSE(bought);
            EXPECT_EQ(PopupTitle(), c.popup);
            EXPECT_EQ(RunicDust::GetCount(), 20);
            EXPECT_EQ(PickaxePowerController::CurrentPowerState(), c.power);
            // Removes the popup, because a later row that succeeds expects the root screen alone.
            manager->BackToRoot();
            Frames(1);
            continue;
        }
        EXPECT_TRUE(bought);
        EXPECT_EQ(RunicDust::GetCount(), 5);
        // Expected for both rows that buy, including the one where the power was ready and only
        // the drill was cooling down.
        EXPECT_EQ(PickaxePowerController::CurrentPowerState(), Power::CooldownComplete);
        EXPECT_FALSE(drill->IsInCoolDown());
        EXPECT_EQ(NewSounds(), (Names{"RefreshCooldowns", "ChestItemSpecial"}));
        EXPECT_EQ(Active(), Names{"Main"});
    }

    // The leaf fall is sold only during the Harvest event; outside it refuses without a sound.
    Hold(BlockIndex::Runic, 100);
    NewSounds();
    EXPECT_FALSE(GameData::attemptStorePowerupPurchase(Struts::StorePowerups::LeafFall, ItemCost(BlockIndex::Dirt, 1)));
    EXPECT_TRUE(NewSounds().empty());
    EventController::ACTIVE_SEASON = SpecialEvent::Harvest;
    // The mob templates and a live controller are set up before the purchase, since the leaves
    // appear as mobs of that controller.
    MobTemplates::Register();
    engine::GameObject::Create("MobController")->AddComponent<MobControllerNew>();
    Frames(1);
    Hold(BlockIndex::Dirt, 1);
    EXPECT_TRUE(GameData::attemptStorePowerupPurchase(Struts::StorePowerups::LeafFall, ItemCost(BlockIndex::Dirt, 1)));
    // The leaves are counted after a second and a half of play, not straight after the call.
    RunFor(1.5);
    auto leaf = MobControllerNew::GetMobData(MobType::Leaf);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->GameObjectMobs.size(), 5u) << "five leaves fall";
}

TEST_F(PurchasesTest, GearStopsAtItsFinalLevelAndAwardsRaiseOneLevel) {
    const size_t helmet = static_cast<size_t>(PPSEquipment::Helmet);
    const int32_t last = PPSGear::FinalLevelForItem(PPSEquipment::Helmet);
    Hold(BlockIndex::Dirt, 100);
    // One below the final level, so the first upgrade is the last one allowed and the same call
    // right after it must be refused.
    GameData::ppsEquipmentLevels[helmet] = last - 1;
    NewSounds();
    EXPECT_TRUE(GameData::upgradePPSItem(PPSEquipment::Helmet, ItemCost(BlockIndex::Dirt, 10)));
    EXPECT_EQ(GameData::ppsEquipmentLevels[helmet], last);
    EXPECT_EQ(Held(BlockIndex::Dirt), 90);
    EXPECT_EQ(NewSounds(), Names{"PPSGearBuy"});
    ASSERT_EQ(analytics->Count("ItemEvent"), 1);
    EXPECT_EQ(std::get<int32_t>(analytics->events.back().parameters.at("value")), last);

    EXPECT_FALSE(GameData::upgradePPSItem(PPSEquipment::Helmet, ItemCost(BlockIndex::Dirt, 10)));
    EXPECT_EQ(GameData::ppsEquipmentLevels[helmet], last);
    EXPECT_EQ(Held(BlockIndex::Dirt), 90) << "refused even though the price is held";
    EXPECT_TRUE(NewSounds().empty()) << "silently";

    // Read after the helmet upgrade, so the rise checked below comes from the two awards alone.
    const double pps = GameData::rawPPS;
    GameData::AwardUnlockablePPSItem(Struts::PPSCompanion::Wolf);
    GameData::AwardUnlockableSeasonalItem(SeasonalItem::Turkey);
    EXPECT_EQ(GameData::ppsCompanionLevels[static_cast<size_t>(Struts::PPSCompanion::Wolf)], 1);
    EXPECT_EQ(GameData::seasonalItemLevels[static_cast<size_t>(SeasonalItem::Turkey)], 1);
    EXPECT_GT(GameData::rawPPS, pps) << "picks per second follow";
}

TEST_F(PurchasesTest, APremiumChestBoughtWhileAnotherOpensIsPaidOnceAndWaitsBehindIt) {
    // Puts an opening on screen first; without it the purchase would open its chest at once and
    // the queue would stay empty.
    ASSERT_NE(ChestController::instance()->StartChestOpen(ChestSize::gold, false, false), nullptr);
    RunicDust::Setup(1000);
    const int32_t price = GameBalance::gameBalance->GoldPremiumChestCost;
    const auto opened = [] { return GameData::chestsOpened[static_cast<size_t>(ChestSize::gold_premium)]; };
    const int32_t before = opened();
    EXPECT_TRUE(GameData::PurchaseIAPChest(ChestSize::gold_premium));
    EXPECT_EQ(RunicDust::GetCount(), 1000 - price);
    EXPECT_EQ(opened(), before) << "the opening on screen comes first";
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::gold_premium});
    // Two openings are closed: the one already on screen and the bought chest that follows it out
    // of the queue.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2);
    EXPECT_EQ(opened(), before + 1);
    // The same balance as right after the purchase: the price is taken when buying, and the
    // delayed opening takes nothing more.
    EXPECT_EQ(RunicDust::GetCount(), 1000 - price);
}

TEST_F(PurchasesTest, OnlyPremiumChestsAreBoughtWithRunicAndOpenAtOnce) {
    auto Opened = [](ChestSize s) {
        const auto i = static_cast<size_t>(s);
        // A chest kind whose index lies past the end of the counters reads as never opened, so the
        // checks can ask about any kind without leaving the array.
        return i < GameData::chestsOpened.size() ? GameData::chestsOpened[i] : 0;
    };
    RunicDust::Setup(1000);
    const int32_t gold = GameBalance::gameBalance->GoldPremiumChestCost;
    EXPECT_TRUE(GameData::PurchaseIAPChest(ChestSize::gold_premium));
    EXPECT_EQ(RunicDust::GetCount(), 1000 - gold);
    EXPECT_EQ(Opened(ChestSize::gold_premium), 1);
    EXPECT_FALSE(GameData::PurchaseIAPChest(ChestSize::iron)) << "not a premium chest";
    // A price of zero is treated as not for sale, not as free. The dust left from the first
    // purchase is untouched by this line, so only the price changes.
    GameBalance::gameBalance->DiamondPremiumChestCost = 0;
    EXPECT_FALSE(GameData::PurchaseIAPChest(ChestSize::diamond_premium)) << "no price";
    RunicDust::Setup(1);
    EXPECT_FALSE(GameData::PurchaseIAPChest(ChestSize::supermagical_premium)) << "not enough runic";
    EXPECT_EQ(RunicDust::GetCount(), 1);
    // The one opening is the gold chest bought first; the refused iron and supermagical chests add
    // nothing.
    EXPECT_EQ(Opened(ChestSize::gold_premium) +
                  Opened(ChestSize::iron) +
                  Opened(ChestSize::supermagical_premium),
              1);
}

} // namespace
