/*
 * Forwards three calls for one source to StatusEffectController, keeping no state besides that
 * source: a timed buff in whole seconds, an infinite one, and a duration of zero.
 */
#include "abilities/StatusEffectHelper.h"

#include <limits>

#include "abilities/StatusEffectController.h"

void StatusEffectHelper::ApplyStatus(int seconds) {
    StatusEffectController::SetStatusEffect(statusSource, static_cast<float>(seconds), true);
}

// Infinity is the duration that StatusEffectsForSaving replaces in the save record.
void StatusEffectHelper::SetPermanentStatusEffect() {
    StatusEffectController::SetStatusEffect(statusSource, std::numeric_limits<float>::infinity(), false);
}

void StatusEffectHelper::RemovePermanentStatusEffect() {
    StatusEffectController::SetStatusEffect(statusSource, 0.0f, false);
}
