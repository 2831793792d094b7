#pragma once
// The mobile-analytics logger: events and parameters go under the service's predefined names
// where it has one; a value whose text reads as a number goes as a number, any other as text,
// and empty ones are dropped. A "ScreenEvent" with its screen's name and class sets the current
// screen instead.
#include <map>
#include <string>

#include "services/PlatformLoggerBase.h"

class FirebaseLogger : public PlatformLoggerBase<FirebaseLogger> {
public:
    static const std::map<std::string, std::string>& FirebaseEventMapping();
    static const std::map<std::string, std::string>& FirebaseParameterMapping();

    void _Init() override;
    void LogEvent(const std::string& name, const AnalyticsParams& parameters) override;
    void UpdateUserProperty(const std::string& name, const std::string& value) override;
    void SetupPlayerId(const std::string& playerId) override;
};
