// The registration unit of the bosses and mobs: the boss data and templates, the boss panel under
// the HUD, the mob templates, the main scene's boss and mob controllers, their class-level state,
// and their part of the save record, a new game and the time away (BossesSave).
#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "bosses/BossQuestPanel.h"
#include "bosses/BossArt.h"
#include "bosses/BossTemplates.h"
#include "bosses/MobArt.h"
#include "bosses/BossesSave.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobTemplates.h"
#include "bosses/QpidMatchMakerHelper.h"
#include "bosses/UIBossRushScreen.h"
#include "core/GameModule.h"
#include "engine/Object.h"

namespace {
void RegisterResources() {
    BossData::RegisterLoader();
    BossArt::Register();
    MobArt::Register();
    BossTemplates::Register();
    MobTemplates::Register();
}

void RegisterScreens() {
    BossQuestPanel::RegisterTemplate();
    UIBossRushScreen::RegisterTemplate();
    UIBossRushFailureScreen::RegisterTemplate();
}

void BuildMainScene() {
    engine::GameObject::Create("BossController")->AddComponent<BossControllerNew>();
    engine::GameObject::Create("MobController")->AddComponent<MobControllerNew>();
}

void ResetState() {
    BossControllerNew::ResetForTests();
    MobControllerNew::ResetForTests();
    QpidMatchMakerHelper::CurrentRolledMob = MobType::CreepQPIDMatch1;
}
} // namespace

extern const GameModule kBossesModule{
    .name = "bosses",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .captureSave = BossesSave::Capture,
    .restoreSave = BossesSave::Restore,
    .restoreConverted = BossesSave::RestoreConverted,
    .resetNewGame = BossesSave::ResetNewGame,
    .resumeTimers = BossesSave::ResumeTimers,
};
