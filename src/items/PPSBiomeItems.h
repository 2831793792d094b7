#pragma once
// The biome items of the gear store; so far only which biome each item belongs to.
#include <cstdint>
#include <vector>

#include "mining/BiomeItem.h"
#include "mining/Biomes.h"

class PPSBiomeItems {
public:
    // The values of the items of a biome in ascending order (none for Lucky); a new list each call.
    static std::vector<int32_t> GetIntIndexesForBiome(Biomes biome);
    // Picks per second of an item at a level: level x the item's strength (PPSGearRates.cpp).
    static int32_t GetPPSrateForItem(BiomeItem item, int32_t level);
};
