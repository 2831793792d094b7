#pragma once
// "SeasonalBadgePopup": every badge record of the player (one per event run) as a grid of badge
// pictures, three to a row; a record whose run earned no badge shows its first badge covered. A
// tap on a badge opens "SeasonalBadgeInfoPopup" with its name and description. Rebuilt each time
// it shows. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/RecyclingScrollView.h"
#include "events/EventBadgeSaveData.h"
#include "ui/UIScreen.h"

class SeasonalGoalData;
namespace engine {
class Image;
class Template;
} // namespace engine

// The badge a record shows: the track's badge for level - 1, held to the badges there are, and
// whether it is covered (no badge earned in that run).
struct BadgeLook {
    const SeasonalGoalData* track = nullptr;
    int32_t badge = -1;
    bool covered = true;
    static BadgeLook Of(const EventBadgeSaveData& record);
};

class SeasonalBadgeScrollItem : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> iconHider;
    EventBadgeSaveData saveData;

    void SetData(const EventBadgeSaveData& record);
    void UpdateView();
    // Opens the info popup for this badge.
    void OnClick();

protected:
    bool WantsUpdate() const override { return false; }
};

class SeasonalBadgeScrollRow : public engine::RecyclingCell {
public:
    static constexpr int32_t kPerRow = 3;
    std::vector<engine::Handle<SeasonalBadgeScrollItem>> items;

    // Cell i shows record startingIndex + i while there is one, else it hides.
    void SetData(const std::vector<EventBadgeSaveData>& list, int32_t startingIndex);
    // Layout tool for a row template: cells 1 and 2 become copies of cell 0 ("_generated") in the
    // places of the cells they replace.
    void RebuildCells();

    static std::shared_ptr<engine::Template> CellTemplate();
};

class SeasonalBadgeScrollController : public engine::RecyclingScrollDataSource {
public:
    static constexpr float kRowHeight = 100;

    std::vector<EventBadgeSaveData> _data;
    engine::Handle<engine::RecyclingScrollView> scroller;
    std::shared_ptr<engine::Template> cellViewPrefab;
    bool initComplete = false;

    // Shows the list from its top.
    void SetData(std::vector<EventBadgeSaveData> list);
    void RefreshActiveData();
    void UpdateView();

    int32_t GetNumberOfCells(engine::RecyclingScrollView& scroller) override;
    float GetCellViewSize(engine::RecyclingScrollView& scroller, int32_t dataIndex) override;
    engine::RecyclingCell* GetCellView(engine::RecyclingScrollView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    void Awake() override;
};

class UISeasonalBadgeScreen : public UIScreenManager::UIScreen {
public:
    engine::Handle<SeasonalBadgeScrollController> scrollController;
    engine::Handle<engine::GameObject> noBadgesRoot;

    using UIScreen::Hide;
    void Show() override;

    static void RegisterTemplate();
};
