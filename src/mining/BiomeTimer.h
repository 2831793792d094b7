#pragma once
// One running visit of a time-limited biome, as saved.
#include <cstdint>

#include "mining/Biomes.h"

struct BiomeTimer {
    int32_t timeRemainingSeconds = 0;
    Biomes biome{};
};
