#include "chests/ChestController.h"

#include "core/StandInCalls.h"

void ChestController::UpdateTimersFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("ChestController.UpdateTimersFromResume");
}
