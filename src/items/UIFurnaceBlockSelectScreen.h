#pragma once
// The furnace's block picker. Not built yet: which groups the player left open (saved): one per
// biome, then the special, mythical and seasonal groups.
#include <vector>

#include "engine/Enum.h"
#include "mining/Biomes.h"

class UIFurnaceBlockSelectScreen {
public:
    static inline std::vector<bool> biomeTabExpanded = std::vector<bool>(engine::EnumCount<Biomes>() + 3, false);
    static void ResetForTests() { biomeTabExpanded.assign(engine::EnumCount<Biomes>() + 3, false); }
};
