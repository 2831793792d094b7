// Chest and reward grants: what a rolled chest gives and in which order, the pity counters, the
// pending chests and egg bundles, and that a damaged chest record grants what it can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/AbilityController.h"
#include "abilities/Ability.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestMemory.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "items/EnderPearls.h"
#include "items/RunicDust.h"
#include "chests/rewards/PieSliceAward.h"
#include "progression/Achievements.h"
#include "state/EconomyTest.h"
#include "state/GameDataChests.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataSkills.h"
#include "state/GameDataStore.h"
#include "state/GameDataTypes.h"
#include "store/IAPController.h"
#include "store/UISpecialofferUpsell.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "support/ChestOpenings.h"
#include "support/FakeAnalytics.h"

namespace {

class GrantsTest : public tw::test::EconomyTest {
protected:
    static int32_t Held(BlockIndex b) { return GameData::GetBlockCount(b); }
    // The auto parameter accepts any of the item enums, so one helper serves all level arrays. The
    // index is not checked, so the array must already have its full length.
    static int32_t Level(const GameData::IntArray& levels, auto item) {
        return levels[static_cast<size_t>(engine::EnumToInt(item))];
    }
    static int32_t ChestsOpened() { return RecordsController::GetIntRecord(Record::ChestsOpened); }
    static int32_t Calls(const char* call) { return StandInCalls::Count(call); }
    // Counts openings of one chest size, whereas ChestsOpened() reads a single total. An array too
    // short to hold the size counts as zero openings.
    static int32_t Opened(ChestSize s) {
        const auto i = static_cast<size_t>(s);
        return i < GameData::chestsOpened.size() ? GameData::chestsOpened[i] : 0;
    }
    // A screen layer with the upsell's screen, to see whether it is asked for.
    void WithScreens() {
        ScreenTemplates::RegisterDefaults();
        // Supplies a minimal root screen under the name "Main". The templates are registered
        // before CreateMainCanvas asks for that name.
        engine::Resources::RegisterTemplate("UI/Screens/Main", [](engine::Transform* parent) {
            engine::GameObject* root = ScreenTemplates::ScreenRoot(parent, "Main", false);
            root->AddComponent<UIScreenManager::UIScreen>()->isRootScreen = true;
            return root;
        });
        UISpecialofferUpsell::RegisterTemplate();
        ScreenTemplates::CreateMainCanvas("Main");
        Frames(1);
    }
    // Also false when there is no screen manager, so a test that expects the upsell to show has to
    // call WithScreens() first.
    static bool UpsellShown() {
        UIScreenManager* m = UIScreenManager::Instance.get();
        return m && m->LoadedScreen(UISpecialofferUpsell::kScreenName);
    }
    static void CloseUpsell() {
        if (UIScreenManager* m = UIScreenManager::Instance.get()) m->DestroyScreen(UISpecialofferUpsell::kScreenName);
    }
};

TEST_F(GrantsTest, AChestGivesEachPartOfItsRoll) {
    ChestDrops chest;
    chest.size = ChestSize::gold;
    // Blocks and quantities are parallel lists matched by position: 40 Dirt and 30 Runic. The
    // abilities below use the same scheme.
    chest.generatedBlocks = {BlockIndex::Dirt, BlockIndex::Runic};
    chest.blockQuantity = {40, 30};
    chest.genPPScompanion = Struts::PPSCompanion::Wolf;
    chest.genSeasonalItem = SeasonalItem::Pumpkin;  // a companion takes the place of a seasonal item
    chest.genChestTreasure = Struts::ChestTreasure::TNT;
    chest.skillPointsDrop = 3;
    chest.enderPearlDrop = 2;
    chest.generatedAbilities = {AbilityType::Drill};
    chest.abilityQuantity = {4};
    // The check at the end measures growth from this value, so it does not depend on what the
    // record held before the chest.
    const double lifetimeBefore = DoubleRecord(Record::LifetimeBlocks);

    GameData::handleChestDrops(chest);

    EXPECT_EQ(Held(BlockIndex::Dirt), 40);
    EXPECT_EQ(Held(BlockIndex::Runic), 30) << "Runic also fills its slot";
    // Runic is granted twice over: the 30 go into the block inventory like any block and into the
    // separate dust count as well.
    EXPECT_EQ(RunicDust::GetCount(), 30);
    EXPECT_EQ(Level(GameData::ppsCompanionLevels, Struts::PPSCompanion::Wolf), 1);
    EXPECT_EQ(Level(GameData::seasonalItemLevels, SeasonalItem::Pumpkin), 0);
    EXPECT_TRUE(GameData::chestTreasures[static_cast<size_t>(Struts::ChestTreasure::TNT)]);
    // Granting the treasure sets its own flag and also unlocks the achievement of the same name.
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::TNT));
    EXPECT_EQ(GameData::skillPointsPending, 3);
    EXPECT_EQ(EnderPearls::GetCount(), 2);
    EXPECT_EQ(AbilityController::GetAbility(AbilityType::Drill)->Quantity(), 4);
    EXPECT_EQ(ChestsOpened(), 1);
    EXPECT_TRUE(Achievements::AlreadyUnlocked(Achievements::AcIds::FirstChest));
    // 70 from the chest's own step, 30 more from the runic award and 2 from the pearls'.
    EXPECT_EQ(DoubleRecord(Record::LifetimeBlocks) - lifetimeBefore, 102.0);
}

TEST_F(GrantsTest, ADamagedChestRecordGrantsWhatItCan) {
    ChestDrops chest;
    chest.size = ChestSize::iron;
    // Matched by position, Dirt gets -5, the unknown kind 7 and Stone 60, while Sandstone has no
    // quantity. Only Stone's pair is usable, and it comes after the bad ones, so a grant that
    // stopped at the first bad entry would fail the test.
    chest.generatedBlocks = {BlockIndex::Dirt, static_cast<BlockIndex>(9999), BlockIndex::Stone, BlockIndex::Sandstone};
    chest.blockQuantity = {-5, 7, 60};  // one short
    chest.genPickaxe = static_cast<Pickaxe>(500);
    // Leaves room for 7 more blocks. Adding 60 would go 53 past the largest int32_t, so the count
    // has to stop at the limit and not wrap to a negative number.
    GameData::activeBlockInventory[static_cast<size_t>(BlockIndex::Stone)] = 2147483640;

    GameData::handleChestDrops(chest);

    EXPECT_EQ(Held(BlockIndex::Dirt), 0);
    EXPECT_EQ(Held(BlockIndex::Stone), 2147483647) << "stops at the limit";
    EXPECT_EQ(Held(BlockIndex::Sandstone), 0);
    // Each damaged part leaves its own message in the log, naming the bad value, so a skipped
    // grant can be traced.
    EXPECT_TRUE(engine::Debug::Contains("-5 blocks"));
    EXPECT_TRUE(engine::Debug::Contains("unknown block kind 9999"));
    EXPECT_TRUE(engine::Debug::Contains("lists differ in length (4 and 3)"));
    EXPECT_TRUE(engine::Debug::Contains("unknown pickaxe 500"));
    EXPECT_EQ(ChestsOpened(), 1) << "the rest of the opening still counts";
}

TEST_F(GrantsTest, ThePityCounterCountsOpeningsWithoutAPickaxe) {
    const struct {
        ChestSize size;
        // Position in the serialized chest memory, which has two counters: iron uses the first and
        // gold_premium the second.
        size_t counter;  // -1: none
    } cases[] = {{ChestSize::iron, 0}, {ChestSize::gold_premium, 1}, {ChestSize::free, size_t(-1)}, {ChestSize::ender, size_t(-1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.size)));
        // The counters outlive a single opening, so each case has to start from zero for the
        // expected 2 to be right.
        ChestMemory::ResetAllChestMemory();
        ChestDrops chest;
        chest.size = c.size;
        GameData::handleChestDrops(chest);
        GameData::handleChestDrops(chest);
        std::vector<int32_t> expected{0, 0};
        // Two openings without a pickaxe bring the size's own counter to 2 and leave the other at
        // 0. For free and ender both stay at 0.
        if (c.counter != size_t(-1)) expected[c.counter] = 2;
        EXPECT_EQ(ChestMemory::Serialize(), expected);
        // One opening with a pickaxe sets the counter back to 0. From the second case on, Clay has
        // already been given by the first, so a pickaxe that is already owned resets the counter
        // too.
        chest.genPickaxe = Pickaxe::Clay;
        GameData::handleChestDrops(chest);
        EXPECT_EQ(ChestMemory::Serialize(), (std::vector<int32_t>{0, 0}));
    }
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay));
}

TEST_F(GrantsTest, PendingEggBundlesShowOneOnEachReturn) {
    WithScreens();
    GameData::eggBundlesPending = 2;
    // With a threshold of 0 the upsell could show on the first return, so its absence in the loop
    // shows that pending egg bundles go first.
    GameData::specialOfferNextPrompt = 0;  // the upsell would be due
    for (int i = 0; i < 2; ++i) {
        GameData::ReturningFromChestAnimation();
        EXPECT_EQ(GameData::eggBundlesPending, 1 - i);
        EXPECT_FALSE(UpsellShown());
    }
    // The third return finds no bundle left. The count stays at 0 and does not go negative, and
    // the upsell gets its turn.
    GameData::ReturningFromChestAnimation();
    EXPECT_EQ(GameData::eggBundlesPending, 0);
    EXPECT_TRUE(UpsellShown());
}

TEST_F(GrantsTest, TheUpsellWaitsForItsThresholdAndNotOnceBought) {
    WithScreens();
    const struct {
        const char* name;
        int32_t opened, threshold;
        bool bought, shown;
        // The threshold expected afterwards. Showing the upsell at 25 moves it on by nine to 34;
        // when it is not shown, the threshold stays where it was.
        int32_t next;
    } cases[] = {
        {"due", 25, 25, false, true, 34},
        {"not yet", 24, 25, false, false, 25},
        {"bought", 25, 25, true, false, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInCalls::Clear();
        RecordsController::SetRecord(Record::ChestsOpened, c.opened);
        GameData::specialOfferNextPrompt = c.threshold;
        // The cases share the same static state, so a purchase or an open screen left from one
        // would change the result of the next.
        GameData::offersPurchased.clear();
        // A purchase is recognised by the offer's product id in this list, and it blocks the
        // upsell even when the threshold has been reached.
        if (c.bought) GameData::offersPurchased.push_back(IAPController::ProductId(IAP::SpecialOffer));
        GameData::ReturningFromChestAnimation();
        EXPECT_EQ(UpsellShown(), c.shown);
        CloseUpsell();
        EXPECT_EQ(GameData::specialOfferNextPrompt, c.next);
    }
}

TEST_F(GrantsTest, APendingChestLeavesTheQueueNowAndOpensAFrameLater) {
    GameData::chestPendingOpenQueue = {ChestSize::gold, ChestSize::iron};
    GameData::ProcessChestPendingQueue();
    // The gold chest has left the queue at once, but its opening is counted only after the next
    // frame.
    EXPECT_EQ(GameData::chestPendingOpenQueue.size(), 1u);
    EXPECT_EQ(Opened(ChestSize::gold), 0);
    Frames(1);
    EXPECT_EQ(Opened(ChestSize::gold), 1);
    // The gold chest's opening scene, once it ends, opens the next waiting chest.
    EXPECT_EQ(Opened(ChestSize::iron), 0);
    // Ending the scene starts the iron chest within the same call, so no frame has to pass before
    // the next check.
    ASSERT_TRUE(tw::test::CloseChestOpening());
    EXPECT_EQ(Opened(ChestSize::iron), 1);
    EXPECT_TRUE(GameData::chestPendingOpenQueue.empty());

    GameData::chestPendingOpenQueue.clear();
    bool called = false;
    GameData::ProcessChestPendingQueue([&called] { called = true; });
    // Two frames, one more than a waiting chest needs, so a late callback would still be noticed.
    Frames(2);
    EXPECT_FALSE(called) << "an empty queue opens nothing";
}

TEST_F(GrantsTest, APendingChestWaitsWhileAnotherOpeningIsUp) {
    // This opening stays up and blocks the queue. Unlike in the test above, the gold chest must
    // then stay queued after its frame has passed, and it opens only once the silver scene is
    // closed.
    ChestController::instance()->StartChestOpen(ChestSize::silver, false, false);
    GameData::chestPendingOpenQueue = {ChestSize::gold};
    GameData::ProcessChestPendingQueue();
    Frames(1);
    EXPECT_EQ(Opened(ChestSize::gold), 0);
    ASSERT_EQ(GameData::chestPendingOpenQueue.size(), 1u) << "the chest is not lost";
    ASSERT_TRUE(tw::test::CloseChestOpening());
    EXPECT_EQ(Opened(ChestSize::gold), 1);
    EXPECT_TRUE(GameData::chestPendingOpenQueue.empty());
}

TEST_F(GrantsTest, AWheelSlicePaysItsOwnKindOnly) {
    using Award = PieSliceAward;
    using Type = PieSliceAward::PieSliceAwardType;
    // awardType decides what is paid, and each award fills in just the fields that belong to its
    // kind.
    GameData::handleReward(Award{.blockType = BlockIndex::Sand, .blockQuantity = 12, .awardType = Type::Block});
    GameData::handleReward(Award{.genPickaxe = Pickaxe::Clay, .awardType = Type::Pickaxe});
    GameData::handleReward(Award{.generatedAbilities = AbilityType::Drill, .abilityQuantity = 2, .awardType = Type::Ability});
    GameData::handleReward(Award{.chest = ChestSize::silver, .awardType = Type::Chest});
    GameData::handleReward(Award{.blockType = BlockIndex::Runic, .blockQuantity = 50, .awardType = Type::Runic});
    // Checked after all five awards, so a slice that also paid another kind would show up as a
    // wrong total.
    EXPECT_EQ(Held(BlockIndex::Sand), 12);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay));
    EXPECT_EQ(AbilityController::GetAbility(AbilityType::Drill)->Quantity(), 2);
    EXPECT_EQ(Opened(ChestSize::silver), 1);
    EXPECT_EQ(RunicDust::GetCount(), 0) << "the wheel pays runic itself";
}

} // namespace
