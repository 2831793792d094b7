#pragma once
// The bosses. The names are also the boss names of the server rotation and parts of resource paths.
#include <cstdint>

#include "engine/Enum.h"

#define TW_BOSS_TYPE_MEMBERS(X) \
    X(Bunny, 0)         \
    X(Witch, 1)         \
    X(Meatloaf, 2)      \
    X(Riptide, 3)       \
    X(QPID, 4)          \
    X(BoleMole, 5)      \
    X(GORG, 6)          \
    X(Radiv, 7)         \
    X(Paper, 8)         \
    X(Chronos, 9)       \
    X(Sono, 10)         \
    X(BdayMeatloaf, 11) \
    X(SpookyWitch, 12)  \
    X(FrankPie, 13)     \
    X(QPIDHeart, 14)    \
    X(RipTideLucky, 15)

TW_ENUM(BossType, int32_t, TW_BOSS_TYPE_MEMBERS)
