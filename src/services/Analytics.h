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

class AnalyticsEvent {
public:
    static inline const std::string FirstMinutes = "FirstMinutes";
};

class Analytics {
public:
    static void Init();
    static bool IsInitialised() { return initialised_; }
    static void LogEvent(const std::string& eventName, const AnalyticsParams& parameters);
    static void UpdateUserProperty(const std::string& name, const std::string& value);

    static void ResetForTests() { initialised_ = false; }

private:
    static inline bool initialised_ = false;
};
