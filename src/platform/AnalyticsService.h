#pragma once
// The three analytics services the game reports to, one interface each so that each has its own
// slot: the product-analytics service, the mobile-analytics service and the social network's app
// events. The offline services drop everything.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

using AnalyticsValue = std::variant<std::string, int32_t, int64_t, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& parameters) = 0;
};

class ProductAnalytics : public AnalyticsService {
public:
    static ProductAnalytics& Offline();
};

class MobileAnalytics : public AnalyticsService {
public:
    // The screen the player is on; by default an event "screen_view" with both names.
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);
    static MobileAnalytics& Offline();
};

class SocialAppEvents : public AnalyticsService {
public:
    // An app event with the amount the network sums over its events; by default an event with
    // the amount as "_valueToSum".
    virtual void LogAppEvent(const std::string& name, float valueToSum, const AnalyticsParams& parameters);
    // A purchase (currency empty when unknown); by default an event "fb_mobile_purchase" with
    // "_amount" and "_currency".
    virtual void LogPurchase(float amount, const std::string& currency, const AnalyticsParams& parameters);
    // The device's push token as the network's push registration id; by default a user property
    // "push_registration_id".
    virtual void SetPushRegistrationId(const std::string& token);
    static SocialAppEvents& Offline();
};

} // namespace platform
