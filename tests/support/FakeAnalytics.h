#pragma once
// Every analytics event as the game logs it, unfiltered and at the moment of the call (before the
// hub hands it to the service loggers in a later frame), with the user properties and the user id
// the hub passes on; where the test reads them. What each service receives is tested with the
// loggers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ResetList.h"
#include "services/Analytics.h"

namespace tw::test {

class FakeAnalytics {
public:
    struct Event {
        std::string name;
        platform::AnalyticsParams parameters;
    };
    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    std::string userId;

    // A fresh recorder on the hub, until the next reset.
    static FakeAnalytics& Install() {
        if (current()) current()->Unsubscribe();
        current() = std::make_unique<FakeAnalytics>();
        engine::ResetList::Add("tw::test::FakeAnalytics", [] {
            if (current()) current()->Unsubscribe();
            current().reset();
        });
        FakeAnalytics& fake = *current();
        Analytics::OnEventLogged.Add({&fake, &FakeAnalytics::LogEvent});
        Analytics::OnUserPropertyChangeCall.Add({&fake, &FakeAnalytics::SetUserProperty});
        Analytics::OnPlayfabIDSet.Add({&fake, &FakeAnalytics::SetUserId});
        return fake;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }

    void SetUserId(const std::string& id) { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) { properties[name] = value; }
    void LogEvent(const std::string& name, const platform::AnalyticsParams& parameters) {
        events.push_back({name, parameters});
    }

private:
    static std::unique_ptr<FakeAnalytics>& current() {
        static std::unique_ptr<FakeAnalytics> fake;
        return fake;
    }
    void Unsubscribe() {
        Analytics::OnEventLogged.Remove({this, &FakeAnalytics::LogEvent});
        Analytics::OnUserPropertyChangeCall.Remove({this, &FakeAnalytics::SetUserProperty});
        Analytics::OnPlayfabIDSet.Remove({this, &FakeAnalytics::SetUserId});
    }
};

} // namespace tw::test
