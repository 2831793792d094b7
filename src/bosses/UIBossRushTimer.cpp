/*
 * Shows or hides the cooldown's root and rewrites its text whenever GameData::OnTimerEvent fires
 * between OnEnable and OnDisable, with one refresh on enabling so that the view does not wait for
 * the next tick.
 */
#include "bosses/UIBossRushTimer.h"

#include "engine/Delegate.h"
#include "engine/ui/Text.h"
#include "state/GameDataEvents.h"
#include "state/GameDataSession.h"
#include "ui/GUIUtil.h"

using namespace engine;

void UIBossRushTimer::UpdateTimer() {
    const bool cooling = GameData::bossRushTimer > 0;
    // Switched only on a change, so a tick in the middle of a cooldown touches the text alone.
    if (GameObject* root = timerRoot.get(); root && root->activeSelf() != cooling) root->SetActive(cooling);
    if (Text* text = timerText.get()) text->text = GUIUtil::SecondsToTimeOfDayString(GameData::bossRushTimer);
}

void UIBossRushTimer::OnEnable() {
    GameData::OnTimerEvent.Remove(Action(this, &UIBossRushTimer::UpdateTimer));
    GameData::OnTimerEvent.Add(Action(this, &UIBossRushTimer::UpdateTimer));
    UpdateTimer();
}

void UIBossRushTimer::OnDisable() { GameData::OnTimerEvent.Remove(Action(this, &UIBossRushTimer::UpdateTimer)); }
