#include "services/PluginController.h"

#include "core/StandInCalls.h"
#include "items/RunicDust.h"
#include "platform/Reachability.h"
#include "platform/RewardedAds.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "ui/UISimplePopup.h"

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

void PluginController::FacebookLogout() { Social().Logout(); }

void PluginController::PushRemoteTokenCheck() { TW_STAND_IN("PluginController.PushRemoteTokenCheck"); }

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
