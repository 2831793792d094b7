#include "mining/UIInventoryMenuScreen.h"

#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "mining/UIBlockInventoryTab.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

void UIInventoryMenuScreen::Activate() {
    UISubcanvas::Activate();
    // The tabs went out with the menu; the one shown last comes back with it (the first show
    // opens tab 0 itself).
    if (UITabbedWindow* window = tabWindowController.get(); window && window->FirstShowDone())
        window->ToggleWindowActive(window->m_lastIndex, true);
}

// ---- the template ----

namespace {

GameObject* Build(Transform* parent) {
    TabbedMenuTemplate t = TabbedMenuTemplate::Build(
        parent, ScreenNames::InventoryMenu, {"UI_MENUS/INVENTORY_TAB_BLOCKS", "UI_MENUS/INVENTORY_TAB_PICKAXES"}, 236);
    auto* menu = t.root->AddComponent<UIInventoryMenuScreen>();
    menu->cascadeDeactivateToChildren = true;
    menu->tabWindowController = t.window;
    menu->tabArrowController = t.arrow;
    t.window->tabChildren.emplace_back(UIBlockInventoryTab::BuildTab(t.body));
    t.window->tabChildren.emplace_back(UIPickaxeInventoryTab::BuildTab(t.body));
    t.root->SetActive(true);
    return t.root;
}

} // namespace

void UIInventoryMenuScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::InventoryMenu), Build);
}
