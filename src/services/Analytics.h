#pragma once
// The analytics hub: the one call by which every feature reports an event. It talks to no service
// itself: each event is handed to the main thread and raised there, in a later frame and in the
// order logged, to the service loggers that subscribed (product analytics, the social network's
// app events, mobile analytics; see PlatformLoggerBase.h). LogEvent may be called from any
// thread and never fails towards the caller; a caller's parameters are copied at the call.
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "platform/AnalyticsService.h"

using AnalyticsValue = platform::AnalyticsValue;
using AnalyticsParams = platform::AnalyticsParams;

namespace platform {
struct BackendError;
}

class AnalyticsEvent {
public:
    static inline const std::string AppOpen = "AppOpen";
    static inline const std::string FirstMinutes = "FirstMinutes";
    static inline const std::string MissionCompleted = "MissionCompleted";
    static inline const std::string ResetGame = "ResetGame";
    static inline const std::string Error = "Error";
    static inline const std::string ShareInit = "ShareInit";
    static inline const std::string Rated = "Rated";
    static inline const std::string ScreenEvent = "ScreenEvent";
    static inline const std::string VersionPopup = "VersionPopup";
    static inline const std::string EarnedCurrencyEvent = "EarnedCurrencyEvent";
    static inline const std::string SpendCurrencyEvent = "SpendCurrencyEvent";
    static inline const std::string AchievementUnlocked = "AchievementUnlocked";
    static inline const std::string AchievementUIOpen = "AchievementUIOpen";
    static inline const std::string LeaderboardUIOpen = "LeaderboardUIOpen";
    static inline const std::string PurchaseEvent = "PurchaseEvent";
    static inline const std::string PurchaseInit = "PurchaseInit";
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
    static inline const std::string BiomeEvent = "BiomeEvent";
    static inline const std::string HashError = "HashError";
    static inline const std::string BVXCodeEvent = "BVXCodeEvent";
    static inline const std::string CTAEvent = "CTAEvent";
    static inline const std::string FTE_FirstClick = "FTE_FirstClick";
    static inline const std::string FTE_BossSummoned = "FTE_BossSummoned";
    static inline const std::string FTE_FirstBlock = "FTE_FirstBlock";
    static inline const std::string FTE_TrueSwing = "FTE_TrueSwing";
    static inline const std::string FTE_DirtCollected = "FTE_DirtCollected";
    static inline const std::string FTE_BuyBoots = "FTE_BuyBoots";
    static inline const std::string FTE_PickaxeUpgrade = "FTE_PickaxeUpgrade";
    static inline const std::string MobEvent = "MobEvent";
};

class Analytics {
public:
    using LogHandler = engine::Event<const std::string&, const AnalyticsParams&>;
    // Raised on the main thread, in a later frame, once per logged event.
    static inline LogHandler OnLogCall{};
    // Raised at once on the calling thread.
    static inline engine::Event<const std::string&, const std::string&> OnUserPropertyChangeCall{};
    static inline engine::Event<const std::string&> OnPlayfabIDSet{};
    // Every event as it is logged, on the calling thread, before the hand-over: for whoever
    // watches the whole stream unfiltered (the developer log, the tests' recorder). The services
    // hear OnLogCall.
    static inline LogHandler OnEventLogged{};

    // Creates the three service loggers once, in the order their services hear each event:
    // product analytics, the social network, mobile analytics.
    static void Init();
    static bool IsInitialised();

    // An empty dictionary stands for "no parameters".
    static void LogEvent(const std::string& eventName, const AnalyticsParams& parameters);
    // "content" = contentId and, when not empty, "type" = contentType.
    static void LogEvent(const std::string& eventName, const std::string& contentId, const std::string& contentType);
    static void UpdateUserProperty(const std::string& name, const std::string& value);
    // A failed backend call: "Error" with "content" "PlayFabError", "type" the caller's origin,
    // "error" the error's name (its code when it has none), its "message" and the HTTP "status"
    // that goes with the code.
    static void LogPFError(const std::string& origin, const platform::BackendError& error);
    // The backend's player id becomes the services' user id (an empty one reaches nobody).
    static void PlayFabIDSet(const std::string& playerId);

    // Key events are remembered as the last key event; a first purchase reports both.
    static bool IsKeyEvent(const std::string& eventName);
    // The events the product-analytics service receives.
    static const std::vector<std::string>& ListAmplitudeEvents();
    static std::string LastEventLogged();
    static std::string LastKeyEventLogged();

    static void ResetForTests();
};
