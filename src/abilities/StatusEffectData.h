#pragma once
// The saved form of one running timed buff.
#include <limits>
#include <string>
#include <vector>

#include "abilities/StatusSource.h"

struct StatusEffectData {
    StatusSource statusSource{};
    float durationRemaining = 0.0f;
    float statusValueFloat = 0.0f;
};

// An unlimited buff runs for positive infinity, which no save form can hold: the record stores
// the largest float instead (a reader that knows no better sees a duration no play reaches, so
// the buff still never ends there), and a load turns it back into infinity.
inline constexpr float kSavedUnlimitedDuration = std::numeric_limits<float>::max();
// The running buffs as the record stores them, and the record's buffs as they run again.
std::vector<StatusEffectData> StatusEffectsForSaving(std::vector<StatusEffectData> effects);
std::vector<StatusEffectData> StatusEffectsFromSave(std::vector<StatusEffectData> effects);

// The save digest's text of these records, for the digest, which names it without
// StatusEffectController. StatusEffectController derives from this, so
// StatusEffectController::GetHashString is the same function.
struct StatusEffectTexts {
    // The save digest's share: each buff's remaining seconds and value as float texts and its
    // source's name.
    static std::string GetHashString(const std::vector<StatusEffectData>& effects);
};
