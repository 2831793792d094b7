#include "services/PluginController.h"

#include "core/StandInCalls.h"

void PluginController::FacebookInit() {
    StandInCalls::Record("PluginController.FacebookInit");
    facebookInitialised_ = true;
}

void PluginController::OnFBInitComplete() { StandInCalls::Record("PluginController.OnFBInitComplete"); }

void PluginController::PushRemoteTokenCheck() { StandInCalls::Record("PluginController.PushRemoteTokenCheck"); }
