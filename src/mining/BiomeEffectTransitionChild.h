#pragma once
// The common part of every biome transition template: when the copy starts it shows the effect
// (or, at the lowest graphics quality, a plain full-screen fade when the template asks for one),
// plays its sound and spawns its extra object. The timing fields are read by the transition
// routine of BiomeEffectController.
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class Template;
} // namespace engine

class BiomeEffectTransitionChild : public engine::Component {
public:
    float StartUpTime = 0;
    std::shared_ptr<engine::AudioClip> AudioClipToPlay;
    float AudioClipDelayPlaySeconds = 0;
    engine::Color LowQualityFadeColor{0, 0, 0, 0};
    engine::Handle<engine::GameObject> GameObjectEffect;
    std::shared_ptr<engine::Template> GameObjectToInstantiate;
    float TimeToDisable = 0;
    float LowQualityWait = 0;
    float DelayBeforeDestroy = 1;
    bool UseFadeForLowQuality = false;

    static constexpr float kLowQualityFadeSeconds = 0.25f, kLowQualityHoldSeconds = 0.5f;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine LowQualityFade();
    engine::Routine DisableEffectLater();
};

// A full-screen picture that fades in over fadeIn seconds, holds, and fades out over fadeOut
// seconds, all in game time: the look of the placeholder transitions.
class FullScreenFade : public engine::Component {
public:
    float fadeIn = 0.5f, hold = 0.0f, fadeOut = 1.0f;
    float maxAlpha = 1.0f;

    void Update() override;
    float Alpha() const;

private:
    float elapsed_ = 0;
};
