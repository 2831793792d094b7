#pragma once
// The picks-per-second ad boost: a stock of seconds (GameData::boostSecondsRemaining) that
// rewarded videos fill and a one-second countdown ("BoostController", game-scaled) empties. The
// stat change itself is the status effect AdViewPPSBoost that follows the stock (for subscribers
// AdViewPPSBoostElite, without end). Hidden until a second biome or a prestige. The badge's state
// is kept here for the HUD to draw. Main thread only.
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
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
    // The badge's pictures by boost level, entry 0 for no boost.
    static constexpr int32_t kLevelSprites = 6;
    static inline const std::string kSpriteFolder = "UI/Boost/";
    // Raised after the badge's state above changed, and when a video's reward arrived (the pop).
    static inline engine::Event<> BadgeChanged;
    static inline engine::Event<> RewardArrived;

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
    // None for a negative level; past the last picture, the last.
    static std::string GetSpriteForBoostLevel(int32_t level);

    // The badge's press: the popup, or the network error popup while offline.
    static void OnBoostClick();

    // The video flow behind the popup's confirm button.
    static void OnShowAd();
    static void OnAdSuccess(AdsController::AdPlacements placement);
    static void AdCleanup();
    static void KillClickBlock();
    static void AdPPSBoostReward();

    static void ResetForTests();
};
