#pragma once
// The chests' pickaxe pity counters: for premium chests and for chests found by mining, how many
// openings in a row gave no pickaxe; at the balance's threshold the next chest of the group gives
// one for sure. Counters have no upper bound and may fall below 0 (the roll lowers them when no
// pickaxe is left to drop). Main thread.
#include <cstdint>
#include <vector>

#include "chests/ChestSize.h"
#include "engine/Enum.h"

#define TW_CHEST_MEMORY_INDEX_MEMBERS(X) X(PickaxeOrganic, 0) X(PickaxeIAP, 1)
TW_ENUM(ChestMemoryIndex, int32_t, TW_CHEST_MEMORY_INDEX_MEMBERS)

class ChestMemory {
public:
    // The kind is premium or found by mining.
    static bool HasPityTimers(ChestSize size);
    static bool PickaxePityHitForChest(ChestSize size);
    static int32_t ChestMemoryThresholdForIndex(ChestMemoryIndex index);
    // Nothing once every normal chest pickaxe is owned.
    static void IncrementPickaxeMemForChest(ChestSize size);
    static void DecrementPickaxeMemForChest(ChestSize size);
    static void ResetPickaxeMemForChest(ChestSize size);
    static void ResetAllChestMemory();

    // The counters in index order, as the save record stores them.
    static std::vector<int32_t> Serialize() { return counters_; }
    // Takes as many saved values as there are counters; the rest of a longer list is ignored.
    static void Deserialize(const std::vector<int32_t>& saved);
    static void ResetForTests() { ResetAllChestMemory(); }

private:
    static inline std::vector<int32_t> counters_ = std::vector<int32_t>(engine::EnumCount<ChestMemoryIndex>(), 0);
};
