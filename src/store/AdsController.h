#pragma once
// Rewarded videos by placement. A feature subscribes its handlers to the events (removing them
// first, so each is on once), asks for a video for its placement and grants its own reward when
// AdCompletedEvent carries its placement; every completion reaches every subscriber, and a feature
// must not drop its completion handler when the video closes: the reward may come after the close.
// The network's answers reach this class through the scene's IronSourceObjectScript, which pairs
// the reward with the close. Each completion counts one AdViews and logs "AdEvent". Main thread
// only.
#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "engine/Enum.h"

#define TW_AD_PLACEMENTS_MEMBERS(X) \
    X(None, 0)                      \
    X(FreePicks, 1)                 \
    X(EggPlacement, 2)              \
    X(EarlyOpenChest, 3)            \
    X(ChestIncreaser, 4)            \
    X(FurnaceBoost, 5)              \
    X(ExtraDiscoverySpin, 6)        \
    X(SnomonExtra, 7)               \
    X(PPSBoost, 8)                  \
    X(RunicMachine, 9)              \
    X(IdleReward, 10)               \
    X(BossRushTimer, 11)            \
    X(BossRushContinue, 12)         \
    X(ResetTeam, 13)                \
    X(DoubleCoinLucky, 14)

class AdsController {
public:
    TW_NESTED_ENUM(AdPlacements, int32_t, TW_AD_PLACEMENTS_MEMBERS)

    // Raised when the network both paid and closed a video, once per video, before or after
    // AdClosedEvent as the network's answers came.
    static inline engine::Event<AdPlacements> AdCompletedEvent{};
    // Raised once whenever a video closes, rewarded or not.
    static inline engine::Event<> AdClosedEvent{};
    // Raised when no video could be shown, after the error popup.
    static inline engine::Event<> AdFailedEvent{};
    static inline engine::Event<> AdOpenedEvent{};

    // A video was asked for and no completion has come since; the placement last asked for.
    static inline bool PendingAdShowing = false;
    static inline AdPlacements PendingAdPlacement = AdPlacements::None;
    // Who asked for the pending video, when it said.
    static inline const void* PendingAdRequester = nullptr;

    // Puts a feature's three handlers on the video events, each once (an earlier copy is removed
    // first); with on false it only takes them off.
    static void Listen(bool on, const engine::Delegate<void(AdPlacements)>& completed, const engine::Action& closed,
                       const engine::Action& failed);
    // The placement's name at the video network ("none" for None).
    static std::string AdPlacementString(AdPlacements placement);
    // A real placement (1..14) and the network has a video.
    static bool IsAdReady(AdPlacements placement);
    // Shows a video for the placement; when none can be shown, the error popup and AdFailedEvent.
    static void ShowAdForPlacement(AdPlacements placement, const void* requester = nullptr);
    // While AdCompletedEvent is raised: the requester of the video it pays (null when the request
    // named none, or the completion is not of the pending request). Null at any other time.
    static const void* CompletedRequester() { return completedRequester_; }
    // The network paid a video of that placement name; an unknown name pays the pending
    // placement, and without one the reward is dropped.
    static void AdCompleteSuccess(const std::string& placementName);
    // The error popup (by the network's reachability), then AdFailedEvent.
    static void AdFailedEventOccured();
    static void AdOpenedEventOccurred();
    static void AdClosedEventOccured();

    static void ResetForTests();

private:
    static inline const void* completedRequester_ = nullptr;
    static void ClearPending();
};
