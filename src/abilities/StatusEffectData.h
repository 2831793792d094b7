#pragma once
// The saved form of one running timed buff.
#include <string>
#include <vector>

#include "abilities/StatusSource.h"

struct StatusEffectData {
    StatusSource statusSource{};
    float durationRemaining = 0.0f;
    float statusValueFloat = 0.0f;
};

// The save digest's text of these records, for the digest, which names it without
// StatusEffectController. StatusEffectController derives from this, so
// StatusEffectController::GetHashString is the same function.
struct StatusEffectTexts {
    // The save digest's share: each buff's remaining seconds and value as float texts and its
    // source's name.
    static std::string GetHashString(const std::vector<StatusEffectData>& effects);
};
