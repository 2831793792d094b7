#pragma once
// Particles, sounds and the white flash of a pickaxe's power, switched on while the meter is in
// one of the states (or has made one of the transitions) listed, and off otherwise. On low
// graphics quality a behaviour may flash the screen instead of playing its particles.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class ParticleEmitter;
}

class PickaxePowerParticleScript : public engine::Component {
public:
    std::vector<PickaxePowerStates::PowerState> StateTrigger;
    std::vector<PickaxePowerStates::PowerStateTransition> TransitionStateTrigger;
    float DelayAudioInSeconds = 0.0f;
    float DelayEffectInSeconds = 0.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> PickaxePowerAudioClips;
    engine::Handle<engine::GameObject> particleSystemParent;  // default: this object
    bool FadeGUIOnLowQuality = false;
    bool FadeGUIOverload = false;
    bool DisableLevelUpOnLowQuality = false;
    std::vector<engine::Handle<engine::ParticleEmitter>> particleSystems;

    void Start() override;
    void OnDestroy() override;

    void TriggerParticleSystem(bool turnOn);
    // The white flash over the whole screen.
    void FadeGUIStart();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnPowerState(PickaxePowerStates::PowerState state);
    void OnPowerTransition(PickaxePowerStates::PowerStateTransition transition);
    engine::Routine Trigger(bool turnOn);
    void PlaySounds();
    bool subscribedStates_ = false, subscribedTransitions_ = false;
};
