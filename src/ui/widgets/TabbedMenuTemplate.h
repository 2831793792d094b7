#pragma once
// The shape shared by the HUD's tabbed menus: a screen root with its own canvas and a tabbed
// window, a dark frame between the HUD's top row and its menu bar, a tab bar of buttons with the
// arrow indicator, and the body the tab panels go into. The root is built inactive; the caller
// adds its menu component and panels, then activates it.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class UITabArrowIndicator;
class UITabbedWindow;

struct TabbedMenuTemplate {
    engine::GameObject* root = nullptr;
    UITabbedWindow* window = nullptr;
    UITabArrowIndicator* arrow = nullptr;
    std::vector<engine::GameObject*> buttons;  // tab 0 first
    engine::Transform* body = nullptr;

    // One button per term, each buttonWidth wide, centred in the bar.
    static TabbedMenuTemplate Build(engine::Transform* parent, const std::string& screenName,
                                    const std::vector<std::string>& tabTerms, float buttonWidth);
};
