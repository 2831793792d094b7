#pragma once
// The biome in play. Switching biomes, unlocks, timers and effects come with the mining field.
#include "mining/Biome.h"

class BiomeController {
public:
    // Makes Plain the current biome, as at start-up.
    static void Init();
    static Biome& CurrentBiome();
    // Wasteland, Sky, RudaviduvOrav and Lucky: entered only by a forced switch.
    static bool IsBiomeSpecialNonCannon(Biomes biome) {
        return biome >= Biomes::Wasteland && biome <= Biomes::Lucky;
    }
};
