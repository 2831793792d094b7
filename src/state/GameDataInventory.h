#pragma once
// The player state: the block inventories and counts (see state/GameData.h).
#include <cstdint>

#include "engine/Delegate.h"
#include "mining/BlockIndex.h"
#include "state/GameDataTypes.h"

namespace GameData {
// ---- Saved ----
inline IntArray activeBlockInventory{};  // [BlockIndex] spendable, also the block-kind currencies
inline IntArray totalBlockInventory{};   // [BlockIndex] lifetime received, never lowered by spending
inline IntArray totalBlocksBroken{};     // [BlockIndex] broken by mining

// ---- Events (raised on the main thread; subscribe and unsubscribe from any thread) ----
using BlockAddedDel = engine::Delegate<void(BlockIndex, int32_t)>;
inline engine::Event<BlockIndex, int32_t> BlockAddedEvent{};
inline engine::Event<> OnBlockSpentEvent{};

// ---- The block inventory (state/GameDataInventory.cpp) ----
void AddBlockToInventory(BlockIndex block, int32_t numOfBlocks, bool broken, int32_t rawAmountOfBlocksBroken);
void RemoveBlockFromInventory(BlockIndex block, int32_t numOfBlocks);
int32_t GetBlockCount(BlockIndex b);

// The player state's own helpers, for its grants.
// Adds to one count, stopping at the 32-bit limit.
void AddToCounts(IntArray& counts, BlockIndex block, int32_t n);
// A chest's blocks: spendable and lifetime counts and the lifetime record, with no block event.
void AddChestBlocks(BlockIndex block, int32_t numOfBlocks);
}  // namespace GameData
