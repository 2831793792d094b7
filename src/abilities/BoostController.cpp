#include "abilities/BoostController.h"

#include "core/StandInCalls.h"

void BoostController::UpdateTimerFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("BoostController.UpdateTimerFromResume");
}
