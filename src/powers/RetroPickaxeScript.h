#pragma once
// The Retro pickaxe: a retro camera look for as long as the model exists, music as the power
// starts and a closing sound at its end.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Template;
}

class RetroPickaxeScript : public engine::Component {
public:
    static constexpr float kMusicDelay = 0.5f;

    std::shared_ptr<engine::Template> RetroCameraEffect;
    engine::Handle<engine::GameObject> RetroCameraEffectInstance;
    std::shared_ptr<engine::AudioClip> startMusic, endEffectClip;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine startEffect();
};
