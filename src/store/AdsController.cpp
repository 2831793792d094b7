/*
 * Carries a feature's request to the video network and brings the answer back as events.
 * ShowAdForPlacement notes the pending request; AdCompleteSuccess uses it to replace a placement
 * name it does not know and to tell subscribers whose video was paid. The pending fields hold one
 * request, so a later one overwrites them. Neither a close nor a failure clears them, which lets a
 * reward that follows the close still find its requester.
 */
#include "store/AdsController.h"

#include <array>

#include "platform/Reachability.h"
#include "platform/RewardedAds.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "store/IronSourceObjectScript.h"
#include "ui/UISimplePopup.h"

namespace {

using P = AdsController::AdPlacements;

// The names the video network knows the placements by, in placement order.
constexpr std::array<const char*, 15> kPlacementNames{
    "none",          "FreePicks",   "EggOpening", "EarlyOpenChest", "ChestIncrease",
    "FurnaceBoost",  "DiscoverySpin", "SnomonExtra", "PPSBoost",    "RunicMachine",
    "IdleReward",    "BossRushTimer", "BossRushContinue", "ResetTeam", "LuckyDoubleQuestGoldCoins"};
// Checks the number of names only. Their order must follow the enumeration by hand, since both
// lookups use the array index as the placement number.
static_assert(kPlacementNames.size() == engine::EnumCount<P>());

const std::string kAdEvent = "AdEvent";

} // namespace

// Removal works by comparing delegates, so a caller may pass freshly built ones as long as they
// name the same object and method.
void AdsController::Listen(bool on, const engine::Delegate<void(AdPlacements)>& completed, const engine::Action& closed,
                           const engine::Action& failed) {
    AdCompletedEvent.Remove(completed);
    AdClosedEvent.Remove(closed);
    AdFailedEvent.Remove(failed);
    if (!on) return;
    AdCompletedEvent.Add(completed);
    AdClosedEvent.Add(closed);
    AdFailedEvent.Add(failed);
}

std::string AdsController::AdPlacementString(AdPlacements placement) {
    // A negative number becomes a huge size_t here, so the single upper-bound test below sends it
    // to "none" too.
    const auto i = static_cast<size_t>(engine::EnumToInt(placement));
    return i < kPlacementNames.size() ? kPlacementNames[i] : kPlacementNames[0];
}

bool AdsController::IsAdReady(AdPlacements placement) {
    const int32_t v = engine::EnumToInt(placement);
    // 0 is None and 14 is the last placement; a new placement needs this bound raised as well as a
    // name in the table.
    if (v < 1 || v > 14) return false;
    // The network is asked whether it has a video at all, not for this placement.
    return platform::Service<platform::RewardedAds>::Get().IsVideoAvailable(AdPlacementString(placement));
}

void AdsController::ShowAdForPlacement(AdPlacements placement, const void* requester) {
    if (!IsAdReady(placement)) {
        // A refused request leaves the pending fields as they were. Callers hear the failure
        // before this method returns, so they must already be subscribed.
        AdFailedEventOccured();
        return;
    }
    // Noted before the network is called, so that an answer arriving inside that call finds its
    // request.
    PendingAdShowing = true;
    PendingAdPlacement = placement;
    PendingAdRequester = requester;
    // Logged before the network is asked: a network that answers at once would otherwise log the
    // completion ahead of the request.
    Analytics::LogEvent(kAdEvent, {{"content", std::string("AdInit")}, {"type", std::string(engine::EnumName(placement))}});
    IronSourceObjectScript::ShowRewardedVideo(AdPlacementString(placement));
}

void AdsController::AdCompleteSuccess(const std::string& placementName) {
    AdPlacements placement = AdPlacements::None;
    // Starts at 1 so that "none" counts as an unknown name. "EggOpening" sits at index 2 and gives
    // EggPlacement; an unmatched name falls through to the pending placement.
    for (size_t i = 1; i < kPlacementNames.size(); ++i)
        if (placementName == kPlacementNames[i]) placement = static_cast<AdPlacements>(i);
    if (placement == AdPlacements::None) {
        if (!PendingAdShowing || PendingAdPlacement == AdPlacements::None) {
            ClearPending();
            return;
        }
        placement = PendingAdPlacement;
    }
    // The requester is named only for the video it asked for.
    completedRequester_ = PendingAdShowing && placement == PendingAdPlacement ? PendingAdRequester : nullptr;
    // If FreePicks is pending and the network pays "PPSBoost", handlers receive PPSBoost with a
    // null requester, so a helper that checks the requester ignores it.
    AdCompletedEvent.Invoke(placement);
    completedRequester_ = nullptr;
    RecordsController::IncrementRecord(Record::AdViews);
    Analytics::LogEvent(kAdEvent, {{"content", std::string("AdComplete")},
                                    {"type", std::string(engine::EnumName(placement))},
                                    {"extra", std::string()}});
    ClearPending();
}

void AdsController::AdOpenedEventOccurred() { AdOpenedEvent.Invoke(); }

void AdsController::AdClosedEventOccured() { AdClosedEvent.Invoke(); }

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
    AdOpenedEvent.Clear();
    ClearPending();
}

void AdsController::ClearPending() {
    PendingAdShowing = false;
    PendingAdPlacement = AdPlacements::None;
    PendingAdRequester = nullptr;
}
