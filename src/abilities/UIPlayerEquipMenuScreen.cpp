#include "abilities/UIPlayerEquipMenuScreen.h"

#include <array>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/RunicMachineAvailablePip.h"
#include "items/UIRunicMachineTab.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

void UIPlayerEquipMenuScreen::Activate() {
    UISubcanvas::Activate();
    CheckFTEConditions();
    if (RunicMachineAvailablePip* pip = runicMachinePip.get()) pip->CheckForEnable();
    // The tabs went out with the menu; the one shown last comes back with it (the first show
    // opens tab 0 itself).
    if (UITabbedWindow* window = tabWindowController.get(); window && window->FirstShowDone())
        window->ToggleWindowActive(window->m_lastIndex, true);
}

void UIPlayerEquipMenuScreen::CheckFTEConditions() {
    UITabbedWindow* window = tabWindowController.get();
    UITabArrowIndicator* arrow = tabArrowController.get();
    if (!window || !arrow) return;
    if (UIRunicMachineTab::CheckForRunicMachineEnabled()) {
        arrow->EnableButton(UIRunicMachineTab::kTabIndex);
    } else {
        arrow->DisableButton(UIRunicMachineTab::kTabIndex);
        if (window->m_lastIndex == UIRunicMachineTab::kTabIndex) window->ShowTabIndex(0);
    }
}

// ---- the template ----

namespace {

constexpr Color kBack{0.12f, 0.13f, 0.18f, 1};
constexpr Color kTab{0.55f, 0.58f, 0.66f, 1};
constexpr std::array<const char*, UIPlayerEquipMenuScreen::kTabCount> kTabTerms{
    "UI_MENUS/EQUIP_TAB_ABILITIES", "UI_MENUS/EQUIP_TAB_SKILLS", "UI_MENUS/EQUIP_TAB_ARTIFACTS", "UI_MENUS/EQUIP_TAB_RUNIC"};
// Between the HUD's top row and its menu bar.
constexpr float kTop = 180, kBottom = 120, kBarHeight = 76;

// A tab still to come: its name only.
GameObject* EmptyTab(Transform* parent, int index) {
    GameObject* panel = ScreenTemplates::Panel(parent, "Tab" + std::to_string(index), 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    GameObject* heading = ScreenTemplates::Label(panel->transform(), "Heading", kTabTerms[static_cast<size_t>(index)], 30);
    RectTransform* hr = RectOf(heading);
    hr->anchorMin = {0, 1};
    hr->pivot = {0.5f, 1};
    hr->sizeDelta = {0, 60};
    return panel;
}

GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::PlayerEquipMenu, false);
    root->SetActive(false);  // every part wakes once it is wired
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    auto* window = root->AddComponent<UITabbedWindow>();
    auto* menu = root->AddComponent<UIPlayerEquipMenuScreen>();
    menu->cascadeDeactivateToChildren = true;
    menu->tabWindowController = window;

    GameObject* frame = ScreenTemplates::Panel(root->transform(), "Frame", 0, 0, 0, 0);
    RectTransform* fr = RectOf(frame);
    fr->StretchToParent();
    fr->set_offsetMin({10, kBottom});
    fr->set_offsetMax({-10, -kTop});
    frame->GetComponent<Image>()->color = kBack;

    // The tab bar along the frame's top: buttons and the arrow under one rectangle.
    GameObject* bar = ScreenTemplates::Panel(frame->transform(), "TabBar", 0, 0, 0, kBarHeight, false);
    RectTransform* br = RectOf(bar);
    br->SetAnchors({0, 1}, {1, 1});
    br->pivot = {0.5f, 1};
    auto* arrow = bar->AddComponent<UITabArrowIndicator>();
    GameObject* pointer = ScreenTemplates::Panel(bar->transform(), "Arrow", 0, -34, 100, 8);
    pointer->GetComponent<Image>()->color = {1, 0.92f, 0.2f, 1};
    arrow->arrowIndicatorTransform = RectOf(pointer);
    Handle<UITabbedWindow> h(window);
    for (int i = 0; i < UIPlayerEquipMenuScreen::kTabCount; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * 126.0f;
        GameObject* button = ScreenTemplates::ButtonWithLabel(bar->transform(), "TabButton" + std::to_string(i),
                                                              kTabTerms[static_cast<size_t>(i)], x, 4, 118, 56);
        button->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color = Color::Black();
        arrow->tabTargetData.push_back({RectOf(button), button->GetComponent<Image>(), kTab});
        button->GetComponent<Button>()->onClick.Add(Action::Keyed(window, static_cast<uintptr_t>(i), [h, i] {
            if (h) h->ShowTabIndex(i);
        }));
        if (i == UIRunicMachineTab::kTabIndex) {
            GameObject* dot = ScreenTemplates::Panel(button->transform(), "AvailablePip", 50, 20, 22, 22);
            auto* image = dot->GetComponent<Image>();
            image->color = {0.3f, 0.3f, 0.35f, 1};
            image->raycastTarget = false;
            auto* pip = dot->AddComponent<RunicMachineAvailablePip>();
            pip->runicImagePip = image;
            pip->availSprite = "Textures/GUI/RunicIcon";
            menu->runicMachinePip = pip;
        }
    }
    window->arrowController = arrow;
    menu->tabArrowController = arrow;

    GameObject* body = ScreenTemplates::Panel(frame->transform(), "Body", 0, 0, 0, 0, false);
    RectTransform* bodyRect = RectOf(body);
    bodyRect->StretchToParent();
    bodyRect->set_offsetMax({0, -kBarHeight});
    for (int i = 0; i < UIRunicMachineTab::kTabIndex; ++i) window->tabChildren.emplace_back(EmptyTab(body->transform(), i));
    window->tabChildren.emplace_back(UIRunicMachineTab::BuildTab(body->transform()));
    root->SetActive(true);
    return root;
}

} // namespace

void UIPlayerEquipMenuScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::PlayerEquipMenu), Build);
}
