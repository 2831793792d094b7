#include "store/AdsController.h"

#include <array>

#include "core/StandInCalls.h"
#include "platform/Reachability.h"
#include "platform/RewardedAds.h"
#include "platform/Service.h"
#include "ui/UISimplePopup.h"

namespace {

using P = AdsController::AdPlacements;

// The names the video network knows the placements by, in placement order.
constexpr std::array<const char*, 15> kPlacementNames{
    "none",          "FreePicks",   "EggOpening", "EarlyOpenChest", "ChestIncrease",
    "FurnaceBoost",  "DiscoverySpin", "SnomonExtra", "PPSBoost",    "RunicMachine",
    "IdleReward",    "BossRushTimer", "BossRushContinue", "ResetTeam", "LuckyDoubleQuestGoldCoins"};
static_assert(kPlacementNames.size() == engine::EnumCount<P>());

} // namespace

std::string AdsController::AdPlacementString(AdPlacements placement) {
    const auto i = static_cast<size_t>(engine::EnumToInt(placement));
    return i < kPlacementNames.size() ? kPlacementNames[i] : kPlacementNames[0];
}

bool AdsController::IsAdReady(AdPlacements placement) {
    const int32_t v = engine::EnumToInt(placement);
    if (v < 1 || v > 14) return false;
    // The network is asked whether it has a video at all, not for this placement.
    return platform::Service<platform::RewardedAds>::Get().IsVideoAvailable(AdPlacementString(placement));
}

void AdsController::ShowAdForPlacement(AdPlacements placement) {
    TW_STAND_IN("AdsController.ShowAdForPlacement", std::string(engine::EnumName(placement)));
    if (!IsAdReady(placement)) {
        AdFailedEventOccured();
        return;
    }
    platform::Service<platform::RewardedAds>::Get().ShowRewardedVideo(
        AdPlacementString(placement),
        {.onRewarded = [placement] { AdCompletedEvent.Invoke(placement); },
         .onClosed = [] { AdClosedEvent.Invoke(); },
         .onFailed = [](const std::string&) { AdFailedEventOccured(); }});
}

void AdsController::AdFailedEventOccured() {
    if (!platform::Service<platform::Reachability>::Get().IsReachable())
        UISimplePopup::CreatePopup("UI_POPUP/ERROR_NET_TITLE", "UI_POPUP/ERROR_NET_BODY", true);
    else
        UISimplePopup::CreatePopup("UI_POPUP/AD_ERROR_TITLE", "UI_POPUP/AD_ERROR_UNABLE_TO_FETCH", true);
    AdFailedEvent.Invoke();
}

void AdsController::ResetForTests() {
    AdCompletedEvent.Clear();
    AdClosedEvent.Clear();
    AdFailedEvent.Clear();
}
