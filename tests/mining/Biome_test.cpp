/*
 * Checks how a biome chooses its next block by weight. InitBlockData builds currentBlocks and the
 * stored totals from the balance table, IndexForDraw turns a number below the total into a row,
 * and getNextLevel draws such a number from the shared ResourceManager::rand and puts the chosen
 * block in front. The tests change the balance table or a stat first and rebuild afterwards,
 * because the stored total does not follow those changes by itself. Table, generator and biomes
 * are global state that the tests reach through the fixture's helpers and the static classes.
 */
#include "mining/Biome.h"

#include <cmath>

#include "mining/MiningTest.h"
#include "state/GameDataInventory.h"

using namespace tw::test;

namespace {

using MiningBiomeTest = MiningTest;

} // namespace

TEST_F(MiningBiomeTest, PlainDrawsEachBlockOverItsRangeOfTheTotal) {
    const Biome& plain = Current();
    EXPECT_EQ(plain.CurrentTotalBlockWeight, 100000);
    EXPECT_EQ(plain.CurrentBaseBlockWeight, 100000);
    EXPECT_DOUBLE_EQ(plain.AverageBlockHealth, 45.0);
    // Each pair of cases marks the first and last number of one row, so the weights are 44000,
    // 30000, 3000 and 23000, adding up to 100000. The ranges are half open: 43999 is still Dirt,
    // 44000 is already Wood.
    const struct {
        int32_t r;
        BlockIndex drawn;
    } cases[] = {{0, BlockIndex::Dirt},     {43999, BlockIndex::Dirt},    {44000, BlockIndex::Wood},
                 {73999, BlockIndex::Wood}, {74000, BlockIndex::Pumpkin}, {76999, BlockIndex::Pumpkin},
                 {77000, BlockIndex::Clay}, {99999, BlockIndex::Clay}};
    for (const auto& c : cases) {
        const int32_t i = plain.IndexForDraw(c.r);
        // Stops the test on -1, which would turn into a huge index in the cast below.
        ASSERT_GE(i, 0) << c.r;
        EXPECT_EQ(plain.currentBlocks[static_cast<size_t>(i)]->BlockType, c.drawn) << c.r;
    }
    // Valid draws run from 0 to the total minus 1, so the total itself finds no row.
    EXPECT_EQ(plain.IndexForDraw(100000), -1);
    // The worker's copy walks the same ranges.
    const BiomeDrawTable copy = plain.CopyDrawTable();
    EXPECT_EQ(copy.total, 100000);
    EXPECT_EQ(copy.IndexFor(73999), 1);
    EXPECT_EQ(copy.IndexFor(74000), 2);
}

TEST_F(MiningBiomeTest, TheSeededGeneratorDrawsTheExpectedSequenceFromThreeRows) {
    SetBiomeTable(Biomes::Plain, {{BlockIndex::Dirt, 5}, {BlockIndex::Wood, 3}, {BlockIndex::Clay, 2}});
    Current().InitBlockData();
    // Seeding comes after the rebuild, so the first number after the seed belongs to the first
    // getNextLevel of the loop.
    ResourceManager::rand.Seed(2024);
    ResourceManager::LockedRandom reference;
    reference.Seed(2024);
    std::vector<BlockIndex> drawn, expected;
    for (int i = 0; i < 40; ++i) {
        // Each getNextLevel must use exactly one Next(total), here 5 + 3 + 2 = 10. One extra draw
        // on either side would shift the rest of the sequence. Numbers 0 to 4 give Dirt, 5 to 7
        // Wood, 8 and 9 Clay.
        const int32_t r = reference.Next(10);
        expected.push_back(r < 5 ? BlockIndex::Dirt : r < 8 ? BlockIndex::Wood : BlockIndex::Clay);
        drawn.push_back(Current().getNextLevel()->BlockType);
        EXPECT_EQ(Front()->BlockType, drawn.back());
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(MiningBiomeTest, RowsOfWeightZeroNeverComeUpButCountTowardTheMeanHealth) {
    Biome& waste = *BiomeController::GetBiomeData(Biomes::Wasteland);
    waste.InitBlockData();
    EXPECT_EQ(waste.currentBlocks.size(), 5u);
    // The mean is taken per row and not by weight: (900 + 3200) / 5 = 820.
    EXPECT_DOUBLE_EQ(waste.AverageBlockHealth, (900.0 + 4 * 800.0) / 5);
    for (int32_t r = 0; r < waste.CurrentTotalBlockWeight; r += 997) {
        const BlockIndex kind = waste.currentBlocks[static_cast<size_t>(waste.IndexForDraw(r))]->BlockType;
        EXPECT_NE(kind, BlockIndex::NuclearWaste);
        EXPECT_NE(kind, BlockIndex::DilutedWaste);
    }
}

TEST_F(MiningBiomeTest, AnEmptyTableIsAClearErrorAndKeepsTheBlockInFront) {
    const BlockRef before = Front();
    GameBalance::gameBalance->BiomeDef[Biomes::Plain].clear();
    Current().InitBlockData();
    EXPECT_TRUE(Current().currentBlocks.empty());
    // With no rows to draw from, getNextLevel returns the block already in front and logs the
    // reason.
    EXPECT_EQ(Current().getNextLevel(), before);
    EXPECT_TRUE(engine::Debug::Contains("Biome Plain: no block to draw"));

    // A biome that never had a block and cannot draw one: hits change nothing.
    BiomeController::ResetForTests();
    Current().InitBlockData();
    EXPECT_EQ(Front(), nullptr);
    // With no block in front the hit has nothing to damage, so the Dirt count stays at 0.
    field->BlockLevelHit(5.0, false, "");
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 0);

    // A total of 0 over rows of weight 0 draws nothing and says so.
    SetBiomeTable(Biomes::Desert, {{BlockIndex::Sand, 0}});
    Biome& desert = *BiomeController::GetBiomeData(Biomes::Desert);
    desert.InitBlockData();
    EXPECT_EQ(desert.getNextLevel()->BlockType, BlockIndex::Sand);  // the first row stays in front
    EXPECT_TRUE(engine::Debug::Contains("Biome Desert: no block has weight"));
}

TEST_F(MiningBiomeTest, LuckRaisesTheWeightsByTheLuckWeightsAtTheRebuild) {
    SetStat(Stat::Luck, 10.0f);
    Current().InitBlockData();
    std::vector<int32_t> weights;
    for (const BlockRef& b : Current().currentBlocks) weights.push_back(b->BlockCurrentWeight);
    // Luck 10 adds 100, 150, 1000 and 200 to the base weights. Pumpkin gains the most for its
    // size: 3000 of 100000 becomes 4000 of 101450.
    EXPECT_EQ(weights, (std::vector<int32_t>{44100, 30150, 4000, 23200}));
    EXPECT_EQ(Current().CurrentTotalBlockWeight, 101450);
    EXPECT_EQ(Current().CurrentBaseBlockWeight, 100000);

    // Recomputing the weights leaves the stored total until the next rebuild.
    SetStat(Stat::Luck, 0.0f);
    BlockLevelManager::CalculateAllBlockWeights();
    EXPECT_EQ(Current().currentBlocks[2]->BlockCurrentWeight, 3000);
    EXPECT_EQ(Current().CurrentTotalBlockWeight, 101450);
}

TEST_F(MiningBiomeTest, TableEditsAndBaseRarity) {
    // Base rarity is the row's share of the base total, 3000 / 100000. A kind without a row in the
    // biome gives 0.
    EXPECT_FLOAT_EQ(Current().GetBlockBaseRarityForBiome(BlockIndex::Pumpkin), 0.03f);
    EXPECT_EQ(BiomeController::GetBiomeData(Biomes::Desert)->GetBlockBaseRarityForBiome(BlockIndex::Pumpkin), 0.0f);

    BlockLevelManager::AddBlockToBiome(Biomes::Snow, BlockIndex::WinterCandy, 0.1f);
    const Block& candy = GameBalance::gameBalance->BiomeDef[Biomes::Snow][BlockIndex::WinterCandy];
    // A rarity of 0.1 is stored as 0.1 of 100000. The second call below asks for 0.5, which would
    // be 50000, and the existing row keeps its 10000.
    EXPECT_EQ(candy.BlockBaseWeight, 10000);
    EXPECT_FLOAT_EQ(candy.BlockBaseLuckWeight, 15.0f);
    EXPECT_EQ(candy.BlockBaseHealth, 100.0);
    BlockLevelManager::AddBlockToBiome(Biomes::Snow, BlockIndex::WinterCandy, 0.5f);  // already there
    EXPECT_EQ(GameBalance::gameBalance->BiomeDef[Biomes::Snow][BlockIndex::WinterCandy].BlockBaseWeight, 10000);

    // A removed kind that stands in front stays there until it breaks, and comes up no more.
    BlockLevelManager::AddBlocksToStack(BlockIndex::Pumpkin, 1);
    BlockLevelManager::ChangeCurrentBlock(BlockIndex::Pumpkin);
    ASSERT_EQ(Front()->BlockType, BlockIndex::Pumpkin);
    BlockLevelManager::RemoveBlockFromBiome(Biomes::Plain, BlockIndex::Pumpkin);
    // The removal reaches currentBlocks without a call to InitBlockData here: four rows become
    // three while the front block is untouched.
    EXPECT_EQ(Current().currentBlocks.size(), 3u);
    EXPECT_EQ(Front()->BlockType, BlockIndex::Pumpkin);
    for (int i = 0; i < 50; ++i) {
        Break();
        EXPECT_NE(Front()->BlockType, BlockIndex::Pumpkin);
    }

    const auto kinds = BlockLevelManager::GetValidBlocksThatCanAppearInABiome();
    EXPECT_EQ(kinds.front(), BlockIndex::Dirt);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), BlockIndex::Runic), 0);
    // WinterCandy, added to Snow above, is listed once.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), BlockIndex::WinterCandy), 1);
}
