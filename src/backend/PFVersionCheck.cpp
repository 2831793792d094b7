#include "backend/PFVersionCheck.h"

#include "core/SceneController.h"
#include "core/StandInCalls.h"

void PFVersionCheck::ExecuteCheck(bool retryCall) {
    TW_STAND_IN("PFVersionCheck.ExecuteCheck", retryCall ? "retry" : "");
    if (SceneController::Instance) SceneController::Instance->LoadMainScene();
}
