#include "chests/ChestController.h"

#include "core/StandInCalls.h"

void ChestController::UpdateTimersFromResume(engine::DateTime /*lastResume*/) {
    StandInCalls::Record("ChestController.UpdateTimersFromResume");
}
