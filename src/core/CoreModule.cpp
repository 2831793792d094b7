// The registration unit of the start-up and shared services: the two scenes, the main scene's
// timer runner, sound manager, time-scale controller and asset manager, and the class-level state
// of the shared services.
#include "core/AssetManager.h"
#include "core/AudioManager.h"
#include "core/DeferredDispatcher.h"
#include "core/GameLogic.h"
#include "core/GameModule.h"
#include "core/GameScenes.h"
#include "core/PlatformController.h"
#include "core/RandomSources.h"
#include "core/ReflectionHelpers.h"
#include "core/ResourceManager.h"
#include "core/SceneController.h"
#include "core/StandInCalls.h"
#include "core/TimeScaleController.h"
#include "core/TimerController.h"
#include "engine/Clipboard.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Localization.h"
#include "state/GameDataSettings.h"

namespace {

void BuildMainScene() {
    engine::GameObject::Create("TimerController")->AddComponent<TimerController>();
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    engine::GameObject::Create("TimeScaleController")->AddComponent<TimeScaleController>();
    engine::GameObject::Create("AssetManager")->AddComponent<AssetManager>();
}

void ResetState() {
    TimerController::ResetForTests();
    DeferredDispatcher::ResetForTests();
    SceneController::ResetForTests();
    GameLogic::ResetForTests();
    AudioManager::ResetForTests();
    ResourceManager::ResetForTests();
    PlatformController::ResetForTests();
    ReflectionHelpers::ResetForTests();
    RandomSources::Reset();
    StandInCalls::ResetForTests();
    // Engine services the game configures, which the engine's own reset leaves alone.
    engine::Handheld::ResetForTests();
    engine::Clipboard::ResetForTests();
    engine::LocalizationManager::ResetForTests();
}

// A setting the player changed by a tap clicks.
void PlaySettingTap() { AudioManager::Play(ResourceManager::AudioLabel::TabSmallClick); }

void ConnectEvents() { GameData::SettingTapEvent.AddUnique(&PlaySettingTap); }

} // namespace

extern const GameModule kCoreModule{
    .name = "core",
    .registerResources = GameScenes::RegisterScenes,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .connectEvents = ConnectEvents,
};
