// The registration unit of the pickaxes: their pictures and power icons and their class-level state.
#include "pickaxes/UIPickaxeInfoPopup.h"
#include "pickaxes/UIPickaxeLockedPopup.h"
#include "core/GameModule.h"
#include "pickaxes/PickaxeArt.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "engine/Object.h"
#include "pickaxes/PowerIconArt.h"

namespace {

// The pickaxes' looks read the block records, which the mining field registers first.
void RegisterResources() {
    PickaxeArt::Register();
    PowerIconArt::Register();
}

// Until the equipped pickaxe's model is in the scene, one power object stands for the power object
// every model carries: 15 s with the instant break.
void BuildMainScene() {
    auto* power = engine::GameObject::Create("PickaxePowerObject")->AddComponent<PickaxePowerObjectScript>();
    power->DurationInSeconds = 15;
}

void ResetState() {
    PickaxeController::ResetForTests();
    PickaxePowerController::ResetForTests();
    PickaxeGO_Controller::AccelFilterValue = 0.1f;
    PickaxeGO_Controller::AccelImpactMin = 1.5f;
    PickaxeGO_Controller::isSwitchingPickaxe = false;
    PickaxeGO_Controller::PickaxeChange.Clear();
}

void RegisterScreens() {
    UIPickaxeInfoPopup::RegisterTemplate();
    UIPickaxeLockedPopup::RegisterTemplate();
}

} // namespace

extern const GameModule kPickaxesModule{
    .name = "pickaxes",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
};
