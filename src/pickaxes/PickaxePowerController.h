#pragma once
// The pickaxe power meter. Until it exists, its timer and cooldown steps are only noted, and its
// state is a plain value that moves only when asked (no charge, no timer); its states are declared
// already, since the power's subscribers across the game name them.
#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Enum.h"

class PickaxePowerController {
public:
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

    // Whether the equipped pickaxe's power is running (kept with the state by SetState).
    static inline bool IsActive = false;
    // The equipped model's power breaks blocks at once (its power object sets it).
    static inline bool InstantBlockBreakEnabled = false;
    static PowerState CurrentPowerState() { return state_; }
    // Moves the meter to the state; CooldownComplete makes the power ready at the next tick.
    static void SetState(PowerState state);
    // After a pickaxe is unlocked or a prestige: the charge starts over, a running power ends and
    // the meter is ready unless it cools down.
    static void ResetProgressionAndPower();
    // Seconds the power lasts at the equipped pickaxe's level.
    static inline float CurrentDuration = 0.0f;
    // Seconds left of the power's cooldown (saved).
    static inline float CurrentCooldown = 0.0f;

    // Until the meter exists, only the saved cooldown is taken.
    static void SetCoolDown(float seconds) { CurrentCooldown = seconds; }

    // Stops the named timer "PickaxePowerController".
    static void StopTimer();
    static void UpdateCooldownFromResume(engine::DateTime lastResume);

    static void ResetForTests();

private:
    static inline PowerState state_ = PowerState::Ready;
};
