// The pick sink: its block and reset prices from the reference income, purchases against the
// picks and the stock, the chest progress of the top unlocked biome, closing, the refill by the
// clock and the resets paid with picks or runic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mining/BlockIndex.h"
#include "engine/Clock.h"
#include "items/RunicDust.h"
#include "state/EconomyTest.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataTutorials.h"
#include "store/PickSyncController.h"
#include "support/FakeReachability.h"
#include "support/Tutorials.h"

namespace {

using PSC = PickSyncController;
using Rate = PSC::PickSpendRate;

// The handlers are plain functions that cannot capture the fixture, so the events are logged here,
// in the order they arrive.
std::vector<std::string> heard;
void Bought() { heard.push_back("bought"); }
void Closed() { heard.push_back("closed"); }
// The flag tells a reset the player paid for from a refill by the clock.
void Refilled(bool fromButton) { heard.push_back(fromButton ? "reset by player" : "refilled"); }

// The tests set the sink's static fields directly and move a manual clock, so stock, closing time
// and prices can be checked exactly.
class PickSinkTest : public tw::test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Clock::UseManual();
        // The log is a global and outlives a test, so it is emptied before each one.
        heard.clear();
        PSC::OnBlockBuyEvent.Add(engine::Action(&Bought));
        PSC::OnPickStoreClosed.Add(engine::Action(&Closed));
        PSC::OnPickStoreReset.Add(engine::Delegate<void(bool)>(&Refilled));
    }
    // Biomes up to `top` unlocked, `current` in play.
    static void Stand(Biomes current, Biomes top) {
        // The bound is inclusive: top itself is unlocked as well.
        for (int b = 0; b <= static_cast<int>(top); ++b) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
        BiomeController::SetBiome(current, false, true, false);
    }
    // The income both prices are built on: a part for the prestige level plus the part gathered up
    // to the biome.
    static double Reference(Biomes biome, int level) {
        return PSC::TotalPPSForPrestige(level) + PSC::TotalAccumulatedPPSForBiome(biome);
    }
};

TEST_F(PickSinkTest, BlocksArePricedFromTheReferenceIncomeExceptANewPlayersFirstBiome) {
    ASSERT_GT(PSC::TotalAccumulatedPPSForBiome(Biomes::TheEnd), 0.0);
    EXPECT_EQ(PSC::TotalPPSForPrestige(0), 0.0);
    // Each prestige level adds the whole income of TheEnd once more, so level 0 adds nothing.
    EXPECT_DOUBLE_EQ(PSC::TotalPPSForPrestige(3), 3 * PSC::TotalAccumulatedPPSForBiome(Biomes::TheEnd));
    // Income grows with the biome: every later biome adds its items.
    EXPECT_LT(PSC::TotalAccumulatedPPSForBiome(Biomes::Desert), PSC::TotalAccumulatedPPSForBiome(Biomes::Cave));
    // A special biome beyond the gear table takes the table's last gear level.
    EXPECT_GE(PSC::TotalAccumulatedPPSForBiome(Biomes::Lucky), PSC::TotalAccumulatedPPSForBiome(Biomes::TheEnd));

    // The last row spells its sum out and does not call Reference, so a mistake in the prestige
    // part cannot hide on both sides of the comparison.
    struct Case {
        Biomes biome;
        int level;
        double expected;
    } cases[] = {
        {Biomes::Plain, 0, 10.0},  // the balance's price for a new player, whatever the gear says
        {Biomes::Plain, 1, Reference(Biomes::Plain, 1) * 86000 / 2880},
        {Biomes::Cave, 0, Reference(Biomes::Cave, 0) * 86000 / 2880},
        {Biomes::Cave, 2, (2 * PSC::TotalAccumulatedPPSForBiome(Biomes::TheEnd) + PSC::TotalAccumulatedPPSForBiome(Biomes::Cave)) * 86000 / 2880},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.biome)) + " at prestige " + std::to_string(c.level));
        EXPECT_DOUBLE_EQ(PSC::GetBlockCost(c.biome, c.level), c.expected);
        // The reset price has no exception for a new player: Plain at level 0 also follows the
        // reference income here, although its block price is fixed.
        EXPECT_DOUBLE_EQ(PSC::GetPickResetCost(c.biome, c.level), Reference(c.biome, c.level) * 43000);
    }
    for (Rate rate : {Rate::Single, Rate::Five, Rate::TwentyFive, Rate::Max}) {
        PSC::s_spendRate = rate;
        // 10 is the block price of the player the fixture starts with, so PicksSpent must be the
        // block count times 10 at each rate.
        EXPECT_DOUBLE_EQ(PSC::PicksSpent(), PSC::BuyableBlocks() * 10.0);
    }
    // The loop left the rate at Max.
    EXPECT_EQ(PSC::BuyableBlocks(), 25.0);  // Max buys as many as TwentyFive
}

TEST_F(PickSinkTest, APurchaseNeedsThePicksAndTheWholeStockAndTheLastOneClosesTheSink) {
    GameData::currentPicks = 1000;
    PSC::m_blocksLeft = 3;
    // The picks would pay for five blocks, but only three are in stock. The purchase is refused
    // whole and does not sell the three.
    PSC::s_spendRate = Rate::Five;
    EXPECT_FALSE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_EQ(GameData::currentPicks, 1000);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 0);
    EXPECT_TRUE(heard.empty());

    PSC::s_spendRate = Rate::Single;
    // 25 - 10 - 10 leaves 5, too little for a third block.
    GameData::currentPicks = 25;  // two purchases of 10 picks, not three
    EXPECT_TRUE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_TRUE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_FALSE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_DOUBLE_EQ(GameData::currentPicks, 5);
    // Exactly the price is enough, and this purchase takes the last block.
    GameData::currentPicks = 10;
    EXPECT_TRUE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 3);
    EXPECT_EQ(PSC::m_blocksLeft, 0);
    EXPECT_TRUE(PSC::IsPickStoreClosed());
    // Equality holds because the manual clock stands still. The refill time is counted from this
    // moment.
    EXPECT_EQ(PSC::m_LastBlockEmpty, engine::Clock::UtcNow());
    // The refused purchases left no entry, and the closing is announced after the purchase that
    // caused it.
    EXPECT_EQ(heard, (std::vector<std::string>{"bought", "bought", "bought", "closed"}));
}

TEST_F(PickSinkTest, OnlyPurchasesInTheTopUnlockedBiomeFillTheChestUpToItsSize) {
    // Until the tutorials are done the chest needs only 10 blocks, which would spoil the numbers
    // below.
    tw::test::TutorialsDone();
    GameData::currentPicks = 1e30;
    PSC::s_spendRate = Rate::TwentyFive;
    Stand(Biomes::Cave, Biomes::Cave);
    EXPECT_EQ(PSC::GetPickSinkBlocksForChest(), 100);
    // 90 + 25 would be 115; the progress stops at the chest's size of 100.
    PSC::pickSyncBlocks = 90;
    ASSERT_TRUE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_EQ(PSC::pickSyncBlocks, 100);

    PSC::pickSyncBlocks = 40;
    // Desert is in play while Cave is the top unlocked biome. The purchase goes through, but the
    // progress stays at 40.
    Stand(Biomes::Desert, Biomes::Cave);
    ASSERT_TRUE(PSC::BuyBlock(BlockIndex::Dirt));
    EXPECT_EQ(PSC::pickSyncBlocks, 40);
}

TEST_F(PickSinkTest, ANewPlayersChestIsSmallUntilThePickStoreTutorialIsDone) {
    tw::test::TutorialsDone();
    // Only this one tutorial is undone, so the small size can have no other cause.
    GameData::tutorialsCompleted[static_cast<size_t>(engine::EnumIndexOf(TutorialType::FTE6_pickstore))] = false;
    EXPECT_EQ(PSC::GetPickSinkBlocksForChest(), 10);
    // One prestige level is enough for the full size, even with the tutorial still undone.
    PrestigeController::Level = 1;
    EXPECT_EQ(PSC::GetPickSinkBlocksForChest(), 100);
}

// Both prices fall over the 43200 seconds of the refill time, runic in whole steps and picks in
// proportion.
TEST_F(PickSinkTest, ResetPricesFallWithTheRefillTimeAndTheFirstRunicResetsAreFree) {
    Stand(Biomes::Snow, Biomes::Snow);
    PSC::m_blocksLeft = 0;
    PSC::ClosePickStore();
    // The undiscounted price, which the shares below are measured against.
    const double full = PSC::GetPickResetCost(Biomes::Snow, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("free reset " + std::to_string(i + 1));
        EXPECT_EQ(PSC::GetRunicResetCost(), 0);
        PSC::ResetWithRunic();
        EXPECT_FALSE(PSC::IsPickStoreClosed());
        EXPECT_EQ(PSC::m_blocksLeft, 50);
        EXPECT_EQ(PSC::m_freeRefills, i + 1);
        // Closes the sink again with 50 blocks in stock, so closing does not depend on the stock
        // being empty. The last round leaves it closed for the price cases.
        PSC::ClosePickStore();
    }
    // The runic price starts at 30 and drops by one for each full 1440 seconds. At 42360 seconds,
    // 29 steps have passed and 1 is left, while the picks share is 840 / 43200. One second before
    // the refill it still costs 1.
    struct Case {
        double after;
        int runic;
        double picksShare;
    } cases[] = {{0, 30, 1.0}, {21600, 15, 0.5}, {1440 * 29 + 600, 1, 1 - (1440 * 29 + 600) / 43200.0}, {43199, 1, 1 / 43200.0}};
    // Kept as the fixed starting point, so each case sets an absolute time and the cases do not
    // add up.
    const engine::DateTime closedAt = PSC::m_LastBlockEmpty;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.after) + " s after closing");
        engine::Clock::SetUtcNow(closedAt.AddSeconds(c.after));
        EXPECT_EQ(PSC::GetRunicResetCost(), c.runic);
        EXPECT_NEAR(PSC::GetPickResetCost(), full * c.picksShare, full * 1e-9);
    }
    // Not enough runic offline: nothing changes.
    RunicDust::Reset();
    tw::test::FakeReachability::Install().reachable = false;
    PSC::ResetWithRunic();
    EXPECT_TRUE(PSC::IsPickStoreClosed());

    engine::Clock::SetUtcNow(closedAt.AddSeconds(21600));
    // Half the refill time has passed, so the price is half of full. The player has slightly less
    // than that, and a refused reset must leave the sink closed.
    GameData::currentPicks = full * 0.5 * 0.999;
    EXPECT_FALSE(PSC::ResetWithPicks());
    EXPECT_TRUE(PSC::IsPickStoreClosed());
    GameData::currentPicks = full;
    heard.clear();
    EXPECT_TRUE(PSC::ResetWithPicks());
    // Only the discounted price is taken, so half of the full price remains.
    EXPECT_NEAR(GameData::currentPicks, full * 0.5, full * 1e-9);
    EXPECT_FALSE(PSC::IsPickStoreClosed());
    EXPECT_EQ(heard, (std::vector<std::string>{"reset by player"}));
}

TEST_F(PickSinkTest, AResetLongAfterTheRefillTimeIsFreeAndNoSpendPaysThePlayer) {
    Stand(Biomes::Snow, Biomes::Snow);
    PSC::m_blocksLeft = 0;
    PSC::ClosePickStore();
    // Closed for 47 hours with nothing calling the clock: the refill is long overdue.
    engine::Clock::SetUtcNow(PSC::m_LastBlockEmpty.AddSeconds(47 * 3600));
    // 47 hours is 169200 seconds, far beyond the refill time. Without a lower bound the share
    // would be 1 - 169200 / 43200, about -2.9, and the reset would give the player picks.
    EXPECT_EQ(PSC::GetPickResetCost(), 0.0);
    GameData::currentPicks = 100;
    EXPECT_TRUE(PSC::ResetWithPicks());
    EXPECT_EQ(GameData::currentPicks, 100);
    // NaN needs its own check, because it compares false with everything and slips past a plain
    // test for negative amounts.
    for (double bad : {-5.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        GameData::SpendPicks(bad);
        EXPECT_EQ(GameData::currentPicks, 100);
    }
}

TEST_F(PickSinkTest, ASinkLoadedEmptyIsClosedAndRefillsByTheClock) {
    // As a save leaves it: the stock empty and the time it ran out, nothing else.
    PSC::m_blocksLeft = 0;
    PSC::m_LastBlockEmpty = engine::Clock::UtcNow().AddSeconds(-43000);
    // The closed state is not set by hand; the update has to derive it from the empty stock.
    PSC::UpdateController();
    EXPECT_TRUE(PSC::IsPickStoreClosed());
    // 43000 + 199 is one second short of 43200. The next second reaches it exactly, and that is
    // enough to refill.
    engine::Clock::Advance(199);
    PSC::UpdateController();
    EXPECT_TRUE(PSC::IsPickStoreClosed());
    engine::Clock::Advance(1);
    PSC::UpdateController();
    EXPECT_FALSE(PSC::IsPickStoreClosed());
    EXPECT_EQ(PSC::m_blocksLeft, 50);
    // There is no "closed" entry: closing a sink that was loaded empty is not announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"refilled"}));

    // An empty stock that never ran out by a purchase has no clock to refill by.
    PSC::m_blocksLeft = 0;
    // MinValue stands for no closing time. Taken as a real time it would look long overdue and
    // refill the stock at once.
    PSC::m_LastBlockEmpty = engine::DateTime::MinValue();
    PSC::UpdateController();
    EXPECT_TRUE(PSC::IsPickStoreClosed());
}

TEST_F(PickSinkTest, AGameResetGivesBackTheFullStockAndTheFreeResets) {
    PSC::m_blocksLeft = 0;
    PSC::m_freeRefills = 3;
    PSC::pickSyncBlocks = 7;
    PSC::ClosePickStore();
    // Drops whatever the closing logged, so the last check sees only what Reset raises.
    heard.clear();
    PSC::Reset();
    EXPECT_EQ(PSC::m_blocksLeft, 50);
    EXPECT_EQ(PSC::m_freeRefills, 0);
    EXPECT_EQ(PSC::pickSyncBlocks, 0);
    EXPECT_FALSE(PSC::IsPickStoreClosed());
    EXPECT_EQ(PSC::m_LastBlockEmpty, engine::DateTime::MinValue());
    // A game reset reopens the sink silently, unlike a refill or a reset by the player.
    EXPECT_TRUE(heard.empty());
}

} // namespace
