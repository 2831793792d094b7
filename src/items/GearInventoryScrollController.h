#pragma once
// Feeds the gear inventory's groups to the recycling list: one row per group, as high as its
// lines of four slots plus the title (a group that stopped showing keeps a sliver of a row, so
// the list's places stay put until the next showing rebuilds it).
#include <memory>
#include <vector>

#include "engine/ui/RecyclingScrollView.h"
#include "items/GearGroup.h"

namespace engine {
class Template;
}

class GearInventoryScrollController : public engine::RecyclingScrollDataSource {
public:
    static constexpr float kTitleHeight = 25, kLineHeight = 68, kGoneHeight = 0.05f;

    engine::Handle<engine::RecyclingScrollView> scroller;
    std::shared_ptr<engine::Template> cellViewTemplate;
    bool initComplete = false;

    // A null list is ignored; else it is shown from the top.
    void SetData(const std::vector<GearGroup>* list);
    // The rows on screen redraw.
    void RefreshActiveData();
    const std::vector<GearGroup>& Data() const { return data_; }

    int32_t GetNumberOfCells(engine::RecyclingScrollView& scroller) override;
    float GetCellViewSize(engine::RecyclingScrollView& scroller, int32_t dataIndex) override;
    engine::RecyclingCell* GetCellView(engine::RecyclingScrollView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    void Awake() override;

private:
    std::vector<GearGroup> data_;
};
