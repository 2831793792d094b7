#pragma once
// The game's main screen ("Main"), the root screen under every menu, and the main scene's screen
// layer: the main canvas with its screen manager, the HUD menu bar with the picks counter, and
// the "GUI" object of the legacy frame, the floating numbers, the indicator pulses and the item
// flights, the legacy popup queue ("GUI_popup"), and the screen watcher (GUIextensions), kept for
// the whole program.
//
// The main screen is see-through: the mining field with its tap area shows through it, and until
// the main screen's own panels exist it holds nothing else.
#include <string>

#include "ui/UIScreen.h"

class UIHUDController;
namespace engine {
class RectTransform;
}

class MainScreen : public UIScreenManager::UIScreen {
public:
    // Registers the templates of "Main" and "UIHUDController" (again after a reset of the
    // resources).
    static void RegisterTemplates();
    // The whole screen layer of the main scene: the screen watcher (once), templates, the main
    // canvas showing "Main", the HUD placed under the screens of the UI root, the "GUI"
    // object and the legacy popup queue.
    static void BuildSceneUI();
    // The HUD, the subsystems' strips under it and the save warning, shown as the main scene
    // starts (and by the main screen after a game reset destroyed them).
    static UIHUDController* ShowHUDScreens(UIScreenManager* manager);
    // Shows the HUD through the manager and puts it under the menus and modals.
    static UIHUDController* CreateHUD(UIScreenManager* manager);
    // Shows a HUD screen through the manager and puts it on the canvas under the UI root's screens
    // (and under the HUD screens shown before it); null when no template is registered under the name.
    static UIScreenManager::UIScreen* ShowHUDScreen(UIScreenManager* manager, const std::string& name);
    // The layer the HUD screens stand in ("HUDLayer", made on first use): the whole canvas in
    // portrait, the part right of the menus in landscape.
    static constexpr const char* kHUDLayerName = "HUDLayer";
    static engine::RectTransform* HUDLayer(UIScreenManager* manager);
    // Gives a full-screen element of another canvas (a boss's widget) the HUD layer's span: the
    // part right of the menus in landscape, where the field and its strips are.
    static void SpanHUDLayer(engine::RectTransform* rt, const UIScreenManager* manager = nullptr);

    void Start() override;
};
