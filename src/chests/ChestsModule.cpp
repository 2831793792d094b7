// The registration unit of the chests: the main scene's chest slots and discovery, and the
// class-level state of the chests (the controllers are single instances kept across scene loads,
// which reset themselves).
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ChestMemory.h"
#include "chests/rewards/ItemCostTiers.h"
#include "chests/rewards/ItemTiers.h"
#include "core/GameModule.h"

namespace {
void BuildMainScene() {
    // Both usually exist already (the save load made them); the discovery sets itself up on the
    // field once the main scene starts.
    ChestController::instance();
    ChestDiscoverController::instance();
}

void ResetState() {
    ChestMemory::ResetForTests();
    ItemCostTiers::ClearData();
    ItemTiers::ResetForTests();
    ChestController::OnChestAdded.Clear();
    ChestController::OnStateLoaded.Clear();
    ChestController::OnChestReadyEvent.Clear();
    ChestController::OnChestOpenEvent.Clear();
    ChestDiscoverController::OnChestDiscovered.Clear();
    ChestDiscoverController::OnDiscoverProgress.Clear();
    ChestDiscoverController::OnDiscoverProgressWrongBiome.Clear();
    ChestDiscoverController::OnStateLoaded.Clear();
}
} // namespace

extern const GameModule kChestsModule{
    .name = "chests",
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
};
