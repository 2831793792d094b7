#include "abilities/UIPlayerEquipMenuScreen.h"

#include <array>
#include <string>
#include <vector>

#include "abilities/ui/UIAbilityTab.h"
#include "abilities/ui/UISkillTab.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/RunicMachineAvailablePip.h"
#include "items/UIRunicMachineTab.h"
#include "tutorials/TutorialController.h"
#include "ui/UIHUDController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"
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
    if (!TutorialController::SkillTreeEnabled()) {
        if (GameObject* cover = SkillTreeFTECover.get(); cover && !cover->activeSelf()) cover->SetActive(true);
        if (window->m_lastIndex == kSkillTabIndex) {
            // Out through the inventory and back, so the menu comes up again on the ability tab.
            UIHUDController* hud = UIHUDController::Instance.get();
            if (hud) hud->ToggleInventory();
            StartCoroutine(AtEndOfFrame([w = Handle<UITabbedWindow>(window)] {
                if (!w) return;
                w->ShowTabIndex(0);
                if (UIHUDController* h = UIHUDController::Instance.get()) h->ToggleEquip();
                w->ShowTabIndex(kSkillTabIndex);
                w->ShowTabIndex(0);
            }));
        }
    } else if (GameObject* cover = SkillTreeFTECover.get(); cover && cover->activeSelf()) {
        cover->SetActive(false);
    }
    if (UIRunicMachineTab::CheckForRunicMachineEnabled()) {
        arrow->EnableButton(UIRunicMachineTab::kTabIndex);
    } else {
        arrow->DisableButton(UIRunicMachineTab::kTabIndex);
        if (window->m_lastIndex == UIRunicMachineTab::kTabIndex) window->ShowTabIndex(0);
    }
}

engine::Routine UIPlayerEquipMenuScreen::AtEndOfFrame(std::function<void()> then) {
    co_await WaitForEndOfFrame{};
    then();
}

// ---- the template ----

namespace {

constexpr std::array<const char*, UIPlayerEquipMenuScreen::kTabCount> kTabTerms{
    "UI_MENUS/EQUIP_TAB_ABILITIES", "UI_MENUS/EQUIP_TAB_SKILLS", "UI_MENUS/EQUIP_TAB_ARTIFACTS", "UI_MENUS/EQUIP_TAB_RUNIC"};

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
    TabbedMenuTemplate t = TabbedMenuTemplate::Build(parent, ScreenNames::PlayerEquipMenu,
                                                     std::vector<std::string>(kTabTerms.begin(), kTabTerms.end()), 118);
    auto* menu = t.root->AddComponent<UIPlayerEquipMenuScreen>();
    menu->cascadeDeactivateToChildren = true;
    menu->tabWindowController = t.window;
    menu->tabArrowController = t.arrow;
    GameObject* dot = ScreenTemplates::Panel(t.buttons[UIRunicMachineTab::kTabIndex]->transform(), "AvailablePip", 50, 20, 22, 22);
    auto* image = dot->GetComponent<Image>();
    image->color = {0.3f, 0.3f, 0.35f, 1};
    image->raycastTarget = false;
    auto* pip = dot->AddComponent<RunicMachineAvailablePip>();
    pip->runicImagePip = image;
    pip->availSprite = "Textures/GUI/RunicIcon";
    menu->runicMachinePip = pip;
    t.window->tabChildren.emplace_back(UIAbilityTab::BuildTab(t.body));
    t.window->tabChildren.emplace_back(UISkillTab::BuildTab(t.body));
    for (int i = 2; i < UIRunicMachineTab::kTabIndex; ++i) t.window->tabChildren.emplace_back(EmptyTab(t.body, i));
    // Laid over the skill tab's button while the skill tree is closed.
    GameObject* cover =
        ScreenTemplates::Panel(t.buttons[UIPlayerEquipMenuScreen::kSkillTabIndex]->transform(), "SkillTreeFTECover", 0, 0, 0, 0);
    RectOf(cover)->StretchToParent();
    cover->GetComponent<Image>()->color = {0.08f, 0.08f, 0.1f, 0.8f};
    cover->SetActive(false);
    menu->SkillTreeFTECover = cover;
    t.window->tabChildren.emplace_back(UIRunicMachineTab::BuildTab(t.body));
    t.root->SetActive(true);
    return t.root;
}

} // namespace

void UIPlayerEquipMenuScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::PlayerEquipMenu), Build);
}
