/*
 * Names the keys of an ability's level row in one member list, from which TW_ENUM makes the enum.
 */
#pragma once
// The stats that one level row of an ability can carry.
#include <cstdint>

#include "engine/Enum.h"

// Values are written out, so moving a line changes no number. A new member needs an unused value,
// and each line but the last its trailing backslash.
#define TW_ABILITY_STAT_TYPE_MEMBERS(X) \
    X(TNTThrow, 0)               \
    X(Duration, 1)               \
    X(Luck, 2)                   \
    X(DamagePercent, 3)          \
    X(BufferLevel, 4)            \
    X(DrillDamage, 5)            \
    X(AdditionalBlock, 6)        \
    X(CritPercent, 7)            \
    X(ReloadCoolDownSeconds, 8)  \
    X(StackAdder, 9)             \
    X(BucketPickUpLevel, 10)     \
    X(AdditionalMob, 11)         \
    X(StatusEffectAdder, 12)     \
    X(MaxStatusEffectAdder, 13)  \
    X(PotatoTapPower, 14)        \
    X(AdditionalBucketBlock, 15) \
    X(PPSBoostPercent, 16)       \
    X(AdditionalMobBlock, 17)    \
    X(AdditionalMobHit, 18)

TW_ENUM(AbilityStatType, int32_t, TW_ABILITY_STAT_TYPE_MEMBERS)
