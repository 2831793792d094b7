#pragma once
// The shape shared by the HUD's tabbed menus: a screen root with its own canvas and a tabbed
// window, a dark frame between the HUD's top row and its menu bar, a tab bar of buttons with the
// arrow indicator, and the body the tab panels go into. The root is built inactive; the caller
// adds its menu component and panels, then activates it.
#include <string>
#include <vector>

#include "engine/Object.h"

class UITabArrowIndicator;
class UITabbedWindow;
namespace engine {
class RecyclingScrollView;
class RectTransform;
class VerticalLayoutGroup;
} // namespace engine

struct TabbedMenuTemplate {
    engine::GameObject* root = nullptr;
    UITabbedWindow* window = nullptr;
    UITabArrowIndicator* arrow = nullptr;
    std::vector<engine::GameObject*> buttons;  // tab 0 first
    engine::Transform* body = nullptr;

    // The shape every HUD menu shares, tabbed or not: the screen root with its own canvas (built
    // inactive) and the dark frame between the HUD's top row and its menu bar.
    struct Shell {
        engine::GameObject* root = nullptr;
        engine::GameObject* frame = nullptr;
    };
    static Shell MenuShell(engine::Transform* parent, const std::string& screenName);

    // One button per term, each buttonWidth wide, centred in the bar.
    static TabbedMenuTemplate Build(engine::Transform* parent, const std::string& screenName,
                                    const std::vector<std::string>& tabTerms, float buttonWidth);

    // A tab panel over the whole body, switched by its own canvas; built inactive, so the caller
    // wires it before it wakes.
    static engine::GameObject* TabPanel(engine::Transform* body, const std::string& name);
    // A column of rows that scrolls vertically inside `viewport` (which gets the mask and the
    // scroll); the column grows from the top and sets its rows' widths.
    static engine::VerticalLayoutGroup* ScrollingColumn(engine::GameObject* viewport, const std::string& name, float spacing);
    // The menu's component on the root, wired to the window and the arrow; closing the menu
    // closes its tabs.
    template <class Menu>
    Menu* AddMenu() const {
        auto* menu = root->AddComponent<Menu>();
        menu->cascadeDeactivateToChildren = true;
        menu->tabWindowController = window;
        menu->tabArrowController = arrow;
        return menu;
    }
    // For the menu's activation: the tabs went out with the menu, the one shown last comes back
    // with it (the first show opens tab 0 itself).
    static void ReopenLastTab(UITabbedWindow* window);
    // A recycling list filling the panel (inset a little), scrolled by drags anywhere on it; the
    // caller adds the list's data source beside the returned view.
    static engine::RecyclingScrollView* RecyclingList(engine::GameObject* panel, const std::string& contentName);
};
