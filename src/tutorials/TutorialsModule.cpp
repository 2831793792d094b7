// The registration unit of the tutorials: the finger's and the tutorials' pictures and templates
// (the screen manager makes the finger on its over-layer on demand; the tutorial layer places the
// tutorials), the main scene's controller and tutorial layer, and the flags' class-level state.
#include "core/GameModule.h"
#include "engine/Object.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/FTETutorial_11.h"
#include "tutorials/FTETutorial_12.h"
#include "tutorials/FTETutorial_2.h"
#include "tutorials/FTETutorial_3.h"
#include "tutorials/FTETutorial_4.h"
#include "tutorials/FTETutorial_5.h"
#include "tutorials/FTETutorial_6.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/FTETutorial_8.h"
#include "tutorials/FTETutorial_9.h"
#include "tutorials/PickaxeUpgradeTutorial.h"
#include "tutorials/TutorialArt.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialsSave.h"
#include "tutorials/UIFTEFinger.h"
#include "tutorials/UITutorialManager.h"

namespace {
void RegisterResources() {
    TutorialArt::Register();
    UIFTEFinger::RegisterTemplate();
    FTETutorial_1::RegisterTemplate();
    FTETutorial_2::RegisterTemplate();
    FTETutorial_11::RegisterTemplate();
    FTETutorial_5::RegisterTemplate();
    FTETutorial_10::RegisterTemplate();
    FTETutorial_6::RegisterTemplate();
    FTETutorial_7::RegisterTemplate();
    FTETutorial_3::RegisterTemplate();
    FTETutorial_8::RegisterTemplate();
    FTETutorial_12::RegisterTemplate();
    FTETutorial_4::RegisterTemplate();
    FTETutorial_9::RegisterTemplate();
    PickaxeUpgradeTutorial::RegisterTemplate();
}

void BuildMainScene() {
    engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    engine::GameObject::Create("UITutorialManager")->AddComponent<UITutorialManager>();
}

void ResetState() {
    TutorialController::OnTutorialStateChange.Clear();
    TutorialController::_instance.Reset();
    UITutorialManager::_instance.Reset();
    FTETutorial_7::DayTaken = false;
}
} // namespace

extern const GameModule kTutorialsModule{
    .name = "tutorials",
    .registerResources = RegisterResources,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .captureSave = TutorialsSave::Capture,
    .restoreSave = TutorialsSave::Restore,
    .resetNewGame = TutorialsSave::ResetNewGame,
    .resetPrestige = TutorialsSave::ResetPrestige,
};
