#include "services/Notifications.h"

#include "core/StandInCalls.h"

engine::Routine Notifications::ClearLocalNotifications() {
    TW_STAND_IN("Notifications.ClearLocalNotifications");
    co_return;
}

void Notifications::PublishLocalNotifications() { TW_STAND_IN("Notifications.PublishLocalNotifications"); }
