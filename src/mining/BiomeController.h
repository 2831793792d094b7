#pragma once
// The biome in play. Switching biomes, unlocks, timers and effects come with the mining field.
#include "mining/Biome.h"

class BiomeController {
public:
    // Makes Plain the current biome, as at start-up.
    static void Init();
    static Biome& CurrentBiome();
};
