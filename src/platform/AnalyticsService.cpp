#include "platform/AnalyticsService.h"

namespace platform {

namespace {
// Overriding the three basic methods is enough to silence the inherited defaults as well, since
// those pass through them.
template <class Interface>
class Dropping final : public Interface {
public:
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const AnalyticsParams&) override {}
};
} // namespace

void MobileAnalytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void SocialAppEvents::LogAppEvent(const std::string& name, float valueToSum, const AnalyticsParams& parameters) {
    AnalyticsParams withSum = parameters;
    // Written into a copy, replacing any entry the caller had under this key. AnalyticsValue holds
    // no float, hence the widening to double.
    withSum["_valueToSum"] = static_cast<double>(valueToSum);
    LogEvent(name, withSum);
}

void SocialAppEvents::LogPurchase(float amount, const std::string& currency, const AnalyticsParams& parameters) {
    AnalyticsParams withAmount = parameters;
    withAmount["_amount"] = static_cast<double>(amount);
    withAmount["_currency"] = currency;
    LogEvent("fb_mobile_purchase", withAmount);
}

void SocialAppEvents::SetPushRegistrationId(const std::string& token) { SetUserProperty("push_registration_id", token); }

// One shared instance, created on the first call and never owned by the caller.
ProductAnalytics& ProductAnalytics::Offline() {
    static Dropping<ProductAnalytics> offline;
    return offline;
}

MobileAnalytics& MobileAnalytics::Offline() {
    static Dropping<MobileAnalytics> offline;
    return offline;
}

SocialAppEvents& SocialAppEvents::Offline() {
    static Dropping<SocialAppEvents> offline;
    return offline;
}

} // namespace platform
