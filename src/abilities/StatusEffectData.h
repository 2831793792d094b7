#pragma once
// The saved form of one running timed buff.
#include "abilities/StatusSource.h"

struct StatusEffectData {
    StatusSource statusSource{};
    float durationRemaining = 0.0f;
    float statusValueFloat = 0.0f;
};
