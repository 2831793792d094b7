#pragma once
// The Bunny power: the scene goes dark with glowing eyes over the block while carrots fly at it;
// every carrot that reaches the block breaks it (at most one every 0.1 s).
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class BunnyPickaxeScript : public engine::Component {
public:
    static constexpr float kDarkPercent = 0.25f, kShakeDelay = 2.0f;

    std::shared_ptr<engine::AudioClip> BunnyVoice;
    engine::Handle<engine::GameObject> EyeEffectPrefab;

    void CheckPickaxePower(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Turns every carrot particle that reaches the block into a passive killing hit.
class BunnyParticleColliderScript : public engine::Component {
public:
    static constexpr float TIMECAP = 0.1f;
    static constexpr float AUDIOTIMECAP = 0.25f;

    float lastTimeHit = 0.0f;
    float lastTimeAudioPlay = 0.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> carrotHit;

    // One particle of its carrots touched the block.
    void OnParticleCollision();

protected:
    bool WantsUpdate() const override { return false; }
};

// The carrot stream while the power runs: the engine's particles do not collide, so the stream
// throws its bursts and reports a carrot reaching the block every `secondsPerCarrot`.
class CarrotShower : public engine::Component {
public:
    float secondsPerCarrot = 0.04f;
    engine::Handle<BunnyParticleColliderScript> collider;
    engine::Handle<engine::ParticleEmitter> carrots;

    void Update() override;

private:
    float nextCarrot_ = 0.0f;
};
