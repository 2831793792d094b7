#pragma once
// The analytics fan-out. Until the analytics services exist, events and user properties are kept
// in memory (the last ones only), where the game's own checks can read them.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::string, int32_t, int64_t, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class AnalyticsEvent {
public:
    static inline const std::string FirstMinutes = "FirstMinutes";
};

class Analytics {
public:
    struct LoggedEvent {
        std::string name;
        AnalyticsParams parameters;
    };

    static void Init();
    static bool IsInitialised() { return initialised_; }
    // Never fails towards the caller.
    static void LogEvent(const std::string& eventName, const AnalyticsParams& parameters);
    static void UpdateUserProperty(const std::string& name, const std::string& value);

    static const std::vector<LoggedEvent>& LoggedEvents() { return logged_; }
    static const std::map<std::string, std::string>& UserProperties() { return properties_; }
    static void ResetForTests();

private:
    static inline bool initialised_ = false;
    static inline std::vector<LoggedEvent> logged_{};
    static inline std::map<std::string, std::string> properties_{};
};
