/*
 * Shows a text note through the screen manager: CreateModal opens the screen and passes the text
 * to Initalize, which fills, sizes and places the note, fades it in and starts DelayedDismiss.
 * That coroutine fades the note out and removes the screen. dismiss_ links the two: it holds the
 * running countdown, or zero when there is none.
 */
#include "ui/UITextInfoModal.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

void UITextInfoModal::Awake() {
    // The template sets the fields before the note wakes when it builds inactive; a note built
    // active wakes at once and takes them at its first use instead.
    if (initialised_ || !FullModal || !BackgroundImg) return;
    FullModal->alpha = 0;
    // Kept because Initalize overwrites the image's colour, and a later note with a background
    // needs the original back.
    defaultBackgroundColor = BackgroundImg->color;
    initialised_ = true;
}

void UITextInfoModal::CreateModal(const std::string& message, bool withBackground) {
    CreateModal(message, std::nullopt, withBackground);
}

void UITextInfoModal::CreateModal(const std::string& message, std::optional<float> yLoc, bool withBackground) {
    UIScreenManager* m = UIScreenManager::Instance.get();
    if (!m) return;
    m->Show(kScreenName);
    if (auto* note = m->GetScreenComponent<UITextInfoModal>()) note->Initalize(message, withBackground, yLoc);
}

void UITextInfoModal::Initalize(const std::string& message, bool background, std::optional<float> yLoc) {
    Awake();
    // A countdown left from the previous text would remove the new one too early.
    if (dismiss_) StopCoroutine(dismiss_);
    dismiss_ = 0;
    if (BackgroundImg) BackgroundImg->color = background ? defaultBackgroundColor : ResourceManager::transColor;
    if (InfoText) InfoText->text = message;
    if (RectTransform* words = wordsRect.get(); words && InfoText)
        if (RectTransform* box = rectTrans.get())
        {
            const Vector2 wants = InfoText->PreferredSize(box->rect().width);
            // The words never take more than the box: in a box of 300 by 80, text that wants 420
            // by 60 gets 300 by 60.
            words->sizeDelta = {std::min(box->rect().width, wants.x), std::min(box->rect().height, wants.y)};
        }
    if (RectTransform* rt = rectTrans.get()) {
        // On a screen 1920 high, 0.25 gives 480, and 1.5 counts as 1. Without yLoc a reused note
        // keeps its height on the screen.
        if (yLoc) rt->anchoredPosition.y = Mathf::Clamp01(*yLoc) * static_cast<float>(Screen::height);
        // In landscape the note sits in the middle of the left 60 % of the screen.
        if (UIScreenManager::IsLandscape())
            rt->anchoredPosition.x = static_cast<float>(Screen::width) * 0.6f * 0.5f - rt->rect().width * 0.5f;
    }
    if (FullModal) Tween::Alpha(FullModal->gameObject(), 1.0f, kFadeSeconds);
    dismiss_ = StartCoroutine(DelayedDismiss(kShowSeconds));
}

Routine UITextInfoModal::DelayedDismiss(float seconds) {
    co_await WaitForSeconds{seconds};
    if (FullModal) Tween::Alpha(FullModal->gameObject(), 0.0f, kFadeSeconds);
    // Longer than the 0.5 second fade, so the note is invisible by the time it is removed.
    co_await WaitForSeconds{kRemoveAfterFadeSeconds};
    dismiss_ = 0;
    RemoveSelf();
}
