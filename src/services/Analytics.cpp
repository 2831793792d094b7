#include "services/Analytics.h"

#include "core/StandInCalls.h"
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
