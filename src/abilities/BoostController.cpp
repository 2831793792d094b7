#include "abilities/BoostController.h"

#include "core/StandInCalls.h"

void BoostController::UpdateTimerFromResume(engine::DateTime /*lastResume*/) {
    StandInCalls::Record("BoostController.UpdateTimerFromResume");
}
