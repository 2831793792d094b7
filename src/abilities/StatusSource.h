#pragma once
// The sources of timed buffs (status effects); also a source key of stat modifiers.
#include <cstdint>

#include "engine/Enum.h"

#define TW_STATUS_SOURCE_MEMBERS(X) \
    X(SolarPickaxe, 0)        \
    X(LunarPickaxe, 1)        \
    X(BossPPSBoost, 2)        \
    X(OcelotCritBuff, 3)      \
    X(AdViewPPSBoost, 4)      \
    X(AdViewPPSBoostElite, 5) \
    X(PotOfGoldLuck, 6)       \
    X(ForkPickaxe, 7)         \
    X(LumpOfCoal, 8)          \
    X(GiftKlawz, 9)           \
    X(CloverLucky, 10)

TW_ENUM(StatusSource, int32_t, TW_STATUS_SOURCE_MEMBERS)
