// The block inventory: the only place where blocks and block-kind currencies enter or leave it.
#include <algorithm>

#include "engine/LegacyArithmetic.h"
#include "progression/RecordsController.h"
#include "state/GameData.h"

namespace {

// Points into the live array, so use the result at once: a blank reset replaces the arrays. A
// negative or too large index gives null.
int32_t* Slot(GameData::IntArray& counts, BlockIndex block) {
    const auto i = static_cast<std::size_t>(block);
    return i < counts.size() ? &counts[i] : nullptr;
}

} // namespace

void GameData::AddToCounts(IntArray& counts, BlockIndex block, int32_t n) {
    // Widening before the addition matters: 2147483000 + 1000 would overflow 32 bits, but here
    // becomes 2147483647.
    if (int32_t* c = Slot(counts, block)) *c = engine::legacy::SaturateToInt32(static_cast<int64_t>(*c) + n);  // stops at the limit, never wraps negative
}

void GameData::AddBlockToInventory(BlockIndex block, int32_t numOfBlocks, bool broken,
                                   int32_t rawAmountOfBlocksBroken) {
    // A negative amount counts as 0; rawAmountOfBlocksBroken gets no such floor.
    const int32_t n = std::max(0, numOfBlocks);
    AddToCounts(activeBlockInventory, block, n);
    AddToCounts(totalBlockInventory, block, n);
    // Listeners already see the new inventory counts, but not yet the broken count or the records.
    BlockAddedEvent.Invoke(block, n);  // also for 0, so the screens refresh
    if (broken) AddToCounts(totalBlocksBroken, block, rawAmountOfBlocksBroken);
    RecordsController::AddToRecord(Record::LifetimeBlocks, static_cast<double>(n));
    if (broken) RecordsController::IncrementRecord(Record::LifetimeBlocksBroken);
}

// Unlike AddBlockToInventory, a negative amount is not floored here and would lower the counts.
void GameData::AddChestBlocks(BlockIndex block, int32_t numOfBlocks) {
    AddToCounts(activeBlockInventory, block, numOfBlocks);
    AddToCounts(totalBlockInventory, block, numOfBlocks);
    RecordsController::AddToRecord(Record::LifetimeBlocks, static_cast<double>(numOfBlocks));
}

void GameData::RemoveBlockFromInventory(BlockIndex block, int32_t numOfBlocks) {
    // Holding 5 and removing 8 leaves 0 with no sign of the shortfall, so affordability must be
    // checked beforehand.
    if (int32_t* c = Slot(activeBlockInventory, block))
        *c = std::max(0, engine::legacy::SaturateToInt32(static_cast<int64_t>(*c) - numOfBlocks));
    OnBlockSpentEvent.Invoke();
}

int32_t GameData::GetBlockCount(BlockIndex b) {
    const int32_t* c = Slot(activeBlockInventory, b);
    return c ? *c : 0;
}

