#include "backend/PFVersionCheck.h"

#include "core/SceneController.h"
#include "core/StandInCalls.h"

void PFVersionCheck::ExecuteCheck(bool retryCall) {
    StandInCalls::Record(retryCall ? "PFVersionCheck.ExecuteCheck(retry)" : "PFVersionCheck.ExecuteCheck");
    if (SceneController::Instance) SceneController::Instance->LoadMainScene();
}
