#pragma once
// The tutorial and hint identities. The saved completion flags are indexed by the number, so the
// reserved values keep their places.
#include <cstdint>

#include "engine/Enum.h"

#define TW_TUTORIAL_TYPE_MEMBERS(X) \
    X(FTE1_swing, 0)            \
    X(FTE2_buy, 1)              \
    X(FTE3_skill, 2)            \
    X(FTE4_questchest, 3)       \
    X(FTE5_ability, 4)          \
    X(PickaxeUnlock, 5)         \
    X(BiomeUnlock, 6)           \
    X(PickaxeUpgrade, 7)        \
    X(FurnaceFTE, 8)            \
    X(FTE6_pickstore, 9)        \
    X(FTE7_cheststore, 10)      \
    X(FTE8_explorebiomes, 11)   \
    X(FTE9_desertunlock, 12)    \
    X(FTE9_furnaceunlock, 13)   \
    X(FTE9_skilltreeunlock, 14) \
    X(FTE9_runicgift, 15)       \
    X(ArtifactMenuSeen, 16)     \
    X(FTE10_boss, 17)           \
    X(FTE11_fire, 18)           \
    X(FTE12_furancePointer, 19)

TW_ENUM(TutorialType, int32_t, TW_TUTORIAL_TYPE_MEMBERS)
