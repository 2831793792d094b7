#pragma once
// A vertical list of any length that keeps only the cells in view: a cell scrolled out is
// deactivated and kept for reuse, a cell scrolled in is asked of the data source, which takes one
// from GetCellView (recycled or new from its template) and fills it. The data source answers, in
// this order, the number of cells, each cell's height and the cell for a data index. Work happens
// only when the list is reloaded, refreshed or scrolled, never per frame. The scroll view's
// ScrollRect does the dragging; its content and viewport lay the cells out from the top down.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

class RecyclingScrollView;
class ScrollRect;
class Template;

// One cell of the list; the game's rows derive from it.
class RecyclingCell : public Component {
public:
    int32_t dataIndex = -1;  // the entry it shows
    int32_t cellIndex = -1;  // its place among the cells on screen

    // Redraws the cell from its entry (RecyclingScrollView::RefreshActiveCellViews asks).
    virtual void RefreshCellView() {}

protected:
    bool WantsUpdate() const override { return false; }

private:
    friend class RecyclingScrollView;
    const Template* madeFrom_ = nullptr;
};

class RecyclingScrollDataSource : public Component {
public:
    virtual int32_t GetNumberOfCells(RecyclingScrollView& scroller) = 0;
    virtual float GetCellViewSize(RecyclingScrollView& scroller, int32_t dataIndex) = 0;
    virtual RecyclingCell* GetCellView(RecyclingScrollView& scroller, int32_t dataIndex, int32_t cellIndex) = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

class RecyclingScrollView : public Component {
public:
    Handle<RecyclingScrollDataSource> Delegate;
    Handle<ScrollRect> scrollRect;
    float spacing = 0;  // between cells

    // Asks the data source again for everything and shows the list at the scroll position
    // (0 top, 1 bottom).
    void ReloadData(float scrollPositionFactor = 0);
    // Every cell on screen redraws from its entry.
    void RefreshActiveCellViews();
    // A cell made from the template: one scrolled out earlier, or a new one under the content.
    // Null when the template makes no RecyclingCell.
    RecyclingCell* GetCellView(const std::shared_ptr<Template>& cellPrefab);

    // 0 at the top, 1 at the bottom (0 when everything fits).
    float NormalizedScrollPosition() const;
    void SetNormalizedScrollPosition(float factor);
    int32_t NumberOfCells() const { return static_cast<int32_t>(sizes_.size()); }
    // The cells on screen, top first.
    std::vector<RecyclingCell*> ActiveCells() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnScrolled(Vector2 position);
    // Shows the cells the viewport reaches and parks the others.
    void ShowVisible();
    void Park(RecyclingCell* cell);
    float ViewportHeight() const;
    float ScrollOffset() const;  // content pixels above the viewport's top

    std::vector<float> sizes_;
    std::vector<float> starts_;  // each cell's top below the content's, one more for the end
    std::vector<Handle<RecyclingCell>> active_;  // top first; data indices first_ ..
    int32_t first_ = 0;
    std::map<const Template*, std::vector<Handle<RecyclingCell>>> parked_;
    const Template* asking_ = nullptr;
    bool subscribed_ = false;
};

} // namespace engine
