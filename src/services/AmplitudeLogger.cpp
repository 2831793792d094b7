/*
 * Forwards whitelisted events and non-empty player ids to the analytics service, and drops both
 * until _Init has switched logging on.
 */
#include "services/AmplitudeLogger.h"

#include <algorithm>

#include "platform/Service.h"

namespace {
platform::ProductAnalytics& Sdk() { return platform::Service<platform::ProductAnalytics>::Get(); }
} // namespace

void AmplitudeLogger::_Init() {
    PlatformLoggerBaseObject::_Init();
    m_platformType = AnalyticsPlatform::Amplitude;
    loggingOn_ = true;
}

void AmplitudeLogger::SetupPlayerId(const std::string& playerId) {
    if (loggingOn_ && !playerId.empty()) Sdk().SetUserId(playerId);
}

void AmplitudeLogger::LogEvent(const std::string& name, const AnalyticsParams& parameters) {
    // The list is read at the first event, not in _Init; if it comes back empty, the next event
    // reads it again.
    if (AmplitudeEvents.empty() || ReInitEventWhitelist) {
        AmplitudeEvents = Analytics::ListAmplitudeEvents();
        ReInitEventWhitelist = false;
    }
    if (!loggingOn_ || std::find(AmplitudeEvents.begin(), AmplitudeEvents.end(), name) == AmplitudeEvents.end()) return;
    Sdk().LogEvent(name, parameters);
}
