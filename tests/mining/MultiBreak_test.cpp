// Breaking many blocks through the field's one entry point: grouped breaks paid by the biome's
// weights in one frame, breaks one by one with their waits, and the kill-feed counts by tag.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "engine/Enum.h"
#include "engine/Routine.h"
#include "mining/MainSceneMiningTest.h"
#include "state/GameDataInventory.h"
#include "ui/GUIUtil.h"

using namespace tw::test;

namespace {

class MultiBreakTest : public MainSceneMiningTest {
protected:
    void SetUp() override {
        MainSceneMiningTest::SetUp();
        SetTable(Biomes::Plain, {{BlockIndex::Dirt, 2}, {BlockIndex::Wood, 1}});
    }
    static int32_t Broken(BlockIndex kind) { return GameData::totalBlocksBroken[static_cast<size_t>(kind)]; }
};

int32_t g_multiBreaks = 0;
BlockLevelManager::BlockCounts g_lastGroups;
void OnMultiBreak(const BlockLevelManager::BlockCounts& groups) {
    ++g_multiBreaks;
    g_lastGroups = groups;
}

} // namespace

TEST_F(MultiBreakTest, AGroupedBreakPaysSharesByWeightThenOneOrdinaryBreak) {
    const struct {
        const char* name;
        int32_t weightDirt, weightWood;
        float adder, multiplier;
        int32_t quantity;
        int32_t dirt, wood;  // the shares
    } cases[] = {
        {"two to one", 2, 1, 0, 0, 100, 66, 33},
        {"even", 50, 50, 0, 0, 100, 50, 50},
        {"adder 1 leaves the shares", 2, 1, 1, 0, 100, 66, 33},
        {"adder 2 doubles them", 2, 1, 2, 0, 100, 132, 66},
        {"a multiplier multiplies them", 2, 1, 0, 3, 100, 198, 99},
        {"an adder below 1 takes them all", 2, 1, 0.5f, 0, 100, 0, 0},
        {"nothing asked", 2, 1, 0, 0, 0, 0, 0},
        {"shares stop at the 32-bit limit", 2, 1, 3e9f, 0, 1000000, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(300);  // the kill-feed lines of the case before are gone
        SetTable(Biomes::Plain, {{BlockIndex::Dirt, c.weightDirt}, {BlockIndex::Wood, c.weightWood}});
        SetStat(Stat::BlockAdder, c.adder);
        SetStat(Stat::BlockMultiplier, c.multiplier);
        GameData::activeBlockInventory.assign(GameData::activeBlockInventory.size(), 0);
        const BlockIndex front = Front()->BlockType;
        const int32_t ordinary = std::max(0, BlockLevelManager::CurrentYield());
        const int32_t dirtBroken = Broken(BlockIndex::Dirt), woodBroken = Broken(BlockIndex::Wood);

        BlockLevelManager::BreakBlocks(c.quantity, 0.05f, false, "", true);  // the delay is not used

        auto expected = [&](BlockIndex kind, int32_t share) {
            return BlockLevelManager::AddCapped(share, front == kind ? ordinary : 0);
        };
        EXPECT_EQ(Held(BlockIndex::Dirt), expected(BlockIndex::Dirt, c.dirt));
        EXPECT_EQ(Held(BlockIndex::Wood), expected(BlockIndex::Wood, c.wood));
        // One raw block per kind with a share, and the ordinary break's own.
        EXPECT_EQ(Broken(BlockIndex::Dirt) - dirtBroken, (c.dirt > 0) + (front == BlockIndex::Dirt));
        EXPECT_EQ(Broken(BlockIndex::Wood) - woodBroken, (c.wood > 0) + (front == BlockIndex::Wood));
        // The kill feed shows the shares, always, in the biome's order.
        std::vector<std::string> lines;
        if (c.dirt > 0) lines.push_back("Dirt +" + GUIUtil::SuffixifyFloat(static_cast<float>(c.dirt)));
        if (c.wood > 0) lines.push_back("Wood +" + GUIUtil::SuffixifyFloat(static_cast<float>(c.wood)));
        EXPECT_EQ(Lines(), lines);
    }
}

TEST_F(MultiBreakTest, PendingTransformationsAreUsedFirstOneBlockEach) {
    const BlockIndex front = Front()->BlockType;
    for (int i = 0; i < 2; ++i) {
        auto pumpkin = std::make_shared<Block>();
        pumpkin->BlockType = BlockIndex::Pumpkin;
        BlockLevelManager::AddBlockTransformation(pumpkin);
    }
    BlockLevelManager::BreakBlocks(10, 0, false, "", true);
    EXPECT_TRUE(field->BlockTransformations.empty());
    EXPECT_EQ(Held(BlockIndex::Pumpkin), 2);
    // Shares of the 8 left: 8 x 2/3 and 8 x 1/3, truncated.
    EXPECT_EQ(Held(BlockIndex::Dirt), 5 + (front == BlockIndex::Dirt));
    EXPECT_EQ(Held(BlockIndex::Wood), 2 + (front == BlockIndex::Wood));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Pumpkin +2", "Dirt +5", "Wood +2"}));
}

TEST_F(MultiBreakTest, OneByOneBreaksWaitBetweenAndAfterAndReportTenOrMore) {
    field->OnMultiBlockBreak += &OnMultiBreak;
    g_multiBreaks = 0;
    auto total = [] {
        int32_t n = 0;
        for (int32_t c : GameData::totalBlocksBroken) n += c;
        return n;
    };
    BlockLevelManager::BreakBlocks(3, 0.5f, false, "", false);
    EXPECT_EQ(total(), 1);  // the first inside the call
    RunFor(0.45);
    EXPECT_EQ(total(), 1);
    RunFor(0.1);
    EXPECT_EQ(total(), 2);
    RunFor(0.5);
    EXPECT_EQ(total(), 3);
    const size_t running = engine::RoutineScheduler::RunningCount();
    RunFor(0.55);  // the wait after the third, then one frame
    EXPECT_LT(engine::RoutineScheduler::RunningCount(), running);
    EXPECT_EQ(g_multiBreaks, 0);  // fewer than 10
    EXPECT_TRUE(Lines().empty());  // no tracking, no kill feed

    BlockLevelManager::BreakBlocks(10, 0.0f, false, "", false);
    RunFor(0.5);
    EXPECT_EQ(total(), 13);
    ASSERT_EQ(g_multiBreaks, 1);
    int32_t grouped = 0;
    for (const auto& [kind, n] : g_lastGroups) grouped += n;
    EXPECT_EQ(grouped, 10);
    field->OnMultiBlockBreak -= &OnMultiBreak;
}

TEST_F(MultiBreakTest, KillFeedTrackingCountsTaggedBreaksUntilAnyTagStops) {
    field->StartBlockKillFeedTracking("a");
    field->BlockLevelHit(-1, false, "a");
    field->StartBlockKillFeedTracking("b");  // one subscription counts for both
    SetStat(Stat::BlockAdder, 1);            // two blocks a break from here
    field->BlockLevelHit(-1, false, "b");
    field->BlockLevelHit(-1, false, "");  // never counted
    EXPECT_FALSE(field->m_blocksBroken.contains(""));
    int32_t a = 0, b = 0;
    for (const auto& [kind, n] : field->m_blocksBroken["a"]) a += n;
    for (const auto& [kind, n] : field->m_blocksBroken["b"]) b += n;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    field->StopBlockKillFeedTracking("a");
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(field->m_blocksBroken.contains("a"));  // kept, emptied
    EXPECT_TRUE(field->m_blocksBroken["a"].empty());
    // Stopping one tag ended the counting of the other, which still shows what it had.
    field->BlockLevelHit(-1, false, "b");
    field->StopBlockKillFeedTracking("b");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines().back().substr(Lines().back().find('+')), "+2");
    field->StopBlockKillFeedTracking("never started");
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(MultiBreakTest, AGroupedBreakWithTrackingAlsoShowsItsOrdinaryBreak) {
    const BlockIndex front = Front()->BlockType;
    BlockLevelManager::BreakBlocks(30, 0, true, "potato", true);
    const std::string ordinary = std::string(engine::EnumName(front)) + " +1";
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Dirt +20", "Wood +10", ordinary}));
}
