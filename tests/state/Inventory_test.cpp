// Blocks entering and leaving the inventory, and paying prices in blocks or runic dust.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "EconomyTest.h"
#include "chests/ItemCost.h"
#include "items/RunicDust.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"

namespace {

// The tests call GameData's inventory functions and compare three things: the static counts per
// kind, the announcements of added blocks in their order, and the number of spending events. Both
// listeners are attached in SetUp, before a test moves its first block.
class InventoryTest : public tw::test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameData::BlockAddedEvent.Add(GameData::BlockAddedDel::Keyed(this, 1, [this](BlockIndex b, int32_t n) {
            added.emplace_back(b, n);
        }));
        GameData::OnBlockSpentEvent.Add(engine::Action::Keyed(this, 2, [this] { ++spent; }));
    }
    // The active count is what a removal or a price takes from. The total only grows with what
    // comes in, and the broken count follows hits instead of yield.
    static int32_t Active(BlockIndex b) { return GameData::activeBlockInventory[static_cast<size_t>(b)]; }
    static int32_t Total(BlockIndex b) { return GameData::totalBlockInventory[static_cast<size_t>(b)]; }
    static int32_t Broken(BlockIndex b) { return GameData::totalBlocksBroken[static_cast<size_t>(b)]; }

    // Kind and amount as announced, which is the amount after a negative one has been raised to 0.
    std::vector<std::pair<BlockIndex, int32_t>> added;
    int spent = 0;
};

TEST_F(InventoryTest, AddingCountsYieldAndBrokenBlocksApart) {
    // The second argument is the yield and the last one the blocks broken, which count only when
    // the flag before it is true. Here that makes 4 held and 1 broken; the next call, with false,
    // raises the held count to 6 and leaves 1 broken.
    GameData::AddBlockToInventory(BlockIndex::Stone, 4, true, 1);  // one hit that yields four
    EXPECT_EQ(Active(BlockIndex::Stone), 4);
    EXPECT_EQ(Total(BlockIndex::Stone), 4);
    EXPECT_EQ(Broken(BlockIndex::Stone), 1);
    EXPECT_EQ(DoubleRecord(Record::LifetimeBlocksBroken), 1.0);
    EXPECT_EQ(DoubleRecord(Record::LifetimeBlocks), 4.0);
    GameData::AddBlockToInventory(BlockIndex::Stone, 2, false, 1);
    EXPECT_EQ(Active(BlockIndex::Stone), 6);
    EXPECT_EQ(Broken(BlockIndex::Stone), 1);

    GameData::AddBlockToInventory(BlockIndex::Dirt, -3, false, 1);  // counts as 0, still announced
    EXPECT_EQ(Active(BlockIndex::Dirt), 0);
    EXPECT_EQ(Total(BlockIndex::Dirt), 0);
    EXPECT_EQ(DoubleRecord(Record::LifetimeBlocks), 6.0);
    EXPECT_EQ(DoubleRecord(Record::LifetimeBlocksBroken), 1.0);
    EXPECT_EQ(added, (std::vector<std::pair<BlockIndex, int32_t>>{
                         {BlockIndex::Stone, 4}, {BlockIndex::Stone, 2}, {BlockIndex::Dirt, 0}}));
}

TEST_F(InventoryTest, CountsStopAtTheThirtyTwoBitLimit) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    GameData::AddBlockToInventory(BlockIndex::Sand, max, false, 1);
    // The count is already at the limit, so a plain sum would overflow; both counts have to stay
    // where they are.
    GameData::AddBlockToInventory(BlockIndex::Sand, 10, false, 1);
    EXPECT_EQ(Active(BlockIndex::Sand), max);
    EXPECT_EQ(Total(BlockIndex::Sand), max);
    GameData::RemoveBlockFromInventory(BlockIndex::Sand, -5);  // a negative removal adds, and stops at the limit too
    EXPECT_EQ(Active(BlockIndex::Sand), max);
}

TEST_F(InventoryTest, RemovingNeverGoesBelowZeroAndKeepsTheTotal) {
    GameData::AddBlockToInventory(BlockIndex::Clay, 7, false, 1);
    // Ten are asked for and seven are held: the active count ends at 0 instead of -3, and the
    // removal is still announced once.
    GameData::RemoveBlockFromInventory(BlockIndex::Clay, 10);
    EXPECT_EQ(Active(BlockIndex::Clay), 0);
    EXPECT_EQ(Total(BlockIndex::Clay), 7);
    EXPECT_EQ(spent, 1);
}

TEST_F(InventoryTest, PricesArePaidOnlyWhenHeld) {
    GameData::AddBlockToInventory(BlockIndex::Ice, 5, false, 1);
    // A price is paid whole or not at all. Five held against six asked changes no count and raises
    // no event, while a price equal to the holding is accepted and leaves 0.
    EXPECT_FALSE(GameData::AttemptToSpendCurrency(ItemCost(BlockIndex::Ice, 6), "Cave"));
    EXPECT_EQ(Active(BlockIndex::Ice), 5);
    EXPECT_EQ(spent, 0);
    EXPECT_TRUE(GameData::AttemptToSpendCurrency(ItemCost(BlockIndex::Ice, 5), "Cave"));
    EXPECT_EQ(Active(BlockIndex::Ice), 0);
    EXPECT_EQ(spent, 1);

    // Runic dust is counted by its own store, not by its inventory slot.
    GameData::AddBlockToInventory(BlockIndex::Runic, 50, false, 1);
    // The store holds 4 while the slot holds 50, so a refusal proves that the slot is not
    // consulted. With 5 in the store the payment empties it, and the slot keeps its 50.
    RunicDust::Setup(4);
    EXPECT_FALSE(GameData::AttemptToSpendCurrency(ItemCost(BlockIndex::Runic, 5), "chest"));
    RunicDust::Setup(5);
    EXPECT_TRUE(GameData::AttemptToSpendCurrency(ItemCost(BlockIndex::Runic, 5), "chest"));
    EXPECT_EQ(RunicDust::GetCount(), 0);
    EXPECT_EQ(Active(BlockIndex::Runic), 50);
}

} // namespace
