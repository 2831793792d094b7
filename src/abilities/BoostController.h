#pragma once
// The watched-ad picks-per-second boost. Until it exists, catching up after a resume is only noted.
#include "engine/DateTime.h"

class BoostController {
public:
    static void UpdateTimerFromResume(engine::DateTime lastResume);
};
