/*
 * Adds a choice between two blade models to TapSpunDial, made at Start and again at each upgrade.
 */
#include "powers/TurbinePickaxeScript.h"

#include "pickaxes/PickaxeController.h"

void TurbinePickaxeScript::Start() {
    TapSpunDial::Start();
    PickaxeController::PickaxeUpgraded.Add(engine::Action(this, &TurbinePickaxeScript::CheckPickaxeLevel));
    CheckPickaxeLevel();
}

void TurbinePickaxeScript::OnDestroy() {
    PickaxeController::PickaxeUpgraded.Remove(engine::Action(this, &TurbinePickaxeScript::CheckPickaxeLevel));
    TapSpunDial::OnDestroy();
}

void TurbinePickaxeScript::CheckPickaxeLevel() {
    const int32_t tier = PickaxeController::GetWrapAroundLevelForGlow(PickaxeController::GetLevel(PickaxeController::ActivePickaxe));
    // The two tests are exact opposites for whole numbers: tier 4 shows ThreeTurbine, tier 5
    // FourTurbine, never both.
    if (ThreeTurbine) ThreeTurbine->SetActive(tier < 5);
    if (FourTurbine) FourTurbine->SetActive(tier > 4);
}
