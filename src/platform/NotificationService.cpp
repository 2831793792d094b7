/*
 * Supplies a notification service that drops what it is asked to schedule and lists nothing, so
 * callers need no null check. A Hold on it changes nothing either.
 */
#include "platform/NotificationService.h"

namespace platform {

namespace {
class NoNotifications final : public NotificationService {
public:
    void Schedule(int32_t, const std::string&, const std::string&, int64_t) override {}
    void Cancel(int32_t) override {}
    void CancelAll() override {}
    void ClearShown() override {}
    std::vector<Notification> Pending() override { return {}; }
    std::vector<Notification> Shown() override { return {}; }
};
} // namespace

NotificationService& NotificationService::Offline() {
    static NoNotifications offline;
    return offline;
}

} // namespace platform
