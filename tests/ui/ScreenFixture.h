/*
 * Builds a canvas and screen manager that tests can drive by screen name. Set-up registers a
 * template factory per test screen before the canvas is made, then runs a frame, so a test body
 * begins with "Main" already up. Helpers read the manager's live state, while a listener keeps a
 * running log of later screen changes. A derived fixture runs this set-up first, because it
 * creates the manager, and may register more screens afterwards.
 */
#pragma once
// A main canvas with the screen manager and a set of test screens:
//   "Main", "Main2"        root screens       "Menu", "Menu2"   plain menus
//   "Modal", "DailyReward" modals             "Fade"            a modal with the fade-and-slide outro
//   "Keeper"               a persistent root   "Tab"             a menu hidden through its subcanvas
// plus the layer's own "SimplePopup" and "UITextInfoModal".
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISubcanvas.h"

namespace tw::test {

// Everything defaults to false, so a registration names only what differs from a plain menu.
// Designated initializers must follow the order of these fields.
struct ScreenFlags {
    bool root = false, modal = false, persistent = false, animated = false, subcanvas = false, hud = false;
};

class ScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        ScreenTemplates::RegisterDefaults();
        Register("Main", {.root = true});
        Register("Main2", {.root = true});
        Register("Keeper", {.root = true, .persistent = true});
        Register("Menu", {});
        Register("Menu2", {});
        Register("Tab", {.subcanvas = true});
        Register("Modal", {.modal = true});
        Register("DailyReward", {.modal = true});
        Register("Fade", {.modal = true, .animated = true});
        Register("Hud", {.hud = true});
        manager = ScreenTemplates::CreateMainCanvas("Main");
        Frames(1);  // the manager starts and shows "Main"
        // Added after the first frame, so the opening change to "Main" is not in the log. A modal
        // is noted with a star: "Modal*" against "Menu".
        manager->OnScreenChange.Add(engine::Delegate<void(const std::string&, bool)>::Anonymous(
            [this](const std::string& name, bool modal) { changes.push_back(name + (modal ? "*" : "")); }));
    }
    static void Register(const std::string& name, ScreenFlags f) {
        // The factory runs after this call has returned, so it holds its own copies of the name
        // and flags.
        engine::Resources::RegisterTemplate("UI/Screens/" + name, [name, f](engine::Transform* parent) {
            engine::GameObject* root = ScreenTemplates::ScreenRoot(parent, name + "Template", f.animated);
            if (f.subcanvas) {
                root->AddComponent<engine::Canvas>();
                root->AddComponent<engine::GraphicRaycaster>();
                root->AddComponent<UISubcanvas>();
            }
            auto* s = root->AddComponent<UIScreenManager::UIScreen>();
            s->isRootScreen = f.root;
            s->isModal = f.modal;
            s->isPersistent = f.persistent;
            s->isHud = f.hud;
            return root;
        });
    }

    std::vector<std::string> Active() const {
        std::vector<std::string> out;
        // Null entries are skipped, so the result may be shorter than the manager's own list.
        for (auto& s : manager->ActiveScreens())
            if (s) out.push_back(s->ScreenName());
        return out;
    }
    std::vector<std::string> Stack() const { return manager->ScreenStack(); }

    // Press and release fall in separate frames, so a call moves the engine on by two frames.
    void PressKey(engine::KeyCode key) {
        engine::Input::BeginFrame();
        engine::Input::KeyDown(key);
        Frames(1);
        engine::Input::BeginFrame();
        engine::Input::KeyUp(key);
        Frames(1);
        engine::Input::BeginFrame();
    }

    using Names = std::vector<std::string>;
    UIScreenManager* manager = nullptr;
    // Nothing here empties the log between steps; it grows for the whole test.
    std::vector<std::string> changes;
};

} // namespace tw::test
