#include "core/GameScenes.h"

#include "core/GameLogic.h"
#include "core/GameModule.h"
#include "core/SceneController.h"
#include "core/TimerController.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "services/PluginController.h"
#include "ui/MainScreen.h"

namespace {

void BuildLoadingScene() {
    engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
    engine::GameObject::Create("TimerController")->AddComponent<TimerController>();
    // The glue to the outside SDKs, ahead of the root object: its product analytics come first.
    // It keeps itself for the whole run; a later loading scene's copy removes itself.
    engine::GameObject::Create("PluginController")->AddComponent<PluginController>();
    // The root object; it keeps itself across the switch to the main scene.
    engine::GameObject::Create("GameLogic")->AddComponent<GameLogic>();
}

void BuildMainSceneGameScenes() {
    GameModules::BuildMainScene();
    // The screen layer over everything: the main canvas with the "Main" screen, the HUD and the
    // floating numbers.
    MainScreen::BuildSceneUI();
}

} // namespace

void GameScenes::Register() {
    GameModules::RegisterResources();
    GameModules::ConnectEvents();
}

void GameScenes::RegisterScenes() {
    engine::SceneManager::Register(SceneController::ScenePrefixPath + SceneController::DefaultLoadingSceneName,
                                   BuildLoadingScene);
    engine::SceneManager::Register(SceneController::ScenePrefixPath + SceneController::DefaultMainSceneName,
                                   BuildMainSceneGameScenes);
}

void GameScenes::Boot() {
    Register();
    SceneController::CurrentSceneActive = SceneController::DefaultLoadingSceneName;
    engine::SceneManager::LoadScene(SceneController::ScenePrefixPath + SceneController::DefaultLoadingSceneName);
}
