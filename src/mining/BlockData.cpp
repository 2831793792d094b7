/*
 * Answers from a block's design record how long one furnace craft takes under a time scalar, and
 * whether a special event is among its seasons.
 */
#include "mining/BlockData.h"

#include <algorithm>
#include <cmath>

#include "engine/LegacyArithmetic.h"
#include "state/GameBalance.h"

int32_t BlockData::FurnaceConvertDuration() const {
    return FurnaceConvertDuration(GameBalance::gameBalance->FurnaceTimerScalar);
}

int32_t BlockData::FurnaceConvertDuration(float furnaceTimerScalar) const {
    if (furnaceTimerScalar == 1.0f) return _furnaceConvertDuration;
    // Single precision, then a truncating floor: 90 x 0.33f is 29.7f, which gives 29.
    return engine::legacy::TruncToInt32(std::floor(static_cast<float>(_furnaceConvertDuration) * furnaceTimerScalar));
}

// A record with an empty season list answers false for every event.
bool BlockData::InSeason(SpecialEvent specialEvent) const {
    return std::find(Seasons.begin(), Seasons.end(), specialEvent) != Seasons.end();
}
