#pragma once
// Rewarded videos by placement. A feature subscribes its handlers to the three events (removing
// them first, so each is on once), asks for a video for its placement and grants its own reward
// when AdCompletedEvent carries its placement; every completion reaches every subscriber. A
// stand-in for the rest of its subsystem still: the pending placement, the pairing of the
// network's reward and close, the "AdEvent" analytics and the AdViews record are not built; the
// installed video network (platform::RewardedAds) answers directly. Main thread only.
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

    // Raised when a video was watched to its reward (then AdClosedEvent follows).
    static inline engine::Event<AdPlacements> AdCompletedEvent{};
    // Raised whenever the video closes, rewarded or not.
    static inline engine::Event<> AdClosedEvent{};
    // Raised when no video could be shown, after the error popup.
    static inline engine::Event<> AdFailedEvent{};

    // The placement's name at the video network ("none" for None).
    static std::string AdPlacementString(AdPlacements placement);
    // A real placement (1..14) and the network has a video.
    static bool IsAdReady(AdPlacements placement);
    // Shows a video for the placement; when none can be shown, the error popup and AdFailedEvent.
    static void ShowAdForPlacement(AdPlacements placement);
    // The error popup (by the network's reachability), then AdFailedEvent.
    static void AdFailedEventOccured();

    static void ResetForTests();
};
