#pragma once
// The tuning values in force. So far only the members the stats read; the full record with its
// defaults, cached copy and server refresh replaces this.
#include <cstdint>
#include <map>
#include <memory>

#include "mining/Biomes.h"
#include "mining/Block.h"
#include "mining/BlockIndex.h"

class GameBalance {
public:
    static inline std::shared_ptr<GameBalance> gameBalance = std::make_shared<GameBalance>();

    // The weighted block table of each biome.
    std::map<Biomes, std::map<BlockIndex, Block>> BiomeDef;
    // Blocks to break in the top biome to discover a chest.
    int32_t chestDiscoveryBlockCounter = 1000;
};
