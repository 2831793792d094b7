/*
 * Turns running buffs into save records and back, and writes their digest text. Both conversions
 * work on their own copy, so the caller's list keeps its durations.
 */
#include "abilities/StatusEffectData.h"

#include <cmath>

#include "engine/Enum.h"
#include "engine/text/Format.h"

// The texts are joined without separators in list order, so the same buffs in another order can
// give another digest text.
std::string StatusEffectTexts::GetHashString(const std::vector<StatusEffectData>& effects) {
    std::string out;
    for (const auto& e : effects)
        out += engine::text::FormatFloat(e.durationRemaining) + engine::text::FormatFloat(e.statusValueFloat) +
               std::string(engine::EnumName(e.statusSource));
    return out;
}

std::vector<StatusEffectData> StatusEffectsForSaving(std::vector<StatusEffectData> effects) {
    for (StatusEffectData& e : effects)
        if (std::isinf(e.durationRemaining) && e.durationRemaining > 0) e.durationRemaining = kSavedUnlimitedDuration;
    return effects;
}

std::vector<StatusEffectData> StatusEffectsFromSave(std::vector<StatusEffectData> effects) {
    for (StatusEffectData& e : effects)
        if (e.durationRemaining >= kSavedUnlimitedDuration) e.durationRemaining = std::numeric_limits<float>::infinity();
    return effects;
}
