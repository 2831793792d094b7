// The registration unit of the chests: the state their stand-ins keep, saved and run-time (the
// chest controllers are single instances that reset themselves).
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestMemory.h"
#include "chests/SnomonDropData.h"
#include "core/GameModule.h"

namespace {
void ResetState() {
    ChestController::ResetSavedStateForTests();
    ChestDiscoverController::ResetSavedStateForTests();
    ChestMemory::ResetForTests();
    SnomonDropData::canWatchSnowAd = false;
    ChestController::readyChests = 0;
    ChestController::OnChestReadyEvent.Clear();
    ChestController::OnChestOpenEvent.Clear();
}
} // namespace

extern const GameModule kChestsModule{
    .name = "chests",
    .resetState = ResetState,
};
