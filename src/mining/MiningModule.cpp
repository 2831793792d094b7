// The registration unit of the mining field and the biomes: the block records and their pictures,
// the biome backdrops, the sparkle and break-effect templates, the main scene's biome registry,
// mining field, wall and floor, and their class-level state.
#include "core/GameModule.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "mining/ActiveQuadManager.h"
#include "mining/BiomeArt.h"
#include "mining/BiomeController.h"
#include "mining/BiomeEffectController.h"
#include "mining/BiomeEffectTemplates.h"
#include "mining/BlockArt.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockExplosionSpriteScript.h"
#include "mining/BlockFieldView.h"
#include "mining/BlockLevelManager.h"
#include "mining/IdleDamageController.h"
#include "mining/MiningSave.h"
#include "mining/MythicalBlockController.h"
#include "mining/MythicalMachineTemplates.h"
#include "mining/TapClickArea.h"
#include "mining/UIBiomeIntro.h"
#include "mining/UIBiomeSelectScreen.h"
#include "mining/UIBiomeUnlockPopup.h"
#include "mining/UIBlockInventoryTab.h"
#include "mining/UIBlockRoullettePopup.h"
#include "mining/UIInventoryMenuScreen.h"
#include "mining/UIMythicalBlockPopup.h"
#include "mining/psSparkle.h"
#include "state/GameBalance.h"
#include "state/StatController.h"

namespace {

// World height of the floor: a little below the block as the main view sees it.
constexpr float kFloorHeight = -3.0f;

void RegisterResources() {
    // The block records are served before any scene: a balance applied at start-up dresses blocks.
    BlockCatalog::RegisterResources();
    // No art ships with the game: the pictures are painted from the records when first drawn.
    BlockArt::Register();
    BiomeArt::Register();
    psSparkle::RegisterTemplate();
    BlockBreakEffect::RegisterTemplates();
    BlockExplosionSpriteScript::RegisterTemplate();
    BiomeEffectTemplates::Register();
    MythicalMachineTemplates::Register();
}

void RegisterScreens() {
    UIBlockRoullettePopup::RegisterTemplate();
    UIInventoryMenuScreen::RegisterTemplate();
    UIBiomeSelectScreen::RegisterTemplate();
    UIBiomeUnlockPopup::RegisterTemplate();
    UIMythicalBlockPopup::RegisterTemplate();
}

void BuildMainScene() {
    engine::GameObject::Create("BiomeController")->AddComponent<BiomeController>();
    engine::GameObject::Create("BiomeEffectController")->AddComponent<BiomeEffectController>();
    UIBiomeIntro::Create();
    // The block in front, its tap area and its placeholder art.
    auto* field = engine::GameObject::Create("BlockLevelManager");
    field->AddComponent<BlockLevelManager>()->spriteExplosionTemplate =
        engine::Resources::Load<engine::Template>(BlockExplosionSpriteScript::kTemplatePath);
    field->AddComponent<TapClickArea>();
    field->AddComponent<BlockFieldView>();
    // The floor the broken pieces vanish on, below the block.
    auto* floor = engine::GameObject::Create(QuadFloorScript::kObjectName);
    floor->transform()->set_position({0, kFloorHeight, 0});
    floor->AddComponent<engine::PlaneCollider>();
    floor->AddComponent<QuadFloorScript>();
    // The tunnel wall around it, dressed for every new block.
    engine::GameObject::Create("ActiveQuadManager")->AddComponent<ActiveQuadManager>();
    // The machines' controller with the five templates, in the order the saves list them.
    auto* machines = engine::GameObject::Create("MythicalBlockController")->AddComponent<MythicalBlockController>();
    for (MythicalPPSItemType t : engine::EnumValues<MythicalPPSItemType>()) {
        MythicalItemDefinition entry;
        entry.Type = t;
        entry.Icon = std::string("Textures/Mythical/") + std::string(engine::EnumName(t));
        entry.ParamKey = "NUM";
        entry.GameObjectToSpawn = engine::Resources::Load<engine::Template>(MythicalBlockController::kTemplatePrefix +
                                                                            std::string(engine::EnumName(t)));
        machines->MythicalGameObjectsList.push_back(entry);
    }
}

void ResetState() {
    IdleDamageController::ResetForTests();
    BiomeController::ResetForTests();
    BlockCatalog::ResetForTests();
    TapClickArea::CurrentlyTapped = false;
    MythicalBlockController::ResetForTests();
    UIBlockInventoryTab::ResetForTests();
    UIBiomeSelectScreen::ResetForTests();
}

// A new balance brings new block tables, and the luck stat new block weights: the current
// biome's live list is built again.
void FollowBalanceInMining() {
    BiomeController::CurrentBiome().InitBlockData();
    if (BiomeController* registry = BiomeController::Instance.get()) registry->UpdateBlocksBasedOnDayNightCycle();
}

void FollowStatInMining(Stat stat) {
    if (stat == Stat::Luck) BiomeController::CurrentBiome().InitBlockData();
}

void ConnectEvents() {
    GameBalance::OnGameBalanceRefreshed.AddUnique(&FollowBalanceInMining);
    StatController::StatUpdated.AddUnique(&FollowStatInMining);
}

} // namespace

extern const GameModule kMiningModule{
    .name = "mining",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .connectEvents = ConnectEvents,
    .captureSave = MiningSave::Capture,
    .restoreSave = MiningSave::Restore,
    .restoreConverted = MiningSave::RestoreConverted,
    .resetNewGame = MiningSave::ResetNewGame,
    .resetPrestige = MiningSave::ResetPrestige,
    .payTimeAway = MiningSave::PayTimeAway,
};
