#include "services/PluginController.h"

#include "backend/PFAuthController.h"
#include "core/GameLogic.h"
#include "core/StandInCalls.h"
#include "items/RunicDust.h"
#include "platform/Backend.h"
#include "platform/PushMessaging.h"
#include "platform/Reachability.h"
#include "platform/RewardedAds.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "progression/RecordsController.h"
#include "services/FBAppEventLogger.h"
#include "state/GameBalance.h"
#include "ui/UISimplePopup.h"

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

bool PluginController::IsOfferwallEnabled() {
    return RecordsController::GetDoubleRecord(Record::LifetimeBlocks) >= 100.0 && isOfferwallEligible &&
           GameBalance::gameBalance->offerwallOverride &&
           platform::Service<platform::RewardedAds>::Get().IsOfferwallAvailable();
}

void PluginController::ShowOfferwall() {
    if (!platform::Service<platform::Reachability>::Get().IsReachable()) {
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/OFFERWALL_ERROR_OPEN", true);
        return;
    }
    if (!IsOfferwallEnabled()) return;
    TW_STAND_IN("PluginController.ShowOfferwall");
    platform::Service<platform::RewardedAds>::Get().ShowOfferwall(
        {.onCredited = [](int32_t credits) {
             if (credits >= 1) RunicDust::Award(credits, RunicDust::RunicRewardOrigins::Offerwall);
         },
         .onClosed = nullptr,
         .onFailed = nullptr});
}
