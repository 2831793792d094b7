#pragma once
// The Lightning power's storm: the scene darkens, the screen flashes white, the camera shakes and
// the light comes back; the model stops swinging until the flash is over.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class LightningPickaxeScript : public engine::Component {
public:
    static constexpr float kDimmed = 0.3f, kDarkSeconds = 1.5f, kFlashIn = 0.1f, kFlashOut = 0.5f;

    std::shared_ptr<engine::AudioClip> startOfLightningStormAudio, flashLightAudio;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine lightningStorm();
};
