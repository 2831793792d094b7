#include "events/EventController.h"

#include "core/StandInCalls.h"

void EventController::EventExpireCheck() { TW_STAND_IN("EventController.EventExpireCheck"); }
void EventController::ProcessEventPayload() { TW_STAND_IN("EventController.ProcessEventPayload"); }

void EventController::ResetEventData() { ACTIVE_SEASON = SpecialEvent::None; }
