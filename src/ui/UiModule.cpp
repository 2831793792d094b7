// The registration unit of the screen layer: the pictograms of the HUD and the common icons, the
// layer's own screens, the main screen with the HUD and the settings menu, and the class-level
// state of the screens, the HUD, the legacy frame, the flybys, the legacy text pieces and the
// device glue. The screen layer itself is built by MainScreen::BuildSceneUI, over every other
// main-scene object.
#include "core/GameModule.h"
#include "save/SaveSystem.h"
#include "ui/FlybyPopup.h"
#include "ui/GUIUtil.h"
#include "ui/GUIextensions.h"
#include "ui/IconArt.h"
#include "ui/InputController.h"
#include "ui/MainScreen.h"
#include "ui/SaveMessages.h"
#include "ui/ScreenTemplates.h"
#include "ui/SocialScreenTemplate.h"
#include "ui/UIPickCount.h"
#include "ui/UiSave.h"
#include "ui/UISaveWarning.h"
#include "ui/mainGUI.h"

namespace {

void RegisterResources() { IconArt::Register(); }

void RegisterScreens() {
    ScreenTemplates::RegisterDefaults();
    MainScreen::RegisterTemplates();
    SocialScreenTemplate::Register();
    UISaveWarning::RegisterTemplate();
}

void ResetState() {
    GUIextensions::ResetForTests();
    GUIUtil::ResetForTests();
    mainGUI::ResetForTests();
    FlybyPopup::ResetForTests();
    UIPickCount::ResetForTests();
    InputController::ResetForTests();
    SaveMessages::ResetForTests();
}

void ConnectEvents() { SaveSystem::MessageEvent.AddUnique(&SaveMessages::Show); }

} // namespace

extern const GameModule kUiModule{
    .name = "ui",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .resetState = ResetState,
    .connectEvents = ConnectEvents,
    .restoreConverted = UiSave::RestoreConverted,
    .resetPrestige = UiSave::ResetPrestige,
};
