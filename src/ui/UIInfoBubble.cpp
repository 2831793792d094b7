/*
 * Runs a bubble's fade in, hold and fade out on one tween id and one coroutine id; each new fade
 * cancels the running tween first, and the controller works only through FadeIn, FadeOutQuickly
 * and Alpha.
 */
#include "ui/UIInfoBubble.h"

#include "engine/Tween.h"
#include "engine/ui/Canvas.h"

using engine::Tween;

float UIInfoBubble::Alpha() const { return rootCG ? rootCG->alpha : 0.0f; }

// Overwrites tweenID, so callers cancel a running tween before this, while its id is still known.
void UIInfoBubble::TweenAlpha(float to, float seconds) {
    if (!rootCG) return;
    tweenID = Tween::Alpha(rootCG->gameObject(), to, seconds).id();
}

void UIInfoBubble::Cleanup() {
    if (tweenID >= 0 && Tween::IsTweening(tweenID)) Tween::Cancel(tweenID);
    if (delayFadeRoutine != 0) {
        StopCoroutine(delayFadeRoutine);
        delayFadeRoutine = 0;
    }
}

void UIInfoBubble::FadeIn() {
    Cleanup();
    TweenAlpha(1.0f, kFadeInSeconds);
    delayFadeRoutine = StartCoroutine(DelayFadeOut(DefaultHoldDuration));
}

engine::Routine UIInfoBubble::DelayFadeOut(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before the fade: the hold is over, so a later Cleanup has no routine to stop.
    delayFadeRoutine = 0;
    if (Alpha() > 0) {
        if (tweenID >= 0 && Tween::IsTweening(tweenID)) Tween::Cancel(tweenID);
        TweenAlpha(0.0f, kFadeOutSeconds);
    }
}

void UIInfoBubble::FadeOutQuickly() {
    Cleanup();
    TweenAlpha(0.0f, kQuickFadeOutSeconds);
}

void UIInfoBubbleController::ToggleBubble(UIInfoBubble* newBubble) {
    // Mid-fade, at alpha 0.6 say, this fails and the tap starts the fade-in again.
    if (newBubble && CurrentBubble.get() == newBubble && newBubble->Alpha() == 1.0f) {
        newBubble->FadeOutQuickly();
        return;
    }
    SetBubbleActive(newBubble);
}

void UIInfoBubbleController::SetBubbleActive(UIInfoBubble* newBubble) {
    UIInfoBubble* current = CurrentBubble.get();
    if (current && current->Alpha() > 0 && current != newBubble) current->FadeOutQuickly();
    CurrentBubble = newBubble;
    if (newBubble) newBubble->FadeIn();
}
