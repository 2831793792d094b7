// The registration unit of the abilities, skills and status effects: the abilities' icons, the
// skill and buff records, the player equipment menu, the HUD's ability strip and buff corner, the boost's popup, the main scene's
// ability helper, the buffs' and the ad boost's countdowns, and the class-level state of all of it.
#include "abilities/AbilitiesSave.h"
#include "abilities/AbilityArt.h"
#include "abilities/AbilityEffectTemplates.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityHelper.h"
#include "abilities/EnchantSpell.h"
#include "abilities/BoostController.h"
#include "abilities/BuffArt.h"
#include "abilities/SkillArt.h"
#include "abilities/SkillController.h"
#include "abilities/StatusEffectController.h"
#include "abilities/TeleportAbility.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "abilities/ui/UIAbilityButtonv3.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "abilities/ui/UIBlockDiscoveryPopup.h"
#include "abilities/ui/UIBoostPopup.h"
#include "abilities/ui/UIBuffStrip.h"
#include "abilities/ui/UISkillInfoPopup.h"
#include "abilities/ui/UIStatusEffectLine.h"
#include "core/GameModule.h"
#include "engine/Object.h"

namespace {
void RegisterResources() {
    AbilityArt::Register();
    BuffArt::Register();
    SkillArt::Register();
    AbilityEffectTemplates::Register();
    StatusEffectController::LoadDefinitions();
    SkillController::RegisterResources();
}

void RegisterScreens() {
    UIPlayerEquipMenuScreen::RegisterTemplate();
    UIAbilityScreen::RegisterTemplate();
    UIBlockDiscoveryPopup::RegisterTemplate();
    UIBuffStrip::RegisterTemplate();
    UIBoostPopup::RegisterTemplate();
    UIAbilityInfoPopup::RegisterTemplate();
    UISkillInfoPopup::RegisterTemplate();
}

void BuildMainScene() {
    // The helper that scene events may call to cut or refresh a random slot's cooldown.
    engine::GameObject::Create("AbilityHelper")->AddComponent<AbilityHelper>();
    StatusEffectController::SetUpTimer();
    BoostController::SetUp();
    UIStatusEffectController::Start();
}

void ResetState() {
    AbilityController::ResetForTests();
    EnchantSpell::IsCurrentlyEnchanted = false;
    StatusEffectController::ResetForTests();
    SkillController::ResetForTests();
    BoostController::ResetForTests();
    UIStatusEffectController::RootWidth = 0.0f;  // its subscriptions go with the timers' and buffs' resets
    UIStatusEffectController::Lines = {};
    UIAbilityScreen::ResetForTests();
    UIAbilityButtonv3::s_errorCount = 0;
    TeleportAbility::ReturnBiome.reset();
}
} // namespace

extern const GameModule kAbilitiesModule{
    .name = "abilities",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .captureSave = AbilitiesSave::Capture,
    .restoreSave = AbilitiesSave::Restore,
    .resetNewGame = AbilitiesSave::ResetNewGame,
    .resumeTimers = AbilitiesSave::ResumeTimers,
};
