#pragma once
// A biome in play with its live weighted block list, rebuilt from the balance tables. Drawing
// blocks, health and looks come with the mining field.
#include <cstdint>
#include <vector>

#include "mining/Biomes.h"
#include "mining/Block.h"

class Biome {
public:
    explicit Biome(Biomes type = Biomes::Plain) : biomeType(type) {}

    Biomes biomeType;
    std::vector<Block> blocks;     // the live list, in the order of the biome's table
    int32_t currentTotalWeight = 0;
    int32_t baseTotalWeight = 0;
    double AverageBlockHealth = 0.0;  // mean base health of the live list

    // Rebuilds the live list from the biome's table in GameBalance::gameBalance->BiomeDef, each
    // block weighted by the current luck stat.
    void InitBlockData();
};
