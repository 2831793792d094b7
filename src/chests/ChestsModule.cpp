// The registration unit of the chests: the saved slot state their stand-ins keep (the chest
// controllers are single instances that reset themselves).
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestMemory.h"
#include "core/GameModule.h"

namespace {
void ResetState() {
    ChestController::ResetSavedStateForTests();
    ChestDiscoverController::ResetSavedStateForTests();
    ChestMemory::ResetForTests();
}
} // namespace

extern const GameModule kChestsModule{
    .name = "chests",
    .resetState = ResetState,
};
