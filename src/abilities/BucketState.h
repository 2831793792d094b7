#pragma once
// What the bucket ability carries, for code that names it without the ability (the save record).
// BucketAbility derives from this, so BucketAbility::BucketState is the same type.
#include <cstdint>

#include "engine/Enum.h"

#define TW_BUCKET_ABILITY_BUCKET_STATE_MEMBERS(X) X(Empty, 0) X(Water, 1) X(Lava, 2) X(RadiationWaste, 3)

struct BucketStates {
    TW_NESTED_ENUM(BucketState, int32_t, TW_BUCKET_ABILITY_BUCKET_STATE_MEMBERS)
};
