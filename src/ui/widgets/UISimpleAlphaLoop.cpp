/*
 * Runs at most one looping alpha tween on the group, remembering its id so that it can be
 * cancelled.
 */
#include "ui/widgets/UISimpleAlphaLoop.h"

#include "engine/ui/Canvas.h"

using namespace engine;

void UISimpleAlphaLoop::Awake() {
    if (FadeGroup) FadeGroup->alpha = FadeMinValue;
}

void UISimpleAlphaLoop::Start() {
    if (AnimateOnStart) EnableFade();
}

// The tween runs on the group's object, which may outlive this component.
void UISimpleAlphaLoop::OnDestroy() { DisableFade(); }

void UISimpleAlphaLoop::EnableFade() {
    CanvasGroup* group = FadeGroup.get();
    if (!group) return;
    // The old loop must stop before a new one starts, or both would write the same alpha.
    DisableFade();
    group->alpha = FadeMinValue;
    tweenID = Tween::Alpha(group->gameObject(), FadeMaxValue, FadeDuration)
                  .setEase(TweenEase)
                  .setLoopPingPong()
                  .setDelay(FadeLoopStartDelay)
                  .id();
}

void UISimpleAlphaLoop::DisableFade() {
    if (tweenID) Tween::Cancel(*tweenID);
    tweenID.reset();
}

bool UISimpleAlphaLoop::IsFading() const { return tweenID && Tween::IsTweening(*tweenID); }
