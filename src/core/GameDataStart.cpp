// The start of play in the main scene: the power meter and the pickaxe, the one-second timer, the
// time away since the loaded save (paid once a run), and the first popups in their order. Main
// thread.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "backend/PFServerTime.h"
#include "backend/PFVersionCheck.h"
#include "core/GameModule.h"
#include "core/TimerController.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "events/EventController.h"
#include "events/SnomonDropData.h"
#include "events/UIEventExpiringModal.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/UIDailyRewards.h"
#include "services/PFNewsController.h"
#include "services/UINewsMessagePopup.h"
#include "state/GameData.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

// A countdown one second further on, never below 0.
int32_t TickDown(int32_t timer) { return engine::legacy::SaturateToInt32(std::max<int64_t>(0, static_cast<int64_t>(timer) - 1)); }

} // namespace

// ---- Start of play ----

void GameData::StartGame() {
    PickaxePowerController::Init();
    PickaxeGO_Controller::setActivePickaxe(Pickaxe::Wood, false, true, true);
    // The callback is a plain function, so a second start of play adds no second callback.
    TimerController::AddStartTimer(kSeasonalTimer, 0.0f, 1.0f, true, engine::Action(&GameData::OnTimerTick));
    if (TutorialController::ShouldOpenNormalChests()) {
        if (!EventController::CheckToAutoshowCurrentEventPopup() && UIEventExpiringModal::s_queuedModal)
            UIEventExpiringModal::CreateModal();
    }
    updateTimersInScene(_lastSaveTimeFromSave, _fromBiome, _furnaceBoostTime, _furnaceBoostLevel, _isRecoverySave);
    if (PFServerTime::TimeInitalized && !PFVersionCheck::autoCloudLoaded) UIDailyRewards::ShowDailyReward(false);
    // A pickaxe the save names but the player does not own is refused there; Wood stays.
    PickaxeGO_Controller::setActivePickaxe(_activePickaxe, false, false, true);
    if (loadExceptionOccured)
        UISimplePopup::CreatePopup("UI_POPUP/SAVE_ERROR_808229_TITLE", "UI_POPUP/SAVE_ERROR_808229_BODY", true, nullptr);
    FTETutorial_1::CreateTutorial();
    AttemptToShowLatestNewsPopup();
}

// The furnace's boost resumes from the kept values passed here (GameData::_furnaceBoostTime and
// _furnaceBoostLevel), which the items read themselves in their resumeTimers hook.
void GameData::updateTimersInScene(const std::string& lastSaveTimeFromSave, Biomes fromBiome,
                                   [[maybe_unused]] int32_t furnaceBoostTime, [[maybe_unused]] int32_t furnaceBoostLevel,
                                   bool isRecovery) {
    if (isRecovery || _lastSaveTimeSpent) return;
    const auto fileTime = engine::text::ParseInt64(lastSaveTimeFromSave);
    if (!fileTime) return;
    engine::DateTime lastSave;
    try {
        lastSave = engine::DateTime::FromFileTimeUtc(*fileTime);
    } catch (const std::out_of_range&) {
        engine::Debug::LogWarning("The save's time " + lastSaveTimeFromSave + " is no file time; no time away is paid");
        return;
    }
    // Spent: a later start of play in this run (a recovery copy, another load completion, the
    // main scene again) pays nothing twice; the time the game then runs is play, not absence.
    _lastSaveTimeSpent = true;
    lastSaveTime = lastSave;

    HandleIdleTime(lastSave, fromBiome);
    GameModules::ResumeTimers(lastSave);
}

// ---- News popup ----

void GameData::AttemptToShowLatestNewsPopup() {
    if (TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing) ||
        TutorialController::IsTutorialEnabled(TutorialType::FTE2_buy))
        return;
    const auto news = PFNewsController::GetFormattedNews();
    if (!news) return;
    UIScreenManager* screens = UIScreenManager::Instance.get();
    for (const NewsMessage& item : *news) {
        if (!item.usePopup || item.IsExpired()) continue;
        const auto& seen = NewsMessagesPopupsSeen;
        if (std::find(seen.begin(), seen.end(), item.id) != seen.end()) continue;
        if (!screens) return;
        // Marked seen only once the popup really came up.
        screens->QueueModal(UIPopupQueueData(ScreenNames::UINewsMessagePopup,
                                             [item] {
                                                 UIScreenManager* m = UIScreenManager::Instance.get();
                                                 auto* popup = m ? m->GetActiveScreen(ScreenNames::UINewsMessagePopup) : nullptr;
                                                 if (!popup) return;
                                                 UINewsMessagePopup::SetupAndShow(*popup, item);
                                                 NewsMessagesPopupsSeen.push_back(item.id);
                                             }),
                            true);
        return;  // one news popup per start of play
    }
}

// ---- One-second tick ----

void GameData::OnTimerTick() {
    if (snowmonVisitTimer == 1) SnomonDropData::canWatchSnowAd = true;
    snowmonVisitTimer = TickDown(snowmonVisitTimer);
    bossRushTimer = TickDown(bossRushTimer);
    OnTimerEvent.Invoke();
}
