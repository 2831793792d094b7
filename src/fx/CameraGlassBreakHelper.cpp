/*
 * Runs the crack as a coroutine that sets the broken strength, waits, then hands the mending to a
 * tween; both go through one setter that does nothing once the overlay is gone.
 */
#include "fx/CameraGlassBreakHelper.h"

#include "core/AudioManager.h"
#include "engine/ScreenOverlay.h"
#include "engine/Tween.h"

using namespace engine;

void CameraGlassBreakHelper::SetStrength(float value) {
    if (ScreenOverlay* effect = CameraFilterInstance.get()) effect->SetFloat(effect->strengthProperty, value);
}

void CameraGlassBreakHelper::BreakForADuration(float seconds) { StartCoroutine(Break(seconds)); }

Routine CameraGlassBreakHelper::Break(float seconds) {
    if (ScreenOverlay* effect = CameraFilterInstance.get()) effect->set_enabled(true);
    if (GlassBreak) AudioManager::Play(GlassBreak);
    SetStrength(ValueForBroken);
    co_await WaitForSeconds{seconds};
    // Should the tween report after the helper is gone, the handle gives null and the step is
    // skipped.
    Handle<CameraGlassBreakHelper> self(this);
    Tween::Value(gameObject(), ValueForBroken, 0.0f, kMendSeconds).setOnUpdate([self](float v) {
        if (CameraGlassBreakHelper* h = self.get()) h->SetStrength(v);
    });
}

void CameraGlassBreakHelper::OnDestroy() {
    ScreenOverlay* effect = CameraFilterInstance.get();
    if (!effect) return;
    // The overlay can outlive the helper, so no crack may stay on it.
    effect->set_enabled(false);
    effect->SetFloat(effect->strengthProperty, 0.0f);
}
