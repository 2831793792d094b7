#pragma once
// The main camera's look switches: the grey-scale look (a screen overlay with a strength, faded
// over time) and the glitch and paper-drawing filters, switched by flags that powers set and that
// outlive cameras. Until the image-effect pack arrives, grey scale is a grey veil over the mining
// field (under the HUD and the screens) and the two filters are screen overlays by look name.
#include <cstdint>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ScreenOverlay.h"
#include "engine/SingleInstance.h"

class CameraEffect : public engine::Component {
public:
    static constexpr const char* kStrength = "_Strength";
    // How much of the picture the look leaves out, from the far end (1: none of it is grey yet).
    static constexpr const char* kGradientOffset = "_GradientOffset";
    // Over the block and the pickaxe, under the HUD and the screens.
    static constexpr int kVeilLayerOrder = 114;

    static inline engine::SingleInstance<CameraEffect> Instance;
    // Wanted by the powers, kept across cameras.
    static inline bool ShouldEnableGlitch = false;
    static inline bool ShouldEnablePaperEffect = false;
    // Every camera effect checks its filters again when it is raised.
    static inline engine::Event<> RefreshCameraEffects;

    engine::Handle<engine::ScreenOverlay> GrayScaleScript;
    engine::Handle<engine::ScreenOverlay> GlitchScript;       // may be missing
    engine::Handle<engine::ScreenOverlay> PaperCameraScript;  // may be missing
    // The effect this one took the place of, given it back when this one goes.
    engine::Handle<CameraEffect> originalReference;

    void SetGlitchEffect(bool enable);
    void SetPaperEffect(bool enable);
    // Each present filter on exactly when its flag is set.
    void CheckCameraEffect();
    // Grey scale on at full strength, its gradient swept in over the fade-in, held `duration` real
    // seconds, then faded out and switched off; the target plays no part. A new call restarts it.
    void BlackAndWhite(float fadeinDuration, float duration, float fadeoutDuration, float effectTarget);
    // Grey scale on, its strength moved over `duration` real seconds; left on unless told.
    void FadeGrayScale(float originValue, float endValue, float duration, bool shouldDisableAtTheEnd);
    float GrayScaleStrength() const;
    float GrayScaleGradientOffset() const;
    bool GrayScaleOn() const;

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Fade(float from, float to, float duration, bool disableAtEnd);
    engine::Routine Flash(float in, float duration, float out);
    void SetStrength(float s);
    void SetGradientOffset(float g);
    uint64_t grayRoutine_ = 0;
    int layer_ = -1;
};
