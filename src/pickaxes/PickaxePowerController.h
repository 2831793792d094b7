#pragma once
// The pickaxe power meter. Until it exists, its timer and cooldown steps are only noted.
#include "engine/DateTime.h"

class PickaxePowerController {
public:
    // Whether the equipped pickaxe's power is running.
    static inline bool IsActive = false;
    // Seconds the power lasts at the equipped pickaxe's level.
    static inline float CurrentDuration = 0.0f;

    // Stops the named timer "PickaxePowerController".
    static void StopTimer();
    static void UpdateCooldownFromResume(engine::DateTime lastResume);
};
