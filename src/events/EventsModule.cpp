// The registration unit of the seasonal and special events: their class-level state.
#include "core/GameModule.h"
#include "events/EventController.h"
#include "events/SnomonData.h"
#include "events/SnomonDropData.h"
#include "events/TeamManager.h"
#include "events/UIEventExpiringModal.h"

namespace {
void ResetState() {
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    EventController::ActiveSeasonImage = nullptr;
    EventController::OnSpecialEventUpdate.Clear();
    TeamManager::ResetForTests();
    SnomonData::ResetForTests();
    SnomonDropData::canWatchSnowAd = false;
    UIEventExpiringModal::s_queuedModal = false;
}
} // namespace

extern const GameModule kEventsModule{
    .name = "events",
    .resetState = ResetState,
};
