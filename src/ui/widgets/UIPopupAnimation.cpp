/*
 * Awake can make the panel transparent, and DoAnimation then starts the rise, the fade, the sound
 * and a timed completion call. It runs when called directly, or by itself at the end of the frame
 * in which the panel is enabled.
 */
#include "ui/widgets/UIPopupAnimation.h"

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/DelayedCall.h"

using namespace engine;

void UIPopupAnimation::Awake() {
    if (startAtZeroAlpha && RootCanvasGroup) RootCanvasGroup->alpha = 0;
}

void UIPopupAnimation::OnEnable() {
    if (playOnEnable) StartCoroutine(PlayAtEndOfFrame());
}

Routine UIPopupAnimation::PlayAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    DoAnimation();
}

void UIPopupAnimation::DoAnimation() {
    // On a screen 1280 pixels high this gives 64.
    if (animationDistance < 0) animationDistance = static_cast<float>(Screen::height) * kDefaultDistanceShare;
    const bool moves = animationType == AnimType::MoveUpFadeIn;
    if (moves && RootAniRect) {
        RectTransform* rt = RootAniRect.get();
        // The rest position must be read before the shift: resting at 0 with a distance of 64, the
        // panel jumps to -64 and rises back to 0.
        const float restY = rt->anchoredPosition.y;
        rt->anchoredPosition.y = restY - animationDistance;
        Handle<RectTransform> h(rt);
        Tween::Value(rt->gameObject(), rt->anchoredPosition.y, restY, animationSpeed).setOnUpdate([h](float y) {
            if (h) h->anchoredPosition.y = y;
        });
    }
    // Alpha is zeroed only in Awake, so a replay does not make the panel transparent again first.
    if ((moves || animationType == AnimType::FadeIn) && RootCanvasGroup)
        Tween::Alpha(RootCanvasGroup->gameObject(), 1, animationSpeed).setEase(animationTween);
    if (withSound) AudioManager::Play(soundEffect);
    // Timed apart from the tweens, so completion is reported even when neither the rectangle nor
    // the group is set.
    DelayedCall::After(this, animationSpeed, &UIPopupAnimation::AnimationComplete);
}

void UIPopupAnimation::AnimationComplete() {
    BaseEventData data;
    data.selectedObject = gameObject();
    OnAnimationComplete.Invoke(data);
}
