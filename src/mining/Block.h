#pragma once
// One block kind of a biome's weighted table. The game balance sets the four base members; the
// current weight is run-time state that follows the luck stat.
#include <cstdint>

#include "mining/BlockIndex.h"

class Block {
public:
    BlockIndex BlockType{};
    double BlockBaseHealth = 0.0;
    int32_t BlockBaseWeight = 0;
    float BlockBaseLuckWeight = 0.0f;

    int32_t BlockCurrentWeight = 0;

    // The draw weight at a luck value: base weight + luck x luck weight, in single precision and
    // truncated toward zero.
    int32_t WeightForLuck(float luck) const;
};
