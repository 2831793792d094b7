// The registration unit of the seasonal and special events: their class-level state.
#include "core/GameModule.h"
#include "events/EventController.h"

namespace {
void ResetState() { EventController::ACTIVE_SEASON = SpecialEvent::None; }
} // namespace

extern const GameModule kEventsModule{
    .name = "events",
    .resetState = ResetState,
};
