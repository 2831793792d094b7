#pragma once
// Local notifications on this machine: the schedule is kept in memory and written, with what has
// fired, to "<data folder>/notifications.json" after every change (once at the end of a hold),
// where a player or maintainer can read the list; a call that changes nothing writes nothing. A notification fires (moves to the shown list, and the log) when the clock
// has passed its time and the list is next asked for or changed. Main thread.
#include <memory>
#include <string>

#include "platform/NotificationService.h"

namespace platform {

std::unique_ptr<NotificationService> LocalNotifications(const std::string& dataFolder);

} // namespace platform
