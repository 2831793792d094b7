#pragma once
// "LuckyEventScreen", the lucky event's loop: three event missions whose golden coins are
// collected (doubled by a video) once all three are done, then three new ones; and a pot that
// takes the coins 15 at a time until its 100 are in, when the portal to the Lucky biome opens for
// 90 s. Pot and missions live in the saved state; the screen reads and advances them.
// LuckyMissionNotification lights a pip elsewhere when an event mission completes. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "store/AdsController.h"
#include "ui/UIScreenManager.h"

class ItemCostHelper;
class MissionGoal;
class UIMissionTracker;
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class UILuckyEventScreen : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "LuckyEventScreen";
    static constexpr const char* kDoublePopup = "LuckyDoublePopup";
    static constexpr const char* kTimer = "LuckyPortal";

    engine::Handle<engine::Image> progressBarPot;
    engine::Handle<engine::Text> progressBarPotPercent;
    engine::Handle<engine::Text> portalTimeRemaining;
    std::vector<engine::Handle<engine::GameObject>> PotStates;
    std::vector<engine::Handle<engine::GameObject>> portalActiveObjects, portalInactiveObjects;
    std::vector<engine::Handle<UIMissionTracker>> QuestMissions;
    engine::Event<> OnGoalHit, OnCoinCollect;
    engine::Handle<engine::Button> CollectButton;
    engine::Handle<ItemCostHelper> itemCostHelperInstance;

    void Show() override;
    void CheckEventState();
    void CheckHealthEvent();
    void updateMissions();
    void checkSubTasks();
    bool AreAllTasksComplete() const;
    void UpdateTimer();
    int32_t getQuestsValue() const;
    void rewardAndRerollQuests(int32_t q);
    void WhenCollectButtonTap();
    void WhenAdCompleteButtonCallback();
    void WhenAdOptOutCallback() { rewardAndRerollQuests(getQuestsValue()); }
    void OnAdSuccess(AdsController::AdPlacements placement);
    void AdClosed();
    void AdCleanup();
    void WhenPortalButtonTap();
    void WhenGoldCoinSpend(int32_t amount);

    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void SetPortalObjects(bool portalActive);
};

class LuckyMissionNotification : public engine::Component {
public:
    engine::Handle<engine::GameObject> notificationPip;
    std::vector<std::string> missionGoalsTracked;

    void RefreshGoalTrackers();
    void CheckForUpdatedGoals(const std::shared_ptr<MissionGoal>& missionGoalupdated);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
