#pragma once
// Screens the tests put where a game screen is not built yet: a plain or tabbed screen under a
// screen name, and a root screen that notes the swipes handed to it.
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace tw::test {

// A screen under that name: plain, or tabbed with three empty panels.
inline void RegisterTestScreen(const std::string& name, bool tabbed) {
    engine::Resources::RegisterTemplate(ScreenNames::TemplatePath(name), [tabbed](engine::Transform* parent) {
        engine::GameObject* root = ScreenTemplates::ScreenRoot(parent, "Template", false);
        if (!tabbed) {
            root->AddComponent<UIScreenManager::UIScreen>();
            return root;
        }
        auto* tabs = root->AddComponent<UITabbedWindow>();
        for (int i = 0; i < 3; ++i) tabs->tabChildren.emplace_back(engine::GameObject::Create("Panel", root->transform()));
        return root;
    });
}

struct SwipeScreen : UIScreenManager::UIScreen {
    std::vector<int> swipes;
    void HandleTouchSwipe(int direction) override { swipes.push_back(direction); }
};

// The root screen "Swiper", a SwipeScreen.
inline void RegisterSwipeScreen() {
    engine::Resources::RegisterTemplate("UI/Screens/Swiper", [](engine::Transform* parent) {
        engine::GameObject* root = ScreenTemplates::ScreenRoot(parent, "SwiperTemplate", false);
        root->AddComponent<SwipeScreen>()->isRootScreen = true;
        return root;
    });
}

} // namespace tw::test
