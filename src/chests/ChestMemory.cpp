/*
 * Keeps one pity counter for premium chests and one for discovery chests, and compares it with a
 * threshold read from the balance at each call. The chest's kind picks the counter; a kind of
 * neither group has none, so changes to it do nothing and its pity is not hit.
 */
#include "chests/ChestMemory.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "chests/ChestController.h"
#include "engine/LegacyArithmetic.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameBalance.h"

namespace {

std::optional<size_t> CounterOf(ChestSize size) {
    if (ChestController::IsIAPChest(size)) return static_cast<size_t>(ChestMemoryIndex::PickaxeIAP);
    if (ChestController::IsDiscoveryChest(size)) return static_cast<size_t>(ChestMemoryIndex::PickaxeOrganic);
    return std::nullopt;
}

} // namespace

bool ChestMemory::HasPityTimers(ChestSize size) { return CounterOf(size).has_value(); }

int32_t ChestMemory::ChestMemoryThresholdForIndex(ChestMemoryIndex index) {
    switch (index) {
    case ChestMemoryIndex::PickaxeOrganic: return GameBalance::gameBalance->ChestMemoryOrganicPickaxe;
    case ChestMemoryIndex::PickaxeIAP: return GameBalance::gameBalance->ChestMemoryIAPPickaxe;
    }
    // Reached only by a number outside the enum; the largest threshold keeps pity practically out
    // of reach.
    return std::numeric_limits<int32_t>::max();
}

// With a threshold of 10, a counter of 9 misses and 10 or more hits, until a reset or decrement
// brings it lower.
bool ChestMemory::PickaxePityHitForChest(ChestSize size) {
    const auto i = CounterOf(size);
    return i && counters_[*i] >= ChestMemoryThresholdForIndex(static_cast<ChestMemoryIndex>(*i));
}

void ChestMemory::IncrementPickaxeMemForChest(ChestSize size) {
    if (PickaxeController::AllNormalChestPickaxesUnlocked()) return;
    if (const auto i = CounterOf(size)) counters_[*i] = engine::legacy::WrappingAdd(counters_[*i], 1);
}

void ChestMemory::DecrementPickaxeMemForChest(ChestSize size) {
    if (const auto i = CounterOf(size)) counters_[*i] = engine::legacy::WrappingAdd(counters_[*i], -1);
}

void ChestMemory::ResetPickaxeMemForChest(ChestSize size) {
    if (const auto i = CounterOf(size)) counters_[*i] = 0;
}

void ChestMemory::ResetAllChestMemory() { counters_.assign(engine::EnumCount<ChestMemoryIndex>(), 0); }

// A shorter list overwrites only the first counters and leaves the others at their current values.
void ChestMemory::Deserialize(const std::vector<int32_t>& saved) {
    std::copy_n(saved.begin(), std::min(saved.size(), counters_.size()), counters_.begin());
}
