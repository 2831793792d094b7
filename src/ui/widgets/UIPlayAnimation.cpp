/*
 * The delayed methods pass the matching immediate one to After, which calls it when the timer
 * ends.
 */
#include "ui/widgets/UIPlayAnimation.h"

#include "core/CoroutineUtility.h"
#include "engine/Animation.h"

using namespace engine;

void UIPlayAnimation::Start() {
    // An assigned player is kept; only an empty handle is filled from this object.
    if (!targetAnimation) targetAnimation = GetComponent<Animation>();
}

void UIPlayAnimation::PlayDefaultAnimation() {
    if (Animation* a = targetAnimation.get()) a->Play();
}

void UIPlayAnimation::PlaySpecifiedAnimation() {
    Animation* a = targetAnimation.get();
    if (!a) return;
    if (specificAnimationName.empty()) a->Play();
    else a->Play(specificAnimationName);
}

void UIPlayAnimation::StopAnimation() {
    if (Animation* a = targetAnimation.get()) a->Stop();
}

void UIPlayAnimation::After(void (UIPlayAnimation::*play)()) {
    Handle<UIPlayAnimation> self(this);
    // The delay is read now, but the player and clip name only when the timer ends. Requests do
    // not replace each other, so two calls play twice.
    StartCoroutine(CoroutineUtility::SimpleTimer(delay, [self, play] {
        if (self) (self.get()->*play)();
    }));
}

void UIPlayAnimation::DelayPlayDefaultAnimation() { After(&UIPlayAnimation::PlayDefaultAnimation); }
void UIPlayAnimation::DelayPlaySpecifiedAnimation() { After(&UIPlayAnimation::PlaySpecifiedAnimation); }
