/*
 * Moves and fades a modal with tweens and pulses its text. Place the modal before SlideIn, which
 * takes the current position as its destination.
 */
#include "progression/ModalSlide.h"

#include "core/AudioManager.h"
#include "engine/Application.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

constexpr Color kPulseColor{1, 0.92f, 0.016f, 1};

void MoveY(RectTransform* rect, float toY, Ease ease) {
    // The tween holds a handle, so an update after the rect is gone does nothing.
    Handle<RectTransform> target(rect);
    Tween::Value(rect->gameObject(), rect->anchoredPosition.y, toY, ModalSlide::kMoveSeconds)
        .setEase(ease)
        .setOnUpdate([target](float y) {
            if (RectTransform* r = target.get()) r->anchoredPosition.y = y;
        });
}

} // namespace

namespace ModalSlide {

void PlaceForLandscape(RectTransform* rect) {
    if (!rect || !UIScreenManager::IsLandscape()) return;
    // A 2000 wide screen and a 400 wide modal give 600 - 200 = 400.
    rect->anchoredPosition.x = static_cast<float>(Screen::width) * 0.6f * 0.5f - rect->rect().width * 0.5f;
}

void SlideIn(CanvasGroup* group, RectTransform* rect) {
    if (rect) {
        // At y 100 and height 400 the modal jumps to 40, then rises to 100.
        const float finalY = rect->anchoredPosition.y;
        rect->anchoredPosition.y = finalY + rect->rect().height * -0.15f;
        MoveY(rect, finalY, Ease::OutBack);
    }
    if (group) Tween::Alpha(group->gameObject(), 1, kMoveSeconds);
}

void SlideOut(CanvasGroup* group, RectTransform* rect) {
    if (rect) MoveY(rect, rect->anchoredPosition.y + rect->rect().height * -0.1f, Ease::OutSine);
    if (group) Tween::Alpha(group->gameObject(), 0, kMoveSeconds);
}

Routine Pulse(Handle<Text> text, std::shared_ptr<AudioClip> sound) {
    int size = 0;
    if (Text* t = text.get()) {
        size = t->fontSize;
        t->fontSize = static_cast<int>(static_cast<float>(size) * 1.2f);
        t->color = kPulseColor;
    }
    AudioManager::Play(sound);
    co_await WaitForSeconds{kPulseSeconds};
    // The text may have been destroyed during the wait, so the handle is resolved again. The
    // colour ends white whatever it was before.
    if (Text* t = text.get()) {
        t->fontSize = size;
        t->color = Color::White();
    }
}

} // namespace ModalSlide
