/*
 * Writes the time left of one event into a text or a text parameter, driven by a named timer that
 * all such countdowns share. Starting subscribes to season updates, joins the timer and writes the
 * time once at once; destruction undoes both subscriptions.
 */
#include "events/UIEventTextCountdownHelper.h"

#include <algorithm>

#include "core/TimerController.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "ui/UIUtility.h"

void UIEventTextCountdownHelper::Start() {
    const engine::Action update(this, &UIEventTextCountdownHelper::StartCountDown);
    EventController::OnSpecialEventUpdate.Remove(update);
    EventController::OnSpecialEventUpdate.Add(update);
    StartCountDown();
    CalculateTimeRemaining();
}

void UIEventTextCountdownHelper::StartCountDown() {
    // A countdown for another season does not join the timer; a later season update calls this
    // again.
    if (SpecialEventTarget != EventController::ACTIVE_SEASON) return;
    TimerController::AddStartTimer(kTimerName, 0.0f, 1.0f, true,
                                   engine::Action(this, &UIEventTextCountdownHelper::CalculateTimeRemaining));
}

void UIEventTextCountdownHelper::CalculateTimeRemaining() {
    engine::Text* text = CountdownText.get();
    if (!text) return;
    // The season can change while the timer still ticks, and the text then shows a plain 0.
    if (SpecialEventTarget != EventController::ACTIVE_SEASON) {
        text->text.assign(1, '0');
        return;
    }
    const int32_t s = std::max(0, EventController::SecondsTillEventExpires());
    const std::string time = BrelvoxNew::UIUtility::SecondsToTimeCharString(s, true, false, hideSeconds, "", "");
    if (shouldUseTimeParam) {
        if (engine::LocalizationParamsManager* params = timeRemainingParams.get()) params->SetParameterValue(kDateParam, time);
    } else {
        text->text = time;
    }
    if (s < 1) OnTimerComplete.Invoke();
}

void UIEventTextCountdownHelper::OnDestroy() {
    // This countdown leaves first, so the test below sees an empty list when it was the last one.
    TimerController::UnsubscribeToTimer(kTimerName, engine::Action(this, &UIEventTextCountdownHelper::CalculateTimeRemaining));
    // The timer is shared: it stops only with the last countdown, so the others keep ticking.
    const auto it = TimerController::timers.find(kTimerName);
    if (it != TimerController::timers.end() && it->second.ListOfActions.empty()) TimerController::Stop(kTimerName);
    EventController::OnSpecialEventUpdate.Remove(engine::Action(this, &UIEventTextCountdownHelper::StartCountDown));
}
