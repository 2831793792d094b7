#include "mining/BlockData.h"

#include <algorithm>
#include <cmath>

#include "state/GameBalance.h"

int32_t BlockData::FurnaceConvertDuration() const {
    return FurnaceConvertDuration(GameBalance::gameBalance->FurnaceTimerScalar);
}

int32_t BlockData::FurnaceConvertDuration(float furnaceTimerScalar) const {
    if (furnaceTimerScalar == 1.0f) return _furnaceConvertDuration;
    // Single precision, then a truncating floor: 90 x 0.33f is 29.7f, which gives 29.
    const float scaled = std::floor(static_cast<float>(_furnaceConvertDuration) * furnaceTimerScalar);
    if (!(scaled >= -2147483648.0f)) return INT32_MIN;  // also a NaN scalar
    if (scaled >= 2147483648.0f) return INT32_MAX;
    return static_cast<int32_t>(scaled);
}

bool BlockData::InSeason(SpecialEvent specialEvent) const {
    return std::find(Seasons.begin(), Seasons.end(), specialEvent) != Seasons.end();
}
