/*
 * Supplies a recycling scroll view with one row for each gear group. Awake makes this object the
 * scroller's delegate, SetData stores the groups and reloads, and the scroller then asks back for
 * the count, heights and rows.
 */
#include "items/GearInventoryScrollController.h"

#include <cmath>

#include "items/UIGearInventoryGroupView.h"

void GearInventoryScrollController::Awake() {
    if (engine::RecyclingScrollView* s = scroller.get()) s->Delegate = this;
    initComplete = true;
}

void GearInventoryScrollController::SetData(const std::vector<GearGroup>* list) {
    if (!list) return;
    // A copy, so later changes to the caller's list show only after another SetData. A null list
    // keeps the old rows, while an empty one clears them.
    data_ = *list;
    if (engine::RecyclingScrollView* s = scroller.get()) s->ReloadData(0);
}

void GearInventoryScrollController::RefreshActiveData() {
    if (engine::RecyclingScrollView* s = scroller.get()) s->RefreshActiveCellViews();
}

int32_t GearInventoryScrollController::GetNumberOfCells(engine::RecyclingScrollView&) { return static_cast<int32_t>(data_.size()); }

float GearInventoryScrollController::GetCellViewSize(engine::RecyclingScrollView&, int32_t dataIndex) {
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= data_.size()) return 0;
    const GearGroup group = data_[static_cast<size_t>(dataIndex)];
    // A hidden group keeps its index and only changes height, so indexes still match data_.
    if (!UIGearInventoryGroupView::CheckGroupShowing(group)) return kGoneHeight;
    const float slots = static_cast<float>(UIGearInventoryGroupView::NumItemsShowing(group));
    // Four slots to a line, rounded up: 9 slots take 3 lines plus the title, and 0 slots leave the
    // title alone.
    return std::ceil(slots * 0.25f) * kLineHeight + kTitleHeight;
}

engine::RecyclingCell* GearInventoryScrollController::GetCellView(engine::RecyclingScrollView& s, int32_t dataIndex, int32_t) {
    auto* row = engine::ComponentCast<UIGearInventoryGroupView>(s.GetCellView(cellViewTemplate));
    if (!row || dataIndex < 0 || static_cast<size_t>(dataIndex) >= data_.size()) return row;
    // A recycled row may still carry another group, so the new one is set before the children and
    // the view are rebuilt.
    row->gearGroup = data_[static_cast<size_t>(dataIndex)];
    row->SpawnChildren();
    row->UpdateView();
    return row;
}
