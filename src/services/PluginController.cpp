#include "services/PluginController.h"

#include "backend/PFAuthController.h"
#include "core/GameLogic.h"
#include "platform/Backend.h"
#include "platform/PushMessaging.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "services/FBAppEventLogger.h"
#include "store/IronSourceObjectScript.h"

namespace {
platform::SocialNetwork& Social() { return platform::Service<platform::SocialNetwork>::Get(); }
platform::PushMessaging& Push() { return platform::Service<platform::PushMessaging>::Get(); }
constexpr float kAppActivateDelaySeconds = 1.0f;
} // namespace

void PluginController::FacebookInit() { Social().Init(&PluginController::OnFBInitComplete); }

void PluginController::OnFBInitComplete() {
    if (GameLogic* root = GameLogic::Instance())
        root->StartCoroutineWithDelay(&FBAppEventLogger::FacebookAppActivate, kAppActivateDelaySeconds);
    else
        FBAppEventLogger::FacebookAppActivate();
}

bool PluginController::IsFacebookInitialized() { return Social().IsInitialized(); }

bool PluginController::IsFacebookLoggedIn() { return Social().IsLoggedIn(); }

void PluginController::FacebookLogout() { Social().Logout(); }

void PluginController::PushRemoteTokenCheck() {
    // Without its dependencies nothing is subscribed; the next check tries again.
    Push().CheckAndFixDependencies([](bool available) {
        if (!available) return;
        Push().SetTokenReceived(&PluginController::OnTokenReceived);
        Push().SetMessageReceived([](const std::string&) {});
    });
}

void PluginController::OnTokenReceived(const std::string& token) {
    RegisterForPlayfabPush(token, false);
    RegisterForFacebookPush(token);
}

void PluginController::RegisterForPlayfabPush(const std::string& token, bool retry) {
    if (token.empty()) return;
    if (PFAuthController::IsClientLoggedIn()) {
        // A failed registration is dropped: the SDK issues the token again later.
        platform::Service<platform::Backend>::Get().RegisterForAndroidPush(token, nullptr, nullptr);
        return;
    }
    if (!retry) PFAuthController::AuthRetryWithCallback([token] { RegisterForPlayfabPush(token, true); });
}

void PluginController::RegisterForFacebookPush(const std::string& token) {
    platform::Service<platform::SocialAppEvents>::Get().SetPushRegistrationId(token);
}

void PluginController::SetOfferwallEligibility(bool eligible) { IronSourceObjectScript::SetOfferwallEligibility(eligible); }

bool PluginController::IsOfferwallEnabled() { return IronSourceObjectScript::IsOfferwallEnabled(); }

void PluginController::ShowOfferwall() { IronSourceObjectScript::ShowOfferwall(); }
