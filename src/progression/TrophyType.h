/*
 * Keeps the boss trophies in one X-macro list, from which TW_ENUM declares TrophyType as an
 * int32_t enum numbered 0 to 11 without gaps.
 */
#pragma once
// The boss trophies.
#include <cstdint>

#include "engine/Enum.h"

#define TW_TROPHY_TYPE_MEMBERS(X) \
    X(BunnyBoss, 0)     \
    X(MeatloafBoss, 1)  \
    X(WitchBoss, 2)     \
    X(RiptideBoss, 3)   \
    X(GorgBoss, 4)      \
    X(QPIDBoss, 5)      \
    X(BoleMoleBoss, 6)  \
    X(RadivBoss, 7)     \
    X(PaperBoss, 8)     \
    X(ChronosBoss, 9)   \
    X(SonoBoss, 10)     \
    X(FrankPieBoss, 11)

TW_ENUM(TrophyType, int32_t, TW_TROPHY_TYPE_MEMBERS)
