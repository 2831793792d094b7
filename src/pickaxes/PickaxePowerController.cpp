#include "pickaxes/PickaxePowerController.h"

#include "core/StandInCalls.h"
#include "core/TimerController.h"

void PickaxePowerController::StopTimer() {
    TW_STAND_IN("PickaxePowerController.StopTimer");
    TimerController::Stop("PickaxePowerController");
}

void PickaxePowerController::UpdateCooldownFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("PickaxePowerController.UpdateCooldownFromResume");
}
