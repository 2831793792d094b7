#pragma once
// The bucket ability. Not built yet: only what it holds, which the save record keeps.
#include <cstdint>

#include "engine/Enum.h"

#define TW_BUCKET_ABILITY_BUCKET_STATE_MEMBERS(X) X(Empty, 0) X(Water, 1) X(Lava, 2) X(RadiationWaste, 3)

class BucketAbility {
public:
    TW_NESTED_ENUM(BucketState, int32_t, TW_BUCKET_ABILITY_BUCKET_STATE_MEMBERS)
};
