// The registration unit of the artifacts, furnace, special currencies and gear: their
// class-level state.
#include "core/GameModule.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "items/EnderPearls.h"
#include "items/FurnaceController.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "items/UIFurnaceBlockSelectScreen.h"

namespace {
void RegisterResources() { RunicPurchasedParticleSystem::RegisterTemplate(); }

void ResetState() {
    RunicDust::ResetForTests();
    EnderPearls::ResetForTests();
    ArtifactDust::ResetForTests();
    ArtifactController::ResetForTests();
    FurnaceController::ResetSavedStateForTests();
    UIFurnaceBlockSelectScreen::ResetForTests();
}
} // namespace

extern const GameModule kItemsModule{
    .name = "items",
    .registerResources = RegisterResources,
    .resetState = ResetState,
};
