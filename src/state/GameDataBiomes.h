#pragma once
// The player state: the biomes open to the player (see state/GameData.h).
#include "mining/Biomes.h"
#include "state/GameDataTypes.h"

namespace GameData {
// ---- Saved ----
inline BoolArray biomesUnlocked{};       // [Biomes]
inline IntArray biomesTimeUnlocked{};    // [Biomes] openings of each time-limited biome

// ---- Kept from the loaded record ----
inline Biomes _fromBiome{};              // for paying the time away

// ---- services/: the prompts after a biome change (GameDataPrompts.cpp) ----
void CheckForConditionalBiomePopups();
}  // namespace GameData
