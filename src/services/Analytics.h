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
#include "services/AnalyticsEvent.h"

using AnalyticsValue = platform::AnalyticsValue;
using AnalyticsParams = platform::AnalyticsParams;

namespace platform {
struct BackendError;
}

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
