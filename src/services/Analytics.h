#pragma once
// The analytics hub: the one call by which every feature reports an event. Not built yet (a
// stand-in): the hub's event families and the three loggers that filter and rename for their
// services are missing, so every event and user property goes unchanged to each of the three
// installed analytics services (product analytics, mobile analytics, the social network's app
// events). Never fails towards the caller.
#include <string>

#include "platform/AnalyticsService.h"

using AnalyticsValue = platform::AnalyticsValue;
using AnalyticsParams = platform::AnalyticsParams;

namespace platform {
struct BackendError;
}

class AnalyticsEvent {
public:
    static inline const std::string FirstMinutes = "FirstMinutes";
    static inline const std::string Error = "Error";
    static inline const std::string VersionPopup = "VersionPopup";
    static inline const std::string EarnedCurrencyEvent = "EarnedCurrencyEvent";
    static inline const std::string SpendCurrencyEvent = "SpendCurrencyEvent";
    static inline const std::string AchievementUnlocked = "AchievementUnlocked";
    static inline const std::string AchievementUIOpen = "AchievementUIOpen";
    static inline const std::string LeaderboardUIOpen = "LeaderboardUIOpen";
    static inline const std::string PurchaseEvent = "PurchaseEvent";
    static inline const std::string PurchaseSuccess = "PurchaseSuccess";
    static inline const std::string PurchaseConversion = "PurchaseConversion";
};

// The game's own events.
class TunnelwightAnalyticsEvent {
public:
    static inline const std::string SyncEvent = "SyncEvent";
    static inline const std::string SegmentEvent = "SegmentEvent";
    static inline const std::string PickaxeEvent = "PickaxeEvent";
    static inline const std::string PickaxePowerEvent = "PickaxePowerEvent";
    static inline const std::string ItemEvent = "ItemEvent";
    static inline const std::string ChestEvent = "ChestEvent";
    static inline const std::string PrestigeEvent = "PrestigeEvent";
    static inline const std::string BossEvent = "BossEvent";
    static inline const std::string FTE_BossSummoned = "FTE_BossSummoned";
    static inline const std::string MobEvent = "MobEvent";
};

class Analytics {
public:
    static void Init();
    static bool IsInitialised() { return initialised_; }
    static void LogEvent(const std::string& eventName, const AnalyticsParams& parameters);
    static void UpdateUserProperty(const std::string& name, const std::string& value);
    // A failed backend call: "Error" with "content" "PlayFabError", "type" the caller's origin,
    // "error" the error's name (its code when it has none), its "message" and the HTTP "status"
    // that goes with the code.
    static void LogPFError(const std::string& origin, const platform::BackendError& error);
    // The backend's player id becomes the services' user id (an empty one changes nothing).
    static void PlayFabIDSet(const std::string& playerId);

    static void ResetForTests() { initialised_ = false; }

private:
    static inline bool initialised_ = false;
};
