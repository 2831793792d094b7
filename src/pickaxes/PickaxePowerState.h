#pragma once
// The pickaxe power meter's states and level changes, for code that names them without the meter
// itself. PickaxePowerController derives from this, so PickaxePowerController::PowerState is the
// same type.
#include <cstdint>

#include "engine/Enum.h"

struct PickaxePowerStates {
#define TW_PICKAXE_POWER_STATE_MEMBERS(X) \
    X(Ready, 0)                           \
    X(LevelOne, 1)                        \
    X(LevelTwo, 2)                        \
    X(Active, 3)                          \
    X(End, 4)                             \
    X(Cooldown, 5)                        \
    X(CooldownComplete, 6)
    TW_NESTED_ENUM(PowerState, int32_t, TW_PICKAXE_POWER_STATE_MEMBERS)

    // LevelDown is declared and never raised.
#define TW_PICKAXE_POWER_STATE_TRANSITION_MEMBERS(X) \
    X(LevelUp, 0)                                    \
    X(LevelDown, 1)                                  \
    X(LevelUpOne, 2)                                 \
    X(LevelUpTwo, 3)
    TW_NESTED_ENUM(PowerStateTransition, int32_t, TW_PICKAXE_POWER_STATE_TRANSITION_MEMBERS)
};
