#include "services/Notifications.h"

#include "core/StandInCalls.h"
#include "platform/NotificationService.h"
#include "platform/Service.h"

engine::Routine Notifications::ClearLocalNotifications() {
    TW_STAND_IN("Notifications.ClearLocalNotifications");
    auto& service = platform::Service<platform::NotificationService>::Get();
    service.ClearShown();
    service.CancelAll();
    co_return;
}

void Notifications::PublishLocalNotifications() { TW_STAND_IN("Notifications.PublishLocalNotifications"); }
