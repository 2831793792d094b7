/*
 * Steps the face's emote as each block lands and runs the polaroid as a chain of timed steps.
 * After a wait the flash goes to full white, the picture and the share button appear under it, and
 * the flash fades before the capture is allowed. Each tween callback holds a Handle to this
 * component and tests it, since a tween may end after the scene has gone.
 */
#include "events/UIViriDezuAnimation.h"

#include "core/AudioManager.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/ScreenCapture.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

void UIViriDezuAnimation::ProgressPapaEmote() {
    // Counts up before it picks, so the first landing shows emote 1. Past the end of the list the
    // last face stays and just the pop plays.
    ++m_pEmoteIndex;
    if (m_pEmoteIndex >= 0 && m_pEmoteIndex < static_cast<int32_t>(PapaEmotes.size()))
        if (Image* face = PapaFaceImg.get()) face->sprite = PapaEmotes[static_cast<size_t>(m_pEmoteIndex)];
    if (UIPopColorAnimation* pop = PapaPopAni.get()) pop->DoAnimation();
}

void UIViriDezuAnimation::ShowPolaroidShareAfterDelay(float delay) { StartCoroutine(PolaroidAfter(delay)); }

Routine UIViriDezuAnimation::PolaroidAfter(float delay) {
    co_await WaitForSeconds{delay};
    if (polaroidSound) AudioManager::Play(polaroidSound);
    CanvasGroup* white = flash.get();
    if (!white) co_return;
    const Handle<UIViriDezuAnimation> self(this);
    Tween::Value(white->gameObject(), white->alpha, 1.0f, 0.2f).setOnUpdate([self](float a) {
        if (self && self->flash) self->flash->alpha = a;
    }).setOnComplete([self] {
        if (!self) return;
        for (CanvasGroup* g : {self->shareButton.get(), self->polaroid.get()})
            if (g) g->alpha = 1;
        if (CanvasGroup* share = self->shareButton.get()) share->interactable = share->blocksRaycasts = true;
        if (CanvasGroup* f = self->flash.get())
            Tween::Value(f->gameObject(), 1.0f, 0.0f, 0.3f)
                .setDelay(0.2f)
                .setOnUpdate([self](float a) {
                    if (self && self->flash) self->flash->alpha = a;
                })
                .setOnComplete([self] {
                    if (self && self->screenCapScript) self->screenCapScript->ScreenCapEnabled = true;
                });
        // Runs beside the fade, which takes 0.2 + 0.3 = 0.5 s, so the button pops once the white
        // has gone.
        self->StartCoroutine(self->PopShareAfter(0.6f));
    });
}

Routine UIViriDezuAnimation::PopShareAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    if (UIPopColorAnimation* pop = shareButtonAni.get()) pop->DoAnimation();
}
