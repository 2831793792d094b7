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
    static MobileAnalytics& Offline();
};

class SocialAppEvents : public AnalyticsService {
public:
    static SocialAppEvents& Offline();
};

} // namespace platform
