#include "mining/Block.h"

#include <cmath>

int32_t Block::WeightForLuck(float luck) const {
    const float weight = static_cast<float>(BlockBaseWeight) + luck * BlockBaseLuckWeight;
    // A float-to-int cast outside the int32 range gives int32's minimum on the original runtime's
    // hardware; reproduce it instead of leaving the conversion undefined.
    if (!(weight > -2147483649.0f && weight < 2147483648.0f)) return INT32_MIN;
    return static_cast<int32_t>(weight);
}
