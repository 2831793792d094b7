/*
 * Shows or hides the countdown root by the shared cooldown counter and rewrites its text on each
 * timer event, listening only while the widget is enabled.
 */
#include "events/UISnoMonTimer.h"

#include "engine/ui/Text.h"
#include "events/UISnowmonBuildScreen.h"
#include "state/GameDataEvents.h"
#include "state/GameDataSession.h"

void UISnoMonTimer::OnEnable() {
    const engine::Action refresh(this, &UISnoMonTimer::Refresh);
    // Removing first keeps one subscription even if enabling runs twice.
    GameData::OnTimerEvent.Remove(refresh);
    GameData::OnTimerEvent.Add(refresh);
    // The direct call avoids waiting for a tick.
    Refresh();
}

void UISnoMonTimer::OnDisable() { GameData::OnTimerEvent.Remove(engine::Action(this, &UISnoMonTimer::Refresh)); }

void UISnoMonTimer::Refresh() {
    const bool cooling = GameData::snowmonVisitTimer > 0;
    if (engine::GameObject* root = timerRoot.get(); root && root->activeSelf() != cooling) root->SetActive(cooling);
    if (engine::Text* text = timerText.get(); text && cooling) text->text = UISnowmonBuildScreen::GetTimeCountdownString();
}
