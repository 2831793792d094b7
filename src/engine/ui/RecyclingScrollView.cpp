/*
 * Shows a long vertical list with only as many cell objects as the viewport reaches. ReloadData
 * asks the data source for the count and heights and turns them into running start positions;
 * ShowVisible searches these for the visible range, parks the cells that left it and asks the
 * source for the missing ones. The source is expected to call back into GetCellView, which takes a
 * parked cell before making a new one. Scrolling by the ScrollRect reaches ShowVisible through
 * onValueChanged, while setting the position here calls it directly.
 */
#include "engine/ui/RecyclingScrollView.h"

#include <algorithm>

#include "engine/Delegate.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {
RectTransform* Content(const Handle<ScrollRect>& scroll) { return scroll ? scroll->content.get() : nullptr; }
} // namespace

// Without a scrollRect nothing is marked as subscribed, so a later call can still subscribe; the
// flag keeps a repeated call from adding the handler twice.
void RecyclingScrollView::Awake() {
    if (subscribed_) return;
    if (ScrollRect* s = scrollRect.get()) {
        s->onValueChanged.Add(engine::Delegate<void(Vector2)>(this, &RecyclingScrollView::OnScrolled));
        subscribed_ = true;
    }
}

// Removes the handler by building an equal delegate, so the event does not keep calling a
// destroyed view.
void RecyclingScrollView::OnDestroy() {
    if (ScrollRect* s = scrollRect.get(); s && subscribed_)
        s->onValueChanged.Remove(engine::Delegate<void(Vector2)>(this, &RecyclingScrollView::OnScrolled));
    subscribed_ = false;
}

float RecyclingScrollView::ViewportHeight() const {
    ScrollRect* s = scrollRect.get();
    if (!s) return 0;
    RectTransform* v = s->viewport ? s->viewport.get() : RectOf(s->gameObject());
    return v ? v->rect().height : 0;
}

// The content hangs from its top edge, so a positive y means that it has moved up by that much.
// Being pulled below the top counts as 0.
float RecyclingScrollView::ScrollOffset() const {
    RectTransform* c = Content(scrollRect);
    return c ? std::max(0.0f, c->anchoredPosition.y) : 0;
}

float RecyclingScrollView::NormalizedScrollPosition() const {
    // The last entry of starts_ is the total height, and the list is empty before the first
    // reload. A total of 1000 in a viewport of 400 hides 600, so an offset of 150 reads 0.25.
    const float hidden = (starts_.empty() ? 0 : starts_.back()) - ViewportHeight();
    return hidden > 0 ? std::clamp(ScrollOffset() / hidden, 0.0f, 1.0f) : 0;
}

void RecyclingScrollView::SetNormalizedScrollPosition(float factor) {
    RectTransform* c = Content(scrollRect);
    if (!c) return;
    const float hidden = std::max(0.0f, (starts_.empty() ? 0 : starts_.back()) - ViewportHeight());
    // Writing the position directly does not raise the ScrollRect's event, hence the call to
    // ShowVisible.
    c->anchoredPosition.y = hidden * std::clamp(factor, 0.0f, 1.0f);
    ShowVisible();
}

void RecyclingScrollView::ReloadData(float scrollPositionFactor) {
    // Cells are parked before the list of them is cleared; otherwise they would stay active on
    // screen with nothing left to reuse them.
    for (auto& h : active_)
        if (RecyclingCell* cell = h.get()) Park(cell);
    active_.clear();
    first_ = 0;
    sizes_.clear();
    starts_.assign(1, 0.0f);
    if (RecyclingScrollDataSource* source = Delegate.get()) {
        const int32_t n = std::max(0, source->GetNumberOfCells(*this));
        sizes_.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            sizes_.push_back(std::max(0.0f, source->GetCellViewSize(*this, i)));
            // Spacing follows each cell but the last: three heights of 50 with spacing 10 give
            // starts 0, 60, 120 and the end 170.
            starts_.push_back(starts_.back() + sizes_.back() + (i + 1 < n ? spacing : 0));
        }
    }
    if (RectTransform* c = Content(scrollRect)) {
        // Full width, pinned to the parent's top with the pivot on the top edge: ScrollOffset
        // relies on this to read anchoredPosition.y as the distance scrolled.
        c->SetAnchors({0, 1}, {1, 1});
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, starts_.back()};
    }
    SetNormalizedScrollPosition(scrollPositionFactor);
}

RecyclingCell* RecyclingScrollView::GetCellView(const std::shared_ptr<Template>& cellPrefab) {
    if (!cellPrefab) return nullptr;
    auto& pool = parked_[cellPrefab.get()];
    // A parked cell may have been destroyed meanwhile; its handle then yields null and is dropped.
    while (!pool.empty()) {
        Handle<RecyclingCell> h = pool.back();
        pool.pop_back();
        if (RecyclingCell* cell = h.get()) {
            cell->gameObject()->SetActive(true);
            return cell;
        }
    }
    RectTransform* c = Content(scrollRect);
    GameObject* go = Object::Instantiate(*cellPrefab, c ? static_cast<Transform*>(c) : transform());
    RecyclingCell* cell = go ? go->GetComponent<RecyclingCell>() : nullptr;
    if (!cell) {
        if (go) Object::Destroy(go);
        return nullptr;
    }
    // Park uses this to return the cell to the pool of its own template, so cells of different
    // kinds do not mix.
    cell->madeFrom_ = cellPrefab.get();
    go->SetActive(true);
    return cell;
}

void RecyclingScrollView::Park(RecyclingCell* cell) {
    cell->gameObject()->SetActive(false);
    cell->dataIndex = -1;
    parked_[cell->madeFrom_].emplace_back(cell);
}

void RecyclingScrollView::OnScrolled(Vector2) { ShowVisible(); }

void RecyclingScrollView::ShowVisible() {
    RecyclingScrollDataSource* source = Delegate.get();
    const int32_t n = NumberOfCells();
    // The cells reaching into [top, bottom) of the content: first whose end passes the top, up to
    // the last whose start is above the bottom.
    const float top = ScrollOffset(), bottom = top + ViewportHeight();
    int32_t from = 0, to = -1;
    if (source && n > 0) {
        // Searches the start of each following cell, so the gap below a cell counts as part of it.
        // With starts 0, 60, 120, 170, a top of 60 and a bottom of 120, from is 1 and to is 1:
        // cells that only touch an edge stay out.
        from = static_cast<int32_t>(std::upper_bound(starts_.begin() + 1, starts_.end(), top) - (starts_.begin() + 1));
        to = static_cast<int32_t>(std::lower_bound(starts_.begin(), starts_.end() - 1, bottom) - starts_.begin()) - 1;
        // An offset beyond the end of the list would otherwise give n, one past the last cell.
        from = std::min(from, n - 1);
        to = std::min(to, n - 1);  // below `from` when the viewport has no height: nothing shows
    }
    // Park what left the range; keep what stays.
    std::vector<Handle<RecyclingCell>> kept(static_cast<size_t>(std::max(0, to - from + 1)));
    // Parking comes before the source is asked below, so a cell leaving one end can be reused at
    // the other within the same call.
    for (size_t k = 0; k < active_.size(); ++k) {
        RecyclingCell* cell = active_[k].get();
        if (!cell) continue;
        const int32_t index = first_ + static_cast<int32_t>(k);
        if (index >= from && index <= to) kept[static_cast<size_t>(index - from)] = active_[k];
        else Park(cell);
    }
    active_ = std::move(kept);
    first_ = from;
    for (int32_t i = from; source && i <= to; ++i) {
        auto& slot = active_[static_cast<size_t>(i - from)];
        if (!slot) {
            RecyclingCell* cell = source->GetCellView(*this, i, i - from);
            // The slot stays empty, and the source is asked for this entry again at the next
            // ShowVisible.
            if (!cell) continue;
            slot = Handle<RecyclingCell>(cell);
        }
        RecyclingCell* cell = slot.get();
        // Kept cells are updated too: their data index is the same, but their place on screen
        // shifts whenever from moves.
        cell->dataIndex = i;
        cell->cellIndex = i - from;
        if (RectTransform* r = RectOf(cell->gameObject())) {
            r->SetAnchors({0, 1}, {1, 1});
            r->pivot = {0.5f, 1};
            r->sizeDelta = {0, sizes_[static_cast<size_t>(i)]};
            // Starts count downward while y points up, hence the minus sign.
            r->anchoredPosition = {0, -starts_[static_cast<size_t>(i)]};
        }
    }
}

void RecyclingScrollView::RefreshActiveCellViews() {
    // Slots can be empty, when the source gave no cell or the cell was destroyed, so each handle
    // is tested.
    for (auto& h : active_)
        if (RecyclingCell* cell = h.get()) cell->RefreshCellView();
}

std::vector<RecyclingCell*> RecyclingScrollView::ActiveCells() const {
    std::vector<RecyclingCell*> out;
    for (const auto& h : active_)
        if (RecyclingCell* cell = h.get()) out.push_back(cell);
    return out;
}

} // namespace engine
