#pragma once
// Feeds the gear store's rows to the recycling list: one row widget per visible row, 100 high.
// The display list is the tab's sorted, filtered copy of the store list.
#include <memory>
#include <vector>

#include "engine/ui/RecyclingScrollView.h"

class GearStoreItem;
class UIGearStoreTab;
namespace engine {
class Template;
}

class GearStoreScrollController : public engine::RecyclingScrollDataSource {
public:
    static constexpr float kRowHeight = 100;

    engine::Handle<engine::RecyclingScrollView> scroller;
    std::shared_ptr<engine::Template> cellViewTemplate;
    engine::Handle<UIGearStoreTab> parentTab;
    bool initComplete = false;

    // A null list is ignored; else it becomes the display list and the list shows from the top.
    void SetData(const std::vector<std::shared_ptr<GearStoreItem>>* list);
    // Reloads keeping the scroll place (after rows left the list).
    void RefreshActiveData();
    // Every visible row redraws.
    void UpdateView();
    // Takes a row off the display list (not off the store list).
    void Remove(const std::shared_ptr<GearStoreItem>& row);
    const std::vector<std::shared_ptr<GearStoreItem>>& Data() const { return data_; }

    int32_t GetNumberOfCells(engine::RecyclingScrollView& scroller) override;
    float GetCellViewSize(engine::RecyclingScrollView& scroller, int32_t dataIndex) override;
    engine::RecyclingCell* GetCellView(engine::RecyclingScrollView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    void Awake() override;

private:
    std::vector<std::shared_ptr<GearStoreItem>> data_;
};
