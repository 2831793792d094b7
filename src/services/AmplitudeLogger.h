#pragma once
// The product-analytics logger: only the events of its whitelist (the first minutes, the game
// reset, the tutorial steps and the account link) reach its service, with their parameters as
// they were logged.
#include <string>
#include <vector>

#include "services/PlatformLoggerBase.h"

class AmplitudeLogger : public PlatformLoggerBase<AmplitudeLogger> {
public:
    // The service's key; the local service needs none, a hosted one reads it from here.
    static constexpr const char* kDefaultApiKey = "7e9d04b1c6f82a5e3d7b90c4e1f6a28d";
    // Set when the event lists change, so that the whitelist is read again at the next event.
    static inline bool ReInitEventWhitelist = false;

    void _Init() override;
    void LogEvent(const std::string& name, const AnalyticsParams& parameters) override;
    void SetupPlayerId(const std::string& playerId) override;

    std::vector<std::string> AmplitudeEvents;

private:
    bool loggingOn_ = false;
};
