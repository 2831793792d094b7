#pragma once
// Cracks the screen for a while: the broken-glass effect on the camera at full strength with the
// break's sound, then fading to nothing over half a second. The effect stays enabled at strength
// 0 afterwards; it is switched off when the helper goes.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class ScreenOverlay;
} // namespace engine

class CameraGlassBreakHelper : public engine::Component {
public:
    static constexpr float kMendSeconds = 0.5f;

    float ValueForBroken = 1.0f;
    engine::Handle<engine::ScreenOverlay> CameraFilterInstance;
    std::shared_ptr<engine::AudioClip> GlassBreak;

    void BreakForADuration(float seconds);
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Break(float seconds);
    void SetStrength(float value);
};
