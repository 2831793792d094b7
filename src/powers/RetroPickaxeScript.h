#pragma once
// The Retro pickaxe: a retro camera effect object for as long as the model exists, music as the
// power starts and a closing sound at its end. The effect's look shows only while the power burns.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class ScreenOverlay;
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

// The retro camera effect's tint: on while the Retro pickaxe's power burns, off in every other
// state (equipped, charging, ending, cooling down), as the pixelation is.
class RetroCameraLook : public engine::Component {
public:
    engine::Handle<engine::ScreenOverlay> look;

    void Start() override;
    void OnDestroy() override;
    void CheckPowerEvent(PickaxePowerStates::PowerState state);

protected:
    bool WantsUpdate() const override { return false; }
};
