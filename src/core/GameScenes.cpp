#include "core/GameScenes.h"

#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "mining/BiomeController.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockFieldView.h"
#include "mining/BlockLevelManager.h"
#include "mining/TapClickArea.h"
#include "mining/psSparkle.h"
#include "progression/GoalDataSO.h"
#include "ui/MainScreen.h"

namespace {

void BuildLoadingScene() {
    engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
    engine::GameObject::Create("TimerController")->AddComponent<TimerController>();
    // The root object; it keeps itself across the switch to the main scene.
    engine::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
}

void BuildMainScene() {
    engine::GameObject::Create("TimerController")->AddComponent<TimerController>();
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The mining field: the biome registry, the block in front, its tap area and its placeholder art.
    engine::GameObject::Create("BiomeController")->AddComponent<BiomeController>();
    auto* field = engine::GameObject::Create("BlockLevelManager");
    field->AddComponent<BlockLevelManager>();
    field->AddComponent<TapClickArea>();
    field->AddComponent<BlockFieldView>();
    // The screen layer: the main canvas with the "Main" screen, the HUD and the floating numbers.
    MainScreen::BuildSceneUI();
}

} // namespace

void GameScenes::Register() {
    // The goal definitions are scene data of the missions; until they bring their goals, the
    // asset is an empty one.
    engine::Resources::Register(GoalDataSO::AssetPath(), std::make_shared<GoalDataSO>());
    // The block records are served before any scene: a balance applied at start-up dresses blocks.
    BlockCatalog::RegisterResources();
    psSparkle::RegisterTemplate();
    BlockBreakEffect::RegisterPlaceholderTemplate();
    engine::SceneManager::Register(SceneController::ScenePrefixPath + SceneController::DefaultLoadingSceneName,
                                   BuildLoadingScene);
    engine::SceneManager::Register(SceneController::ScenePrefixPath + SceneController::DefaultMainSceneName,
                                   BuildMainScene);
}

void GameScenes::Boot() {
    Register();
    SceneController::CurrentSceneActive = SceneController::DefaultLoadingSceneName;
    engine::SceneManager::LoadScene(SceneController::ScenePrefixPath + SceneController::DefaultLoadingSceneName);
}
