#include "services/PluginController.h"

#include "core/StandInCalls.h"

void PluginController::FacebookInit() {
    TW_STAND_IN("PluginController.FacebookInit");
    facebookInitialised_ = true;
}

void PluginController::OnFBInitComplete() { TW_STAND_IN("PluginController.OnFBInitComplete"); }

void PluginController::PushRemoteTokenCheck() { TW_STAND_IN("PluginController.PushRemoteTokenCheck"); }
