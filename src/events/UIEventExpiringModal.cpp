#include "events/UIEventExpiringModal.h"

#include "core/StandInCalls.h"

void UIEventExpiringModal::CreateModal() {
    TW_STAND_IN("UIEventExpiringModal.CreateModal");
    s_queuedModal = false;
}
