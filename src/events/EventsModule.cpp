// The registration unit of the seasonal and special events: their class-level state.
#include "core/GameModule.h"
#include "events/EventController.h"
#include "events/SnomonData.h"
#include "events/TeamManager.h"

namespace {
void ResetState() {
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    TeamManager::ResetForTests();
    SnomonData::ResetForTests();
}
} // namespace

extern const GameModule kEventsModule{
    .name = "events",
    .resetState = ResetState,
};
