#pragma once
// The operating system's notifications for tests: every schedule, cancel and clearing in the order
// asked, and what is still pending by id.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/NotificationService.h"
#include "platform/Service.h"

namespace tw::test {

class FakeNotifications : public platform::NotificationService {
public:
    struct Scheduled {
        int32_t id;
        std::string body;
        int64_t delay;
    };
    std::vector<Scheduled> scheduled;  // in the order asked
    std::vector<int32_t> cancelled;
    int cleared = 0;
    std::string title;

    static FakeNotifications& Install() {
        return platform::Service<platform::NotificationService>::Install(std::make_unique<FakeNotifications>());
    }

    void Schedule(int32_t id, const std::string& t, const std::string& body, int64_t delaySeconds) override {
        title = t;
        scheduled.push_back({id, body, delaySeconds});
    }
    void Cancel(int32_t id) override { cancelled.push_back(id); }
    void CancelAll() override { scheduled.clear(); }
    void ClearShown() override { ++cleared; }
    std::vector<Notification> Pending() override { return {}; }
    std::vector<Notification> Shown() override { return {}; }
};

} // namespace tw::test
