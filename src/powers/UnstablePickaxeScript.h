#pragma once
// The Unstable power: once a real second the game's time (and the sound's pitch with it) glides
// to slow motion or fast forward at random, under a long camera shake and a looped sound; the end
// puts everything back.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class AudioSource;
}

class UnstablePickaxeScript : public engine::Component {
public:
    static constexpr float kFastLow = 6.0f, kFastHigh = 10.0f, kSlowLow = 0.05f, kSlowHigh = 0.4f;
    static constexpr float kGlideSeconds = 0.75f;

    engine::Handle<engine::GameObject> SpeedUpEffect;
    engine::Handle<engine::GameObject> SlowDownEffect;
    std::shared_ptr<engine::AudioClip> UnstableIntro;
    bool ShouldStopChangingTime = false;
    engine::AudioSource* InterruptableAudioSource = nullptr;
    float lastTarget = 1.0f;  // the target of the glide begun last

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void ResetEffect();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine randomizeTime();
};
