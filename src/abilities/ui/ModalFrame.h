#pragma once
// The frame the abilities' popups share: a modal screen root (built inactive, for the caller to
// wire and wake), the shade behind it that takes the taps around the box, and the box.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"

template <class Screen>
struct ModalFrame {
    engine::GameObject* root = nullptr;
    Screen* screen = nullptr;
    engine::GameObject* shade = nullptr;
    engine::GameObject* box = nullptr;

    static ModalFrame Build(engine::Transform* parent, const std::string& name, float width, float height) {
        ModalFrame f;
        f.root = ScreenTemplates::ScreenRoot(parent, name);
        f.root->SetActive(false);
        f.screen = f.root->template AddComponent<Screen>();
        f.screen->isModal = true;
        f.screen->useLandscapeModalRoot = true;
        f.shade = ScreenTemplates::Panel(f.root->transform(), "Background", 0, 0, 0, 0);
        engine::RectOf(f.shade)->StretchToParent();
        f.shade->template GetComponent<engine::Image>()->color = PopupLook::kShade;
        f.box = ScreenTemplates::Panel(f.root->transform(), "Box", 0, 0, width, height);
        f.box->template GetComponent<engine::Image>()->color = PopupLook::kPanel;
        return f;
    }
};
