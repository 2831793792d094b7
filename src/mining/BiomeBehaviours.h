#pragma once
// The small behaviours on the biome effect templates: the moon arrival, the light by time of day
// in the Twilight Forest, the volcano and wasteland ambience, the volcano's rumble and the
// jungle's rain. Each acts when its copy starts and, where it holds something, when destroyed.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class MoonBiomeEffect : public engine::Component {
public:
    engine::Handle<engine::GameObject> particleObject;      // rises to local height 1.6 over 2 s
    engine::Handle<engine::GameObject> transitionParticles;  // on once the rise ends
    static constexpr float kRiseHeight = 1.6f, kRiseSeconds = 2.0f;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine AfterRise();
    std::vector<engine::Handle<engine::GameObject>> ufoSystems_;
};

// Night dims the main light to half and shows the dusk ray; day restores it with the dawn ray.
class TwilightForestEffect : public engine::Component {
public:
    engine::Handle<engine::GameObject> dawnRay, duskRay;
    static constexpr float kNightLightPercent = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void ApplyTimeOfDay();

protected:
    bool WantsUpdate() const override { return false; }
};

// A looping ambience on a borrowed interruptible source, given back with the effect.
class BiomeAmbienceEffect : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> ambience;
    // Volcano: the heat wave, shown only at graphics quality above 1.
    engine::Handle<engine::GameObject> heatWave;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::AudioSource* source_ = nullptr;
};
class VolcanoEffect : public BiomeAmbienceEffect {};
class WastelandEffect : public BiomeAmbienceEffect {};

// The volcano transition's shake and rumble.
class VolcanoTransitionEffect : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> rumble, transitionClip;
    static constexpr float kTransitionClipDelay = 1.3f;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Rain on some visits: a roll of the shared generator above the chance starts it.
class RainForestEffect : public engine::Component {
public:
    double ChanceOfRainPercent = 0.5;
    engine::Handle<engine::GameObject> rain;  // the rain, splashes and loop
    bool raining = false;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
