/*
 * Fills the gear inventory tab with the groups that show now and builds the tab's objects.
 * BuildTab links the panel, the recycling list and its controller once, and each Activate then
 * hands the controller a new list of groups.
 */
#include "items/UIGearInventoryTab.h"

#include <vector>

#include "engine/Enum.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "items/GearInventoryScrollController.h"
#include "items/UIGearInventoryGroupView.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

void UIGearInventoryTab::Activate() {
    UISubcanvas::Activate();
    std::vector<GearGroup> groups;
    // Walks the enum in its own order, which becomes the order of the rows. The check also
    // refreshes the items of each group it looks at.
    for (GearGroup g : EnumValues<GearGroup>())
        if (UIGearInventoryGroupView::CheckGroupShowing(g)) groups.push_back(g);
    // An empty list is passed on as well, so rows from an earlier activation are not kept.
    if (GearInventoryScrollController* list = scrollController.get()) list->SetData(&groups);
}

// ---- the template ----

GameObject* UIGearInventoryTab::BuildTab(Transform* body) {
    GameObject* panel = ScreenTemplates::Panel(body, "GearInventoryTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIGearInventoryTab>();

    RecyclingScrollView* recycler = TabbedMenuTemplate::RecyclingList(panel, "Groups");
    recycler->spacing = 6;
    GameObject* viewport = recycler->gameObject();
    auto* controller = viewport->AddComponent<GearInventoryScrollController>();
    controller->scroller = recycler;
    // One row template serves every group. The row reads its gearGroup to know what to show.
    controller->cellViewTemplate = UIGearInventoryGroupView::CellTemplate();
    tab->scrollController = controller;
    return panel;
}
