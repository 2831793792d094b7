#include "abilities/AbilityController.h"

#include "core/StandInCalls.h"

void AbilityController::Init() { StandInCalls::Record("AbilityController.Init"); }
void AbilityController::SetupResumeCooldowns() { StandInCalls::Record("AbilityController.SetupResumeCooldowns"); }
void AbilityController::UpdateCooldownsFromResume(engine::DateTime /*lastResume*/) {
    StandInCalls::Record("AbilityController.UpdateCooldownsFromResume");
}
