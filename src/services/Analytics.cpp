#include "services/Analytics.h"

#include "core/StandInCalls.h"
#include "platform/Backend.h"
#include "platform/service/BackendProtocol.h"
#include "platform/Service.h"

namespace {

template <class Fn>
void EachService(const Fn& fn) {
    fn(platform::Service<platform::ProductAnalytics>::Get());
    fn(platform::Service<platform::MobileAnalytics>::Get());
    fn(platform::Service<platform::SocialAppEvents>::Get());
}

} // namespace

void Analytics::Init() {
    if (initialised_) return;
    initialised_ = true;
    TW_STAND_IN("Analytics.Init");
}

void Analytics::LogEvent(const std::string& eventName, const AnalyticsParams& parameters) {
    Init();
    EachService([&](platform::AnalyticsService& s) { s.LogEvent(eventName, parameters); });
}

void Analytics::UpdateUserProperty(const std::string& name, const std::string& value) {
    EachService([&](platform::AnalyticsService& s) { s.SetUserProperty(name, value); });
}

void Analytics::LogPFError(const std::string& origin, const platform::BackendError& error) {
    const auto* known = platform::service::BackendError::Find(error.code);
    LogEvent(AnalyticsEvent::Error, {{"content", std::string("PlayFabError")},
                                     {"type", origin},
                                     {"error", known ? std::string(known->name) : std::to_string(error.code)},
                                     {"message", error.message},
                                     {"status", known ? known->httpStatus : 0}});
}

void Analytics::PlayFabIDSet(const std::string& playerId) {
    if (playerId.empty()) return;
    EachService([&](platform::AnalyticsService& s) { s.SetUserId(playerId); });
}
