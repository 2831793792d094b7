#pragma once
// The picks-per-second ad boost: a stock of seconds (GameData::boostSecondsRemaining) that
// rewarded videos fill and a one-second countdown ("BoostController", game-scaled) empties. The
// stat change itself is the status effect AdViewPPSBoost that follows the stock (for subscribers
// AdViewPPSBoostElite, without end). Hidden until a second biome or a prestige. The badge's state
// is kept here for the HUD to draw. Main thread only.
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "store/AdsController.h"

class BoostController {
public:
    static constexpr float TimerInterval = 1.0f;
    static inline const std::string timerName = "BoostController";
    static inline const std::string clickBlockSource = "PPSAd";

    static inline bool BoostEnabled = false;  // the countdown runs
    // What the badge shows.
    static inline bool BoostImageRootShown = false;
    static inline bool ShineShown = true;
    static inline int32_t BadgeLevel = 0;
    static inline std::string BoostMultiplierText = "x0";

    static int32_t CurrentBoostLevel();
    static bool CanBoostFurther();
    // Charges the whole seconds since lastResume against the stock.
    static void UpdateTimerFromResume(engine::DateTime lastResume);

    // The main scene's badge: the countdown and the refreshes after a load, a subscriber change
    // and a biome change.
    static void SetUp();
    static void fullRefresh();
    static void RefreshBoostController() { fullRefresh(); }
    static void CheckForDisabled();
    static void OnTick();

    // The video flow behind the popup's confirm button.
    static void OnShowAd();
    static void OnAdSuccess(AdsController::AdPlacements placement);
    static void AdCleanup();
    static void KillClickBlock();
    static void AdPPSBoostReward();

    static void ResetForTests();
};
