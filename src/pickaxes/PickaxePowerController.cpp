#include "pickaxes/PickaxePowerController.h"

#include "core/StandInCalls.h"
#include "core/TimerController.h"

void PickaxePowerController::StopTimer() {
    StandInCalls::Record("PickaxePowerController.StopTimer");
    TimerController::Stop("PickaxePowerController");
}

void PickaxePowerController::UpdateCooldownFromResume(engine::DateTime /*lastResume*/) {
    StandInCalls::Record("PickaxePowerController.UpdateCooldownFromResume");
}
