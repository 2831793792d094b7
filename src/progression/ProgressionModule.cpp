// The registration unit of progression and rewards: the goal definitions asset, the game
// services' sign-in question and answer receiver, the trophies with their win modal, and the
// class-level state of achievements, missions, records, prestige and the return reward.
#include <memory>

#include "core/GameModule.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "progression/Achievements.h"
#include "progression/BrelvoxDiffusion.h"
#include "progression/DiscoveryController.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/PrestigeArt.h"
#include "progression/PrestigeController.h"
#include "progression/PrestigeEffectScript.h"
#include "progression/ProgressionSave.h"
#include "progression/RecordsController.h"
#include "progression/TrophyController.h"
#include "progression/UIAchievePopup.h"
#include "progression/UIDailyRewards.h"
#include "progression/UIDiscoveryPopup.h"
#include "progression/UIGiftOfTheConqueror.h"
#include "progression/UIGoalCompleteModal.h"
#include "progression/UITrophyWinModal.h"
#include "progression/UIReturnRewardScreen.h"
#include "services/Analytics.h"

namespace {

// Assigns the sink rather than adding to it, so running this at registration and again on reset
// leaves one target.
void MirrorRecordsToAnalytics() { RecordsController::UserPropertySink = &Analytics::UpdateUserProperty; }

void RegisterResources() {
    MirrorRecordsToAnalytics();
    TunnelwightGoalDataSO::RegisterResources();
    TrophyController::RegisterResources();
    PrestigeArt::Register();
    PrestigeEffectScript::RegisterTemplate();
}

// Puts static state back to its starting values. These members outlive the scene objects, so
// values and subscriptions would otherwise carry over.
void ResetState() {
    Achievements::ResetForTests();
    MissionController::ResetForTests();
    RecordsController::ResetFreshData();
    // ResetFreshData empties only the values; the listeners have to be dropped separately.
    RecordsController::OnRecordChange.Clear();
    MirrorRecordsToAnalytics();
    DiscoveryController::ResetForTests();
    // Written directly: SetPrestigeLevel would also store the Prestiges record, raise
    // OnRecordChange and read the balance for a price. The cost stays 0 and its text empty until
    // SetPrestigeLevel or UpdatePrestigeCost runs.
    PrestigeController::Level = 0;
    PrestigeController::CurrentPrestigeCost = 0;
    PrestigeController::CurrentPrestigeCostText.clear();
    PrestigeController::PrestigeEvent.Clear();
    UIReturnRewardScreen::RewardGUIActive = false;
    TrophyController::ResetForTests();
    UIDailyRewards::mutexHeld = false;
    UIDailyRewards::zeroTimeChecked = false;
}

void RegisterScreens() {
    UIAchievePopup::RegisterTemplate();
    UITrophyWinModal::RegisterTemplate();
    UIGoalCompleteModal::RegisterTemplate();
    UIGiftOfTheConqueror::RegisterTemplate();
    UIDailyRewards::RegisterTemplate();
    UIDiscoveryPopup::RegisterTemplate();
    UIReturnRewardScreen::RegisterTemplate();
}

// The first object takes its name from the component's own constant, so the two cannot drift
// apart.
void BuildMainScene() {
    // Where the platform layer delivers the game services' answers.
    engine::GameObject::Create(BrelvoxDiffusion::kObjectName)->AddComponent<BrelvoxDiffusion>();
    engine::GameObject::Create("TrophyController")->AddComponent<TrophyController>();
    engine::GameObject::Create("DiscoveryController")->AddComponent<DiscoveryController>();
}

} // namespace

// The extern gives this const object external linkage; without it a namespace-scope const is
// private to its source file. Of the save hooks, Restore acts only in the After phase and
// ResetNewGame only in Before, while ResetPrestige changes the inventory in Before and logs its
// analytics event otherwise.
extern const GameModule kProgressionModule{
    .name = "progression",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .buildMainScene = BuildMainScene,
    .resetState = ResetState,
    .captureSave = ProgressionSave::Capture,
    .restoreSave = ProgressionSave::Restore,
    .resetNewGame = ProgressionSave::ResetNewGame,
    .resetPrestige = ProgressionSave::ResetPrestige,
};
