#pragma once
// The pickaxe power meter. Until it exists, its timer and cooldown steps are only noted.
#include "engine/DateTime.h"

class PickaxePowerController {
public:
    // Stops the named timer "PickaxePowerController".
    static void StopTimer();
    static void UpdateCooldownFromResume(engine::DateTime lastResume);
};
