#pragma once
// Small explanatory bubbles that an info button shows for a moment. A bubble fades in (0.3 s),
// stays until DefaultHoldDuration seconds of game time after the fade-in began, and fades out
// (0.8 s, or 0.1 s when closed early); every FadeIn starts the cycle again from the alpha it has.
// UIInfoBubbleController keeps one bubble of its group visible: opening one closes the previous,
// and tapping the button of a fully shown bubble closes it. Both are bound to the templates'
// buttons.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
}

class UIInfoBubble : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 0.8f;
    static constexpr float kQuickFadeOutSeconds = 0.1f;

    engine::Handle<engine::CanvasGroup> rootCG;
    float DefaultHoldDuration = 2.0f;
    int tweenID = -1;

    void FadeIn();
    void FadeOutQuickly();
    // Cancels a running alpha tween and stops the hold.
    void Cleanup();
    float Alpha() const;
    bool HoldPending() const { return delayFadeRoutine != 0; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DelayFadeOut(float seconds);
    void TweenAlpha(float to, float seconds);

    uint64_t delayFadeRoutine = 0;
};

class UIInfoBubbleController : public engine::Component {
public:
    engine::Handle<UIInfoBubble> CurrentBubble;

    void ToggleBubble(UIInfoBubble* newBubble);
    void SetBubbleActive(UIInfoBubble* newBubble);

protected:
    bool WantsUpdate() const override { return false; }
};
