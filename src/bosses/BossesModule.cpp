// The registration unit of the bosses and mobs: the boss data and templates, the boss panel under
// the HUD, the main scene's boss controller, and their class-level state.
#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "bosses/BossQuestPanel.h"
#include "bosses/BossTemplates.h"
#include "core/GameModule.h"
#include "engine/Object.h"

namespace {
void RegisterResources() {
    BossData::RegisterLoader();
    BossTemplates::Register();
}

void RegisterScreens() { BossQuestPanel::RegisterTemplate(); }

void BuildMainScene() { engine::GameObject::Create("BossController")->AddComponent<BossControllerNew>(); }

void ResetState() { BossControllerNew::ResetForTests(); }
} // namespace

extern const GameModule kBossesModule{
    .name = "bosses",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
};
