#pragma once
// Local notifications. A stand-in: clearing removes the shown notifications and cancels every
// scheduled one at the installed notification service; publishing (the notifications that bring
// the player back) is not built yet and only noted.
#include "engine/Routine.h"

class Notifications {
public:
    // A routine: clears the shown notifications and cancels the scheduled ones.
    static engine::Routine ClearLocalNotifications();
    static void PublishLocalNotifications();
};
