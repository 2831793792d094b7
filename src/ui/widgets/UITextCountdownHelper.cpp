/*
 * Subscribes to the shared timer once a target is set, turns each tick into the seconds left and
 * writes them as text, and leaves the timer on destruction.
 */
#include "ui/widgets/UITextCountdownHelper.h"

#include <algorithm>
#include <cstdint>

#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "ui/UIUtility.h"

using namespace engine;

void UITextCountdownHelper::SetTimeRemaining(std::optional<DateTime> timeToGoal) {
    if (!timeToGoal) return;
    timeToGoalDateTime = *timeToGoal;
    TimerController::AddStartTimer(kTimerName, 0, 1, true, Action(this, &UITextCountdownHelper::CalculateTimeRemaining));
}

void UITextCountdownHelper::CalculateTimeRemaining() {
    // The fraction is kept for the tests below: at 0.4 the text is already empty but the event
    // still waits for zero, and 59.9 is written as 59 seconds.
    const double left = (timeToGoalDateTime - Clock::UtcNow()).TotalSeconds();
    // A listener may destroy this component, so the handle is checked before a member is touched
    // again.
    Handle<UITextCountdownHelper> self(this);
    if (left <= 0) OnTimerComplete.Invoke();
    if (!self) return;
    Text* text = TimerTextComponent.get();
    if (!text) return;
    // Whole seconds, the fraction dropped (held to what the clock text takes); less than one
    // second left reads as nothing.
    text->text = left < 1 ? std::string()
                          : BrelvoxNew::UIUtility::SecondsToClockString(
                                static_cast<int32_t>(std::min(left, static_cast<double>(INT32_MAX))), false);
}

void UITextCountdownHelper::OnDestroy() {
    TimerController::UnsubscribeToTimer(kTimerName, Action(this, &UITextCountdownHelper::CalculateTimeRemaining));
}
