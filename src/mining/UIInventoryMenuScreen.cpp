/*
 * Assembles the tabbed inventory menu and restores its state each time it is shown. The builder
 * creates the window, fills its tab list and wires the controllers, and RegisterTemplate makes
 * that builder available under the screen's template path. Activate then works on the finished
 * window: it checks the furnace tab again and reopens the tab shown last.
 */
#include "mining/UIInventoryMenuScreen.h"

#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "items/UIFurnaceTab.h"
#include "items/UIGearInventoryTab.h"
#include "mining/UIBlockInventoryTab.h"
#include "pickaxes/UIPickaxeInventoryTab.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

void UIInventoryMenuScreen::Activate() {
    // The base activation runs first, so the tabs are checked and reopened on a screen that is
    // already active.
    UISubcanvas::Activate();
    // The furnace may have opened to the player since the menu was built.
    if (UITabbedWindow* window = tabWindowController.get(); window && window->tabChildren.size() > kFurnaceTab)
        if (GameObject* furnace = window->tabChildren[kFurnaceTab].get())
            if (auto* tab = furnace->GetComponent<UIFurnaceTab>()) tab->CheckTabAvailable();
    // The tabs went out with the menu; the one shown last comes back with it (the first show
    // opens tab 0 itself).
    if (UITabbedWindow* window = tabWindowController.get(); window && window->FirstShowDone())
        window->ToggleWindowActive(window->m_lastIndex, true);
}

// ---- the template ----

namespace {

GameObject* BuildInventoryMenuScreen(Transform* parent) {
    TabbedMenuTemplate t = TabbedMenuTemplate::Build(
        parent, ScreenNames::InventoryMenu, {"UI_MENUS/INVENTORY_TAB_BLOCKS", "UI_MENUS/INVENTORY_TAB_PICKAXES", "UI_MENUS/INVENTORY_TAB_GEAR",
                                     "UI_MENUS/INVENTORY_TAB_FURNACE"},
        120);
    auto* menu = t.root->AddComponent<UIInventoryMenuScreen>();
    menu->cascadeDeactivateToChildren = true;
    menu->tabWindowController = t.window;
    menu->tabArrowController = t.arrow;
    // The order of these four additions must match both the title list above and the kBlockTab to
    // kFurnaceTab constants: Activate finds the furnace as tabChildren[3], the fourth one added.
    t.window->tabChildren.emplace_back(UIBlockInventoryTab::BuildTab(t.body));
    t.window->tabChildren.emplace_back(UIPickaxeInventoryTab::BuildTab(t.body));
    t.window->tabChildren.emplace_back(UIGearInventoryTab::BuildTab(t.body));
    GameObject* furnace = UIFurnaceTab::BuildTab(t.body);
    auto* furnaceTab = furnace->GetComponent<UIFurnaceTab>();
    // The tab gets its arrow controller before the first availability check runs.
    furnaceTab->tabController = t.arrow;
    furnaceTab->CheckTabAvailable();
    t.window->tabChildren.emplace_back(furnace);
    t.root->SetActive(true);
    return t.root;
}

} // namespace

void UIInventoryMenuScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::InventoryMenu), BuildInventoryMenuScreen);
}
