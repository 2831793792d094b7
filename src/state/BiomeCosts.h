#pragma once
// The prices of the biomes. Not built yet (a stand-in): a biome's price is the balance's base
// price, not yet raised for prestige levels.
#include <cstdint>

#include "chests/ItemCost.h"
#include "mining/Biomes.h"

class BiomeCosts {
public:
    // Whether the balance prices the biome.
    static bool HasBiomeCost(Biomes biome);
    // The price at a prestige level; a biome without a price costs nothing.
    static ItemCost ScaledBiomeCost(Biomes biome, int32_t prestigeLevel);
};
