#pragma once
// Local notifications. Until the notification service exists, clearing and publishing are only
// noted.
#include "engine/Routine.h"

class Notifications {
public:
    // A routine: clears the shown notifications and cancels the scheduled ones.
    static engine::Routine ClearLocalNotifications();
    static void PublishLocalNotifications();
};
