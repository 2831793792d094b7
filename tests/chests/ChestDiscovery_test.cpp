// Chest discovery: the seeded order, the goal, counting breaks in the right biome and finding a
// chest into a slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/SubtractiveRandom.h"
#include "engine/Log.h"
#include "state/EconomyTest.h"
#include "state/GameDataBiomes.h"
#include "tutorials/TutorialController.h"
#include "support/Tutorials.h"

namespace {

using State = ChestData::ChestState;

// Drives the controller without a level: breaks go straight to its handler, and the tests read
// back the slots, the progress count and the position in the order.
class ChestDiscoveryTest : public tw::test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        tw::test::TutorialsDone();  // a player past the quest chest tutorial
        PrestigeController::Level = 1;  // discovery is open; Plain is the top biome
        chests = ChestController::instance();
        discover = ChestDiscoverController::instance();
        discover->UpdateWallGoal();
        // Lets a test tell a break refused for its biome from one that was ignored altogether,
        // since both leave the progress count alone.
        ChestDiscoverController::OnDiscoverProgressWrongBiome.Add(engine::Action::Anonymous([this] { ++wrongBiome; }));
    }
    void Break(int count) {
        for (int i = 0; i < count; ++i) discover->BlockLevelManager_instance_OnBlockBreak(BlockIndex::Dirt);
    }
    ChestController* chests = nullptr;
    ChestDiscoverController* discover = nullptr;
    int wrongBiome = 0;
};

TEST_F(ChestDiscoveryTest, ASeedAboveTheGeneratorsConstantRepeatsItsSequence) {
    // Its state words wrap around while the generator is set up.
    SubtractiveRandom b(2000000000);
    SubtractiveRandom c(2000000000);
    // Compares two generators of one seed draw by draw. Exact equality is right for doubles here,
    // because the same steps give the same bits. The range leaves 1.0 out.
    for (int i = 0; i < 100; ++i) {
        const double x = b.NextDouble();
        EXPECT_EQ(x, c.NextDouble());
        EXPECT_TRUE(x >= 0.0 && x < 1.0);
    }
}

TEST_F(ChestDiscoveryTest, SeedFortyTwoGivesItsKnownOrder) {
    chests->ShuffleChestDropOrder(42);
    const auto& order = chests->m_shuffledChestRolls;
    ASSERT_EQ(order.size(), 143u);
    using CS = ChestSize;
    const std::vector<ChestSize> begins = {CS::iron, CS::iron, CS::iron, CS::gold, CS::iron,   CS::iron, CS::iron,
                                           CS::iron, CS::iron, CS::silver, CS::iron, CS::iron, CS::silver};
    EXPECT_EQ(std::vector<ChestSize>(order.begin(), order.begin() + 13), begins);
    EXPECT_EQ(std::count(order.begin(), order.end(), CS::diamond), 1);
    EXPECT_EQ(order[111], CS::diamond);
    // A second shuffle with the same seed has to rebuild the order before mixing it. Shuffling the
    // already mixed order further would lose the start that the first shuffle gave. The 20
    // characters are the first four names with their commas.
    chests->ShuffleChestDropOrder(42);
    EXPECT_EQ(chests->_debugLogchestOrder().substr(0, 20), "iron,iron,iron,gold,");
}

TEST_F(ChestDiscoveryTest, TheChestFindStatLowersTheGoalToAHundredAtMost) {
    // The goal is 1000 less the stat, kept between 100 and 1000. The fraction of the stat buys
    // nothing: 250.7 gives 750. A stat of 950 would leave 50 and is raised to 100, and -50 does
    // not push the goal up to 1050.
    const std::pair<float, int32_t> cases[] = {{0.0f, 1000}, {250.7f, 750}, {950.0f, 100}, {2000.0f, 100}, {-50.0f, 1000}};
    for (const auto& [stat, goal] : cases) {
        SCOPED_TRACE(stat);
        SetStat(Stat::ChestFindCount, stat);
        discover->UpdateWallGoal();
        EXPECT_EQ(discover->wallBrokenRequired, goal);
    }
    // The stat is still -50 here, which would give 1000, so reading 7 after the update shows that
    // the temporary goal was kept.
    discover->SetTempWallGoal(7);
    discover->UpdateWallGoal();
    EXPECT_EQ(discover->wallBrokenRequired, 7) << "a temporary goal holds until the next find";
}

TEST_F(ChestDiscoveryTest, TheThousandthCountedBreakFindsAnIronChest) {
    // Stopping one break short checks the goal from both sides: 999 find nothing and the next one
    // does.
    Break(999);
    EXPECT_EQ(chests->GetNumActiveChests(), 0);
    Break(1);
    EXPECT_EQ(chests->chests[0].chestState, State::Active);
    EXPECT_EQ(chests->chests[0].chestSize, ChestSize::iron);
    EXPECT_EQ(discover->wallBrokenProgress, 0);
    EXPECT_EQ(chests->chestDiscoverIndex, 1);
}

TEST_F(ChestDiscoveryTest, FullSlotsHoldTheCountAtTheGoal) {
    for (int i = 0; i < 4; ++i) chests->TryAddChest(ChestSize::gold);
    const int32_t index = chests->chestDiscoverIndex;
    // The 200 breaks past the goal are lost rather than saved up for a later chest.
    Break(1200);
    EXPECT_EQ(discover->wallBrokenProgress, 1000);
    EXPECT_EQ(chests->chestDiscoverIndex, index) << "the order waits too";
    chests->chests[2].InitFromSavedData(ChestData::CHEST_TIMER_EMPTY);
    // The held 1000 is already enough, so this break finds the chest and also counts as the first
    // towards the next one. That is why the progress reads 1, not 0.
    Break(1);
    EXPECT_EQ(chests->chests[2].chestState, State::Active);
    EXPECT_EQ(discover->wallBrokenProgress, 1);
}

TEST_F(ChestDiscoveryTest, ALowerBiomeCountsNothingAndAClosedDiscoveryIgnoresBreaks) {
    GameData::biomesUnlocked[1] = true;  // Desert is the top biome; Plain is in play
    Break(5);
    EXPECT_EQ(discover->wallBrokenProgress, 0);
    EXPECT_EQ(wrongBiome, 5);
    // With Plain on top again these breaks would count, so the prestige level alone is what stops
    // them. A closed discovery does not raise the wrong biome event either.
    GameData::biomesUnlocked[1] = false;
    PrestigeController::Level = 0;
    Break(5);
    EXPECT_EQ(wrongBiome, 5);
    EXPECT_EQ(discover->wallBrokenProgress, 0);
}

TEST_F(ChestDiscoveryTest, TheQuestChestTutorialGivesATutorialChestButTheOrderMovesOn) {
    tw::test::TutorialPending(TutorialType::FTE4_questchest);
    Break(1000);
    // The tutorial chest takes the place of the order's first entry, which is used up all the
    // same.
    EXPECT_EQ(chests->chests[0].chestSize, ChestSize::tutorial);
    EXPECT_EQ(chests->chestDiscoverIndex, 1);
}

TEST_F(ChestDiscoveryTest, APositionPastTheOrderWrapsAndAnEmptyOrderFindsNothing) {
    chests->ShuffleChestDropOrder(42);
    // The order has 143 entries, so 150 wraps to 150 - 143 = 7. The position afterwards is 0, not
    // 8, so the next find starts the order over.
    chests->chestDiscoverIndex = 150;
    EXPECT_EQ(chests->DiscoverNextChest(), chests->m_shuffledChestRolls[7]);
    EXPECT_EQ(chests->chestDiscoverIndex, 0);

    GameBalance& g = *GameBalance::gameBalance;
    g.ironChestWeight = g.goldChestWeight = g.silverChestWeight = g.diamondChestWeight = 0;
    chests->ShuffleChestDropOrder(42);
    // Enough breaks to pass a goal of 1000 twice over, yet the message may be logged only once.
    Break(2500);
    EXPECT_EQ(chests->GetNumActiveChests(), 0);
    int logged = 0;
    for (const auto& entry : engine::Debug::Captured()) logged += entry.message.find("discovery order is empty") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

} // namespace
