// The registration unit of the pickaxes: their class-level state.
#include "core/GameModule.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"

namespace {

void ResetState() {
    PickaxeController::ResetForTests();
    PickaxePowerController::IsActive = false;
    PickaxePowerController::CurrentDuration = 0.0f;
    PickaxeGO_Controller::AccelFilterValue = 0.1f;
    PickaxeGO_Controller::AccelImpactMin = 1.5f;
}

} // namespace

extern const GameModule kPickaxesModule{
    .name = "pickaxes",
    .resetState = ResetState,
};
