/*
 * Serves the recycling list from a copy of the display list whose rows are shared with the store.
 * The view reaches it through the Delegate set in Awake, then asks for the row count, the height
 * and the cells. Each cell's row is refreshed just before it is drawn.
 */
#include "items/GearStoreScrollController.h"

#include <algorithm>

#include "items/GearStoreItem.h"
#include "items/UIGearStoreItem.h"

void GearStoreScrollController::Awake() {
    if (engine::RecyclingScrollView* s = scroller.get()) s->Delegate = this;
    initComplete = true;
}

void GearStoreScrollController::SetData(const std::vector<std::shared_ptr<GearStoreItem>>* list) {
    if (!list) return;
    data_ = *list;
    if (engine::RecyclingScrollView* s = scroller.get()) s->ReloadData(0);
}

void GearStoreScrollController::RefreshActiveData() {
    if (engine::RecyclingScrollView* s = scroller.get()) s->ReloadData(s->NormalizedScrollPosition());
}

void GearStoreScrollController::UpdateView() {
    if (engine::RecyclingScrollView* s = scroller.get()) s->RefreshActiveCellViews();
}

// The view isn't told; RefreshActiveData has to follow for the gap to close.
void GearStoreScrollController::Remove(const std::shared_ptr<GearStoreItem>& row) {
    data_.erase(std::remove(data_.begin(), data_.end(), row), data_.end());
}

int32_t GearStoreScrollController::GetNumberOfCells(engine::RecyclingScrollView&) { return static_cast<int32_t>(data_.size()); }

float GearStoreScrollController::GetCellViewSize(engine::RecyclingScrollView&, int32_t) { return kRowHeight; }

engine::RecyclingCell* GearStoreScrollController::GetCellView(engine::RecyclingScrollView& s, int32_t dataIndex, int32_t) {
    auto* cell = engine::ComponentCast<UIGearStoreItem>(s.GetCellView(cellViewTemplate));
    // With no widget, or an index outside the list, the cell goes back unfilled.
    if (!cell || dataIndex < 0 || static_cast<size_t>(dataIndex) >= data_.size()) return cell;
    cell->targetItem = data_[static_cast<size_t>(dataIndex)];
    // Refreshed first, because the widget draws from the row's fields.
    cell->targetItem->UpdateItem();
    cell->parentTab = parentTab;
    cell->UpdateView();
    return cell;
}
