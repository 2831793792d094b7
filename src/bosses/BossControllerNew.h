#pragma once
// The bosses. Until they exist, catching the summon timer up after a resume is only noted.
#include "engine/DateTime.h"

class BossControllerNew {
public:
    static void UpdateTimerFromResume(engine::DateTime lastResume);
};
