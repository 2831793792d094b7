/*
 * Assembles the store window from a table of tab builders keyed by index. RegisterTab fills the
 * table, and BuildStoreScreen reads it once when the screen is made, so a tab registered after
 * that is not in the built screen.
 */
#include "store/UIStoreScreen.h"

#include <map>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenNames.h"
#include "ui/widgets/TabbedMenuTemplate.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

struct Tab {
    std::string term;
    UIStoreScreen::TabBuilder build;
};
// A local static is made on first use, so registration units can add tabs during start-up in
// whatever order they run.
std::map<int, Tab>& Tabs() {
    static std::map<int, Tab> tabs;
    return tabs;
}

GameObject* BuildStoreScreen(Transform* parent) {
    // Highest index plus one, not the number of entries: tabs 0 and 3 alone give 4, with 1 and 2
    // built as gaps.
    const int count = Tabs().empty() ? 0 : Tabs().rbegin()->first + 1;
    std::vector<std::string> terms;
    for (int i = 0; i < count; ++i) terms.push_back(Tabs().count(i) ? Tabs()[i].term : std::string());
    TabbedMenuTemplate t = TabbedMenuTemplate::Build(parent, ScreenNames::StoreScreen, terms, 120);
    auto* menu = t.root->AddComponent<UIStoreScreen>();
    menu->cascadeDeactivateToChildren = true;
    menu->tabWindowController = t.window;
    for (int i = 0; i < count; ++i) {
        auto it = Tabs().find(i);
        if (it != Tabs().end() && it->second.build) {
            t.window->tabChildren.emplace_back(it->second.build(t.body));
            continue;
        }
        // Takes the place in tabChildren, whose positions must match the tab indices.
        GameObject* gap = CreateUIObject("EmptyTab" + std::to_string(i), t.body);
        gap->SetActive(false);
        t.window->tabChildren.emplace_back(gap);
        t.arrow->DisableButton(i);
    }
    t.root->SetActive(true);
    return t.root;
}

} // namespace

void UIStoreScreen::Activate() {
    UISubcanvas::Activate();
    // The tabs went out with the store; the one shown last comes back with it.
    if (UITabbedWindow* window = tabWindowController.get(); window && window->FirstShowDone())
        window->ToggleWindowActive(window->m_lastIndex, true);
}

void UIStoreScreen::RegisterTab(int index, std::string term, TabBuilder build) {
    // A second registration of the same index replaces the first.
    Tabs()[index] = Tab{std::move(term), std::move(build)};
}

void UIStoreScreen::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::StoreScreen), BuildStoreScreen);
}
