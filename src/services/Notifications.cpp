#include "services/Notifications.h"

#include "core/StandInCalls.h"

engine::Routine Notifications::ClearLocalNotifications() {
    StandInCalls::Record("Notifications.ClearLocalNotifications");
    co_return;
}

void Notifications::PublishLocalNotifications() { StandInCalls::Record("Notifications.PublishLocalNotifications"); }
