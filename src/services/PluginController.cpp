#include "services/PluginController.h"

#include "core/StandInCalls.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"

namespace {
platform::SocialNetwork& Social() { return platform::Service<platform::SocialNetwork>::Get(); }
} // namespace

void PluginController::FacebookInit() {
    TW_STAND_IN("PluginController.FacebookInit");
    Social().Init(&PluginController::OnFBInitComplete);
}

void PluginController::OnFBInitComplete() {
    TW_STAND_IN("PluginController.OnFBInitComplete");
    if (Social().IsInitialized()) Social().ActivateApp();
}

bool PluginController::IsFacebookInitialized() { return Social().IsInitialized(); }

void PluginController::PushRemoteTokenCheck() { TW_STAND_IN("PluginController.PushRemoteTokenCheck"); }
