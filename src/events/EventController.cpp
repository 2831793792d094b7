#include "events/EventController.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "tutorials/TutorialController.h"

void EventController::EventExpireCheck() { TW_STAND_IN("EventController.EventExpireCheck"); }
void EventController::ProcessEventPayload() { TW_STAND_IN("EventController.ProcessEventPayload"); }

void EventController::ResetEventData() { ACTIVE_SEASON = SpecialEvent::None; }
bool EventController::CheckToAutoshowCurrentEventPopup() {
    if (TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing) ||
        TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy) || ACTIVE_SEASON == SpecialEvent::None)
        return false;
    // The events' information popups are not built: none is shown.
    TW_STAND_IN("EventController.CheckToAutoshowCurrentEventPopup", std::string(engine::EnumName(ACTIVE_SEASON)));
    return false;
}
