#pragma once
// The product-analytics service for tests: keeps every event and user property it is told, where
// the test reads them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"
#include "platform/Service.h"

namespace tw::test {

class FakeAnalytics : public platform::ProductAnalytics {
public:
    struct Event {
        std::string name;
        platform::AnalyticsParams parameters;
    };
    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    std::string userId;

    // A fresh fake in the product-analytics slot, until the next reset.
    static FakeAnalytics& Install() {
        return platform::Service<platform::ProductAnalytics>::Install(std::make_unique<FakeAnalytics>());
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }

    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void LogEvent(const std::string& name, const platform::AnalyticsParams& parameters) override {
        events.push_back({name, parameters});
    }
};

} // namespace tw::test
