#pragma once
// The abilities. Until they exist there is no ability table and no cooldown to keep: pausing and
// resuming are only noted.
#include "engine/DateTime.h"

class AbilityController {
public:
    // Makes sure the class-level ability table is built.
    static void Init();
    // At pause: keeps the cooldown of each equipped ability slot.
    static void SetupResumeCooldowns();
    // At resume: takes the whole seconds since lastResume off the running cooldowns.
    static void UpdateCooldownsFromResume(engine::DateTime lastResume);
};
