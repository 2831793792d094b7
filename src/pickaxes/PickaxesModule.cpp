// The registration unit of the pickaxes: their pictures and power icons and their class-level state.
#include "core/GameModule.h"
#include "engine/Object.h"
#include "pickaxes/PickaxeArt.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "pickaxes/PickaxeUpgradeParticleEffect.h"
#include "pickaxes/PickaxesSave.h"
#include "pickaxes/PowerIconArt.h"
#include "pickaxes/UIPickaxeFeaturePopup.h"
#include "pickaxes/UIPickaxeInfoPopup.h"
#include "pickaxes/UIPickaxeLockedPopup.h"
#include "pickaxes/UIPickaxeStoreTab.h"
#include "state/Damage.h"
#include "state/GameBalance.h"
#include "state/StatController.h"
#include "store/UIStoreScreen.h"

namespace {

// The pickaxes' looks read the block records, which the mining field registers first.
void RegisterResources() {
    PickaxeArt::Register();
    PowerIconArt::Register();
    PickaxeModelView::RegisterModels();
    PickaxeUpgradeParticleEffect::RegisterTemplate();
}

// The model itself arrives with the start of play, which equips the saved pickaxe.
void BuildMainScene() { engine::GameObject::Create("PickaxeModelView")->AddComponent<PickaxeModelView>(); }

void ResetState() {
    PickaxeController::ResetForTests();
    PickaxePowerController::ResetForTests();
    PickaxeGO_Controller::ResetForTests();
    PickaxeScript::ResetForTests();
    PickaxeFeatureController::ResetForTests();
    Damage::ResetForTests();
}

// The hit values follow the pickaxes' stats of a new balance and the damage stats.
void FollowBalanceInPickaxes() {
    PickaxeController::UpdatePickaxeStats();
    Damage::UpdateCurrentStats();
}

void FollowStatInPickaxes(Stat stat) {
    switch (stat) {
    case Stat::ActiveDamage:
    case Stat::PassiveDamage:
    case Stat::CriticalChance:
    case Stat::CriticalDamage:
        Damage::UpdateCurrentStats();
        break;
    default:
        break;
    }
}

void ConnectEvents() {
    GameBalance::OnGameBalanceRefreshed.AddUnique(&FollowBalanceInPickaxes);
    StatController::StatUpdated.AddUnique(&FollowStatInPickaxes);
}

void RegisterScreens() {
    UIPickaxeInfoPopup::RegisterTemplate();
    UIPickaxeFeaturePopup::RegisterTemplate();
    UIPickaxeLockedPopup::RegisterTemplate();
    UIStoreScreen::RegisterTab(UIStoreScreen::kPickaxeTab, "UI_MENUS/STORE_TAB_PICKAXES", UIPickaxeStoreTab::BuildTab);
}

} // namespace

extern const GameModule kPickaxesModule{
    .name = "pickaxes",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .connectEvents = ConnectEvents,
    .captureSave = PickaxesSave::Capture,
    .restoreSave = PickaxesSave::Restore,
    .restoreConverted = PickaxesSave::RestoreConverted,
    .resetNewGame = PickaxesSave::ResetNewGame,
    .resetPrestige = PickaxesSave::ResetPrestige,
    .resumeTimers = PickaxesSave::ResumeTimers,
};
