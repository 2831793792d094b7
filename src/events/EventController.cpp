#include "events/EventController.h"

#include "core/StandInCalls.h"

void EventController::EventExpireCheck() { StandInCalls::Record("EventController.EventExpireCheck"); }
