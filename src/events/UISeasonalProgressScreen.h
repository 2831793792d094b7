#pragma once
// "SeasonalProgressScreen": the badge chain of one event run as a list, a row per badge goal with
// its amount, the badge it earns and its rewards, the goals done ticked. A past run whose track
// was not claimed comes first, and only then does the claim button pay; otherwise the running
// run's chain shows without a claim. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/RecyclingScrollView.h"
#include "events/EventBadgeSaveData.h"
#include "events/SeasonalGoalData.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Localize;
class LocalizationParamsManager;
class Template;
class Text;
} // namespace engine

// One picture of a row: the badge (slot 0) or a reward.
struct SeasonProgressRewardItem {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Localize> rewardLoc;
    engine::Handle<engine::Text> countText;
};

class SeasonalProgressScrollItem : public engine::RecyclingCell {
public:
    engine::Handle<engine::Localize> titleLoc;
    engine::Handle<engine::LocalizationParamsManager> titleLocalParams;
    std::vector<SeasonProgressRewardItem> rewardItems;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    engine::Handle<engine::Image> CheckMark;
    engine::Color DefaultColor{0.45f, 0.45f, 0.5f, 1};

    const SeasonalGoalData::GoalRequirement* m_data = nullptr;
    bool m_isUnlocked = false;
    bool m_isCurrentActive = false;
    EventBadgeSaveData m_seasonData;
    const SeasonalGoalData* m_seasonalGoalData = nullptr;
    int32_t m_dataIndex = 0;

    void SetData(int32_t dataIndex, bool isUnlocked, bool isActiveQuestWorkingOn, const EventBadgeSaveData& seasonData,
                 const SeasonalGoalData* goalData);
    void UpdateView();
    void RefreshCellView() override { UpdateView(); }

    static std::shared_ptr<engine::Template> CellTemplate();
};

class SeasonalProgressScrollController : public engine::RecyclingScrollDataSource {
public:
    static constexpr float kRowHeight = 100, kRewardHeight = 75;

    engine::Handle<engine::RecyclingScrollView> scroller;
    std::shared_ptr<engine::Template> cellViewPrefab;
    bool initComplete = false;
    int32_t m_currentLevel = 0;
    EventBadgeSaveData m_seasonData;
    const SeasonalGoalData* m_seasonalGoalData = nullptr;

    void SetData(std::vector<SeasonalGoalData::GoalRequirement> list, int32_t currentLevel, const EventBadgeSaveData& seasonData,
                 const SeasonalGoalData* goalData);
    void RefreshActiveData();
    void UpdateView();
    const std::vector<SeasonalGoalData::GoalRequirement>& Data() const { return _data; }

    int32_t GetNumberOfCells(engine::RecyclingScrollView& scroller) override;
    float GetCellViewSize(engine::RecyclingScrollView& scroller, int32_t dataIndex) override;
    engine::RecyclingCell* GetCellView(engine::RecyclingScrollView& scroller, int32_t dataIndex, int32_t cellIndex) override;

    void Awake() override;

private:
    std::vector<SeasonalGoalData::GoalRequirement> _data;
};

class UISeasonalProgressScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = ScreenNames::SeasonalProgressScreen;

    engine::Handle<SeasonalProgressScrollController> scrollController;
    engine::Handle<engine::Button> claimButton;
    // The shown run's save id; "" for none. The record itself lives in GameData::eventBadges.
    std::string eventBadgeSaveData;

    void Show() override;
    void CheckEndOfEvent();
    void ShowEvent(const std::string& saveDataId);
    void WhenClaimButton();

    static void RegisterTemplate();
};
