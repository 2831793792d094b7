// The hopper's blocks for the time away: the walk over the damage budget, its bound for long
// absences, and the collection in the game, which leaves the block in front and the shared draws
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>

#include "MiningTest.h"
#include "mining/BackgroundBlocks.h"
#include "state/GameDataItems.h"

namespace {

using tw::test::MiningTest;

// Tests reach the walk in two ways: Count runs it directly on a hand-built job, while Collect asks
// the current biome for the blocks and waits for the callback.
class BackgroundBlocksTest : public MiningTest {
protected:
    // A job over rows of (kind, weight, health).
    static BackgroundBlockJob Job(std::initializer_list<std::tuple<BlockIndex, int32_t, double>> rows, double budget) {
        // The rows and baseHealth run in parallel, so entry i of one belongs to entry i of the
        // other, and total is kept equal to the sum of the weights. The fixed seed makes each run
        // draw the same sequence.
        BackgroundBlockJob job;
        for (const auto& [kind, weight, health] : rows) {
            job.table.rows.emplace_back(kind, weight);
            job.table.total += weight;
            job.baseHealth.push_back(health);
        }
        job.table.seed = 11;
        job.budget = budget;
        return job;
    }
    // The flag stays false, so the walk is never told to stop from outside and has to end by its
    // budget or its own bound. Passing a larger exactDraws moves that bound.
    static std::optional<BlockCounts> Count(const BackgroundBlockJob& job, int64_t exactDraws = BackgroundBlocks::kExactDraws) {
        const std::atomic<bool> expired{false};
        return BackgroundBlocks::Count(job, expired, exactDraws);
    }
    // Gear beyond the biome's reference: the passive hit at its full strength.
    static void FullStrengthGear() {
        std::fill(GameData::ppsEquipmentLevels.begin(), GameData::ppsEquipmentLevels.end(), 100);
        std::fill(GameData::biomeItems.begin(), GameData::biomeItems.end(), 100);
        // Comes after both fills, so that the hit the tests read next is worked out from the new
        // levels.
        IdleDamageController::RecalcIdleDamage();
    }
    // The collection in the game, delivered: what the callback got.
    std::optional<std::optional<BlockCounts>> Collect(int32_t seconds) {
        // The outer optional tells whether the callback ran, the inner one whether there were any
        // blocks. Without the two levels, "not delivered yet" and "delivered, nothing mined" would
        // look the same.
        std::optional<std::optional<BlockCounts>> got;
        Current().BackgroundBlocks(seconds, [&got](std::optional<BlockCounts> counts) { got = std::move(counts); });
        for (int i = 0; i < 5 && !got; ++i) Frames(1);
        return got;
    }
};

TEST_F(BackgroundBlocksTest, TheWalkCountsWhatFitsTheBudget) {
    using B = BlockIndex;
    struct Case {
        const char* what;
        BackgroundBlockJob job;
        std::optional<BlockCounts> expected;
    };
    // In the first row two blocks cost 80 of 100 and a third would need 120, so 2 is the answer;
    // with 39 even the first does not fit, and no counts come back instead of an empty map. Dirt
    // reaches 1000 = 1000 / 1 because a Runic draw costs nothing. A block of health 0 or less
    // would never use up the budget, so it has to end the walk itself.
    const Case cases[] = {
        {"a budget of 100 at health 40: two fit, the third ends it", Job({{B::Stone, 10, 40.0}}, 100.0),
         BlockCounts{{B::Stone, 2}}},
        {"Runic is drawn again, never counted", Job({{B::Runic, 50, 1.0}, {B::Dirt, 50, 1.0}}, 1000.0),
         BlockCounts{{B::Dirt, 1000}}},
        {"nothing to spend", Job({{B::Stone, 10, 40.0}}, 0.0), std::nullopt},
        {"a budget that is no number", Job({{B::Stone, 10, 40.0}}, std::nan("")), std::nullopt},
        {"less than one block", Job({{B::Stone, 10, 40.0}}, 39.0), std::nullopt},
        {"a block of health 0 is counted and ends it", Job({{B::Sand, 10, 0.0}}, 50.0), BlockCounts{{B::Sand, 1}}},
        {"a block of negative health ends it too", Job({{B::Sand, 10, -5.0}}, 50.0), BlockCounts{{B::Sand, 1}}},
        {"only Runic to draw: the bound ends it", Job({{B::Runic, 10, 1.0}}, 1e12), std::nullopt},
        {"no weight to draw from", Job({{B::Stone, 0, 1.0}}, 100.0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Count(c.job), c.expected);
    }
}

TEST_F(BackgroundBlocksTest, ALongAbsenceIsBoundedAndMatchesTheExactWalk) {
    // Plain's table as the game copies it, with a budget worth about five million draws.
    BackgroundBlockJob job;
    job.table = Current().CopyDrawTable();
    double meanCost = 0.0;
    // Averages the health by weight: with weights 3 and 1 and healths 10 and 50 this gives 7.5 +
    // 12.5 = 20 per draw. The health, a double, is multiplied first, so the division by total
    // loses no fraction. Blocks and rows must be in the same order, as index i is used for both.
    for (size_t i = 0; i < Current().currentBlocks.size(); ++i) {
        job.baseHealth.push_back(Current().currentBlocks[i]->BlockBaseHealth);
        meanCost += job.baseHealth.back() * job.table.rows[i].second / job.table.total;
    }
    job.budget = 5'000'000 * meanCost;
    const auto bounded = Count(job);
    // The highest possible limit keeps this run on the exact walk, while the one above uses the
    // default limit.
    const auto exact = Count(job, std::numeric_limits<int64_t>::max());
    ASSERT_TRUE(bounded && exact);
    for (const auto& [kind, weight] : job.table.rows) {
        // Kinds under 3 percent are left out, since the scatter of a count grows in proportion as
        // the kind gets rarer: with a total of 1000, weight 29 is skipped and 30 is checked.
        // Skipping Runic also keeps the lookup below from using a key that is never in the counts.
        if (kind == BlockIndex::Runic || weight * 100 < job.table.total * 3) continue;
        SCOPED_TRACE(engine::EnumName(kind));
        const double want = exact->find(kind)->second;
        EXPECT_NEAR(bounded->find(kind)->second, want, want * 0.01);
    }
    EXPECT_FALSE(bounded->contains(BlockIndex::Runic));
}

TEST_F(BackgroundBlocksTest, TheCollectionNeedsTheHopperAndLeavesTheGameAlone) {
    SetStat(Stat::HopperEfficiency, 100.0f);
    FullStrengthGear();
    // With a hit of zero the empty result below would prove nothing about the hopper.
    ASSERT_GT(IdleDamageController::currentIdleHitDamage(), 0.0);

    GameData::hopperUnlocked = false;
    auto none = Collect(3600);
    ASSERT_TRUE(none.has_value()) << "delivered";
    EXPECT_FALSE(none->has_value()) << "no hopper, no blocks";

    GameData::hopperUnlocked = true;
    const BlockRef front = Front();
    const double health = front->BlockCurrentHealth;
    ResourceManager::rand.Seed(5);
    auto some = Collect(30 * 24 * 3600);
    ASSERT_TRUE(some.has_value() && some->has_value());
    EXPECT_FALSE((*some)->empty());
    EXPECT_EQ(Front(), front);
    EXPECT_EQ(Front()->BlockCurrentHealth, health);
    // The shared generator draws on as if no collection had run.
    const int32_t afterCollection = ResourceManager::rand.Next(1'000'000);
    // Had the collection taken even one draw, the value read above would be the second number of
    // this sequence instead of the first.
    ResourceManager::rand.Seed(5);
    EXPECT_EQ(ResourceManager::rand.Next(1'000'000), afterCollection);
}

TEST_F(BackgroundBlocksTest, TheHopperWorksForItsShareOfTheTimeAway) {
    // One kind of health 1 and a passive hit of 1: the count is the effective seconds.
    auto& table = GameBalance::gameBalance->BiomeDef[Biomes::Plain];
    table.clear();
    Block stone;
    stone.BlockType = BlockIndex::Stone;
    stone.BlockBaseHealth = 1.0;
    stone.BlockBaseWeight = 1;
    table[BlockIndex::Stone] = stone;
    // Rebuilds the current biome from the table just changed; until then it would still hold the
    // old blocks.
    Current().InitBlockData();
    FullStrengthGear();
    struct Case {
        float efficiency;
        int32_t seconds, expected;
    };
    // Half of 3600 seconds gives 1800. An efficiency of 150 is held at the full time, 3600 and not
    // 5400.
    for (const Case& c : {Case{50.0f, 3600, 1800}, Case{150.0f, 3600, 3600}, Case{100.0f, 500, 500}}) {
        SCOPED_TRACE(c.efficiency);
        SetStat(Stat::HopperEfficiency, c.efficiency);
        IdleDamageController::RecalcIdleDamage();
        const double hit = IdleDamageController::currentIdleHitDamage();
        ASSERT_GT(hit, 0.0);
        auto got = Collect(c.seconds);
        ASSERT_TRUE(got && *got);
        // At health 1 each point of damage is one block, so the count is the whole part of seconds
        // times hit. The hit is read rather than taken to be exactly 1.
        EXPECT_EQ((*got)->find(BlockIndex::Stone)->second, static_cast<int32_t>(std::floor(c.expected * hit)));
    }
}

} // namespace
