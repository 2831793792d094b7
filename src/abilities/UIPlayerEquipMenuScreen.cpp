/*
 * Builds the tabbed equipment menu and keeps closed tabs out of reach. RegisterTemplate files the
 * builder under the screen's path; the builder creates the four tabs and wires the pip, the cover
 * and the artifact tab into the menu component. On activation CheckFTEConditions asks which gated
 * tabs are open and changes the cover, the tab buttons and, where the last tab is closed, the
 * shown tab. The terms, buttons, tab children and index constants share one tab order.
 */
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
#include "items/UIArtifactTab.h"
#include "items/UIRunicMachineTab.h"
#include "ui/IconArt.h"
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
    // Runs before ReopenLastTab, so that a tab the player may not use is already left when the
    // window reopens its last one.
    CheckFTEConditions();
    if (RunicMachineAvailablePip* pip = runicMachinePip.get()) pip->CheckForEnable();
    TabbedMenuTemplate::ReopenLastTab(tabWindowController.get());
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
                // The window goes to tab 0 before ToggleEquip, since that can activate this menu
                // again, and a last index still at the skill tab would start the same round once
                // more.
                w->ShowTabIndex(0);
                if (UIHUDController* h = UIHUDController::Instance.get()) h->ToggleEquip();
                w->ShowTabIndex(kSkillTabIndex);
                w->ShowTabIndex(0);
            }));
        }
    } else if (GameObject* cover = SkillTreeFTECover.get(); cover && cover->activeSelf()) {
        cover->SetActive(false);
    }
    if (UIArtifactTab* artifacts = artifactTab.get(); artifacts && !artifacts->CheckFTEVisible()) {
        arrow->DisableButton(UIArtifactTab::kTabIndex);
        if (window->m_lastIndex == UIArtifactTab::kTabIndex) window->ShowTabIndex(0);
    }
    // Both ways are set each time, so the button follows the answer whether the machine has opened
    // or closed.
    if (UIRunicMachineTab::CheckForRunicMachineEnabled()) {
        arrow->EnableButton(UIRunicMachineTab::kTabIndex);
    } else {
        arrow->DisableButton(UIRunicMachineTab::kTabIndex);
        if (window->m_lastIndex == UIRunicMachineTab::kTabIndex) window->ShowTabIndex(0);
    }
}

// The function is taken by value and lives in the coroutine, so it is still there after the wait.
// What it captured may not be, so it has to check that itself, as the caller above does with its
// window handle.
engine::Routine UIPlayerEquipMenuScreen::AtEndOfFrame(std::function<void()> then) {
    co_await WaitForEndOfFrame{};
    then();
}

// ---- the template ----

namespace {

constexpr std::array<const char*, UIPlayerEquipMenuScreen::kTabCount> kTabTerms{
    "UI_MENUS/EQUIP_TAB_ABILITIES", "UI_MENUS/EQUIP_TAB_SKILLS", "UI_MENUS/EQUIP_TAB_ARTIFACTS", "UI_MENUS/EQUIP_TAB_RUNIC"};

GameObject* BuildPlayerEquipMenuScreen(Transform* parent) {
    TabbedMenuTemplate t = TabbedMenuTemplate::Build(parent, ScreenNames::PlayerEquipMenu,
                                                     std::vector<std::string>(kTabTerms.begin(), kTabTerms.end()), 118);
    auto* menu = t.AddMenu<UIPlayerEquipMenuScreen>();
    GameObject* dot = ScreenTemplates::Panel(t.buttons[UIRunicMachineTab::kTabIndex]->transform(), "AvailablePip", 50, 20, 22, 22);
    auto* image = dot->GetComponent<Image>();
    // Lets taps on the dot through to the tab button under it.
    image->raycastTarget = false;
    auto* pip = dot->AddComponent<RunicMachineAvailablePip>();
    pip->runicImagePip = image;
    pip->availSprite = "Textures/GUI/RunicIcon";
    pip->unavailSprite = std::string(IconArt::kGuiFolder) + IconArt::kRunicDimName;
    // Shows the dim picture until Activate has the pip check its state.
    image->sprite = pip->unavailSprite;
    menu->runicMachinePip = pip;
    // The position in tabChildren is the tab's index: abilities 0, skills 1, artifacts 2, runic
    // machine 3, as in kTabTerms. Inserting a tab shifts the ones after it, and their index
    // constants must follow.
    t.window->tabChildren.emplace_back(UIAbilityTab::BuildTab(t.body));
    t.window->tabChildren.emplace_back(UISkillTab::BuildTab(t.body));
    auto* artifacts = UIArtifactTab::BuildTab(t.body);
    artifacts->GetComponent<UIArtifactTab>()->tabController = t.arrow;
    menu->artifactTab = artifacts->GetComponent<UIArtifactTab>();
    t.window->tabChildren.emplace_back(artifacts);
    // Laid over the skill tab's button while the skill tree is closed.
    GameObject* cover =
        ScreenTemplates::Panel(t.buttons[UIPlayerEquipMenuScreen::kSkillTabIndex]->transform(), "SkillTreeFTECover", 0, 0, 0, 0);
    RectOf(cover)->StretchToParent();
    cover->GetComponent<Image>()->color = {0.08f, 0.08f, 0.1f, 0.8f};
    cover->SetActive(false);
    menu->SkillTreeFTECover = cover;
    t.window->tabChildren.emplace_back(UIRunicMachineTab::BuildTab(t.body));
    // Comes last, so that whatever runs on activation finds the handles above filled.
    t.root->SetActive(true);
    return t.root;
}

} // namespace

void UIPlayerEquipMenuScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::PlayerEquipMenu), BuildPlayerEquipMenuScreen);
}
