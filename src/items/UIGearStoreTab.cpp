/*
 * Keeps a recycling list of gear rows in step with the game data. SetupScrollData copies the
 * shared row list, sorts the copy, refreshes the rows and passes those not marked skipped to the
 * scroll controller. A block arrival then only asks the controller to update its view, so it does
 * not sort again. BuildTab wires the panel, the recycler and the controller to each other.
 */
#include "items/UIGearStoreTab.h"

#include <algorithm>
#include <tuple>

#include "engine/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "items/GearStoreItem.h"
#include "items/GearStoreScrollController.h"
#include "items/UIGearStoreItem.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

void UIGearStoreTab::Listen(bool on) {
    // A fresh delegate naming the same object and method stands for the one added earlier, so no
    // copy of it is kept.
    const Delegate<void(BlockIndex, int32_t)> handler(this, &UIGearStoreTab::GameData_BlockAddedEvent);
    GameData::BlockAddedEvent.Remove(handler);  // never twice
    if (on) GameData::BlockAddedEvent.Add(handler);
    listening_ = on;
}

void UIGearStoreTab::Activate() {
    UISubcanvas::Activate();
    SetupScrollData();
    Listen(true);
}

void UIGearStoreTab::Deactivate() {
    UISubcanvas::Deactivate();
    Listen(false);
}

void UIGearStoreTab::OnDestroy() {
    // Still set only when the tab is destroyed while shown; Deactivate has otherwise unsubscribed
    // already.
    if (listening_) Listen(false);
    UISubcanvas::OnDestroy();
}

void UIGearStoreTab::GameData_BlockAddedEvent(BlockIndex, int32_t) {
    if (GearStoreScrollController* list = scrollController.get()) list->UpdateView();
}

bool UIGearStoreTab::SortsBefore(const GearStoreItem& x, const GearStoreItem& y) {
    // Tuples compare left to right and false comes before true, hence the negated affordable(). A
    // blocks-priced row that is too dear, (false, true, 0), still precedes an affordable runic
    // one, (true, false, 5).
    auto key = [](const GearStoreItem& r) { return std::make_tuple(r.RunicPriced(), !r.affordable(), r.originalListIndex); };
    return key(x) < key(y);
}

void UIGearStoreTab::SetupScrollData() {
    GameData::InitStructData();
    // Sorting this copy leaves the shared list's order alone, but the rows themselves are the same
    // objects.
    std::vector<std::shared_ptr<GearStoreItem>> rows = GameData::GearStoreItemList;
    std::sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return SortsBefore(*x, *y); });
    std::vector<std::shared_ptr<GearStoreItem>> kept;
    for (const auto& row : rows) {
        row->UpdateItem();
        if (!row->skipped) kept.push_back(row);
    }
    if (GearStoreScrollController* list = scrollController.get()) {
        list->parentTab = this;
        list->SetData(&kept);
    }
}

Button* UIGearStoreTab::FetchBootsBuyButton() const {
    // The true takes in inactive cells too. A cell may have no item yet, and a row without a cell
    // is not found.
    for (UIGearStoreItem* row : gameObject()->GetComponentsInChildren<UIGearStoreItem>(true)) {
        const GearStoreItem* item = row->targetItem.get();
        if (item && item->iType == Struts::ItemType::Equipment && item->itemIndex == static_cast<int32_t>(PPSEquipment::Boots))
            return row->buyButton.get();
    }
    return nullptr;
}

// ---- the template ----

GameObject* UIGearStoreTab::BuildTab(Transform* body) {
    GameObject* panel = ScreenTemplates::Panel(body, "GearStoreTab", 0, 0, 0, 0, false);
    RectOf(panel)->StretchToParent();
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    auto* tab = panel->AddComponent<UIGearStoreTab>();

    RecyclingScrollView* recycler = TabbedMenuTemplate::RecyclingList(panel, "Rows");
    GameObject* viewport = recycler->gameObject();
    auto* controller = viewport->AddComponent<GearStoreScrollController>();
    controller->scroller = recycler;
    controller->cellViewTemplate = UIGearStoreItem::CellTemplate();
    controller->parentTab = tab;
    tab->scrollController = controller;
    return panel;
}
