#pragma once
// The operating system's local notifications: scheduled by id with a title, a body and a delay,
// cancelled by id or all at once, and cleared from the notification area once shown. The offline
// service (none installed) schedules nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace platform {

class NotificationService {
public:
    struct Notification {
        int32_t id = 0;
        std::string title;
        std::string body;
        engine::DateTime fireAt;  // UTC
    };

    virtual ~NotificationService() = default;
    // A later schedule under the same id replaces the earlier one.
    virtual void Schedule(int32_t id, const std::string& title, const std::string& body, int64_t delaySeconds) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // Removes the game's notifications that were shown from the notification area.
    virtual void ClearShown() = 0;
    // The notifications waiting to fire, earliest first.
    virtual std::vector<Notification> Pending() = 0;
    // The notifications that fired and are still in the notification area, in the order they fired.
    virtual std::vector<Notification> Shown() = 0;

    static NotificationService& Offline();

    // Changes made while a hold lasts reach the device's list together when the outermost hold
    // ends, as one update instead of one per change (a pause schedules a whole pool at once).
    class Hold {
    public:
        explicit Hold(NotificationService& service) : service_(service) { service_.HoldChanges(true); }
        ~Hold() { service_.HoldChanges(false); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        NotificationService& service_;
    };

protected:
    // true when a hold begins, false when it ends; holds may nest.
    virtual void HoldChanges(bool) {}
};

} // namespace platform
