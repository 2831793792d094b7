/*
 * DoAnimation starts up to three separate tween chains: image colour, text colour and scale. Each
 * has two halves, the second started by the completion of the first. tweenIDs holds the half now
 * running in each slot, which is what lets a new pop cancel the old one.
 */
#include "ui/widgets/UIPopColorAnimation.h"

#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ColorTween.h"

using namespace engine;

void UIPopColorAnimation::Awake() {
    myTransform = RectOf(gameObject());
    // Captured once, so a flash that was cut short still returns to the original colour and not to
    // a half-flashed one. It also means a colour given to the image later is replaced when a flash
    // ends.
    defaultImgColor = PopImage ? PopImage->color : Color::White();
    defaultTxtColor = PopText ? PopText->color : Color::White();
}

void UIPopColorAnimation::Start() {
    if (AnimateOnStart) DoAnimation();
}

// The slot takes the second half's id as soon as that starts and returns to -1 when it ends, so
// cancelling by slot stops whichever half is running.
void UIPopColorAnimation::Flash(Graphic* graphic, Slot slot, Color back) {
    Handle<UIPopColorAnimation> self(this);
    Handle<Graphic> g(graphic);
    tweenIDs[slot] = ColorTween::Run(gameObject(), g, PopColor, PopDuration, Ease::OutElastic, [self, g, slot, back] {
        // The component may be gone when the first half completes; the second half is then not
        // started.
        if (!self) return;
        self->tweenIDs[slot] = ColorTween::Run(self->gameObject(), g, back, self->PopDuration, Ease::OutCirc, [self, slot] {
            if (self) self->tweenIDs[slot] = -1;
        });
    });
}

void UIPopColorAnimation::DoAnimation() {
    // Whatever the cancelled tweens had reached stays: the new pop starts from there.
    for (int& id : tweenIDs) {
        if (id == -1) continue;
        Tween::Cancel(id);
        id = -1;
    }
    if (WithColor) {
        if (PopImage) Flash(PopImage.get(), kImageColor, defaultImgColor);
        if (PopText) Flash(PopText.get(), kTextColor, defaultTxtColor);
    }
    GameObject* go = myTransform ? myTransform->gameObject() : gameObject();
    Handle<UIPopColorAnimation> self(this);
    // The scale chain runs with or without colour. At the default duration it takes 0.1 seconds up
    // and 0.1 back, ending at a scale of one whatever the scale was before.
    tweenIDs[kScale] = Tween::Scale(go, Vector3(kPopScale, kPopScale, kPopScale), PopDuration)
                           .setEase(Ease::OutElastic)
                           .setOnComplete([self, go = Handle<GameObject>(go)] {
                               if (!self || !go) return;
                               self->tweenIDs[kScale] = Tween::Scale(go.get(), Vector3::One(), self->PopDuration)
                                                            .setEase(Ease::OutCirc)
                                                            .setOnComplete([self] {
                                                                if (self) self->tweenIDs[kScale] = -1;
                                                            })
                                                            .id();
                           })
                           .id();
}
