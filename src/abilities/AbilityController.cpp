#include "abilities/AbilityController.h"

#include "core/StandInCalls.h"

void AbilityController::Init() { TW_STAND_IN("AbilityController.Init"); }
void AbilityController::SetupResumeCooldowns() { TW_STAND_IN("AbilityController.SetupResumeCooldowns"); }
void AbilityController::UpdateCooldownsFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("AbilityController.UpdateCooldownsFromResume");
}
