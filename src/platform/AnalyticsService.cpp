#include "platform/AnalyticsService.h"

namespace platform {

namespace {
template <class Interface>
class Dropping final : public Interface {
public:
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const AnalyticsParams&) override {}
};
} // namespace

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
