/*
 * Drives the grey-scale overlay and two filters of a camera. Enabling claims the shared instance
 * and adds a draw layer that turns the overlay's strength and gradient offset into a veil; the
 * fade and flash coroutines move those two values over time. The filters follow static flags, so
 * an effect enabled later picks them up at once.
 */
#include "fx/CameraEffect.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Render.h"
#include "engine/Time.h"

void CameraEffect::Start() { RefreshCameraEffects.Add({this, &CameraEffect::CheckCameraEffect}); }

void CameraEffect::OnDestroy() {
    // Off the event before it is raised below, so the refresh no longer reaches this effect.
    RefreshCameraEffects.Remove({this, &CameraEffect::CheckCameraEffect});
    // Only the holder hands the instance back; one that was already replaced leaves the newer
    // effect in place.
    if (Instance.get() == this) {
        Instance.Reset();
        if (CameraEffect* before = originalReference.get()) Instance.ClaimLast(before);
    }
    RefreshCameraEffects.Invoke();
}

void CameraEffect::CheckCameraEffect() {
    if (engine::ScreenOverlay* glitch = GlitchScript.get()) glitch->set_enabled(ShouldEnableGlitch);
    if (engine::ScreenOverlay* paper = PaperCameraScript.get()) paper->set_enabled(ShouldEnablePaperEffect);
}

void CameraEffect::OnEnable() {
    if (CameraEffect* current = Instance.get(); current && current != this) originalReference = current;
    Instance.ClaimLast(this);
    CheckCameraEffect();
    // The layer holds a handle, not the bare pointer, so a draw after the component is gone finds
    // null.
    engine::Handle<CameraEffect> self(this);
    layer_ = engine::Graphics::AddLayer(kVeilLayerOrder, [self](engine::DrawList& list) {
        const CameraEffect* c = self.get();
        if (!c || !c->GrayScaleOn()) return;
        // Strength 0.5 with offset 0.5 gives 0.25, a veil of opacity 0.3; full strength with no
        // offset gives 1.2, capped at 0.85 so the field still shows through.
        const float s = std::clamp(c->GrayScaleStrength(), 0.0f, 1.0f) * (1 - std::clamp(c->GrayScaleGradientOffset(), 0.0f, 1.0f));
        if (s <= 0) return;
        list.FillRect({0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)},
                      {0.55f, 0.55f, 0.55f, std::min(0.85f, 1.2f * s)});
    });
}

void CameraEffect::OnDisable() {
    engine::Graphics::RemoveLayer(layer_);
    layer_ = -1;
}

void CameraEffect::SetGlitchEffect(bool enable) {
    ShouldEnableGlitch = enable;
    CheckCameraEffect();
}

void CameraEffect::SetPaperEffect(bool enable) {
    ShouldEnablePaperEffect = enable;
    CheckCameraEffect();
}

float CameraEffect::GrayScaleStrength() const { return GrayScaleScript ? GrayScaleScript->GetFloat(kStrength) : 0.0f; }

float CameraEffect::GrayScaleGradientOffset() const { return GrayScaleScript ? GrayScaleScript->GetFloat(kGradientOffset) : 0.0f; }

void CameraEffect::SetGradientOffset(float g) {
    if (GrayScaleScript) GrayScaleScript->SetFloat(kGradientOffset, g);
}

bool CameraEffect::GrayScaleOn() const { return GrayScaleScript && GrayScaleScript->enabled(); }

void CameraEffect::SetStrength(float s) {
    if (GrayScaleScript) GrayScaleScript->SetFloat(kStrength, s);
}

void CameraEffect::FadeGrayScale(float originValue, float endValue, float duration, bool shouldDisableAtTheEnd) {
    if (!GrayScaleScript) return;
    // Fade and flash share one routine slot, so stopping it first keeps two from writing the
    // strength at once.
    StopCoroutine(grayRoutine_);
    GrayScaleScript->set_enabled(true);
    // A flash cut short may have left an offset that would thin the veil.
    SetGradientOffset(0.0f);
    grayRoutine_ = StartCoroutine(Fade(originValue, endValue, duration, shouldDisableAtTheEnd));
}

void CameraEffect::BlackAndWhite(float fadeinDuration, float duration, float fadeoutDuration, float) {
    if (!GrayScaleScript) return;
    StopCoroutine(grayRoutine_);
    GrayScaleScript->set_enabled(true);
    SetStrength(1.0f);
    grayRoutine_ = StartCoroutine(Flash(fadeinDuration, duration, fadeoutDuration));
}

engine::Routine CameraEffect::Fade(float from, float to, float duration, bool disableAtEnd) {
    float t = 0;
    SetStrength(from);
    // The strength keeps the last step's value: it stops just short of the end.
    for (;;) {
        co_await engine::NextFrame{};
        // With 0.15 s frames and a 0.5 s duration t goes 0.3, 0.6, 0.9, 1.2: a fade from 0 to 1
        // ends at 0.9.
        t += engine::Time::unscaledDeltaTime / duration;
        if (t >= 1) break;
        SetStrength(from + (to - from) * t);
    }
    if (disableAtEnd && GrayScaleScript) GrayScaleScript->set_enabled(false);
}

engine::Routine CameraEffect::Flash(float in, float duration, float out) {
    for (float t = 0; t < 1;) {
        SetGradientOffset(1 - t);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime / in;
    }
    // The loop ends before it writes offset 0, so the last bit is set here.
    SetGradientOffset(0.0f);
    co_await engine::WaitForSecondsRealtime{duration};
    for (float t = 0; t < 1;) {
        SetStrength(1 - t);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime / out;
    }
    if (GrayScaleScript) GrayScaleScript->set_enabled(false);
}
