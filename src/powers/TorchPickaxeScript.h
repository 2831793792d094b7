#pragma once
// The Torch: a flame burns on the model (blue from level 7, out under water and on the Moon), the
// power shows fire or, in the Ocean, bubbles, and any tap or swing outside the power and its
// cooldown may start the power by chance.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class AudioSource;
class Material;
}
class PowerParticles;

class TorchPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kBlueFireLevel = 7;

    float TorchChanceOnFireTouchPick = 0.015f;
    engine::Handle<PowerParticles> TorchFire, TorchFireSmoke, onFireRegular, onFireBubbles;
    std::shared_ptr<engine::Material> regularFire, blueFire;
    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> FireOut, onFireClip, onBubblesClip;
    // The rates the template gave the four systems, read when the torch is made.
    float flameEmitRate = 0, smokeEmitRate = 0, fireEmitRate = 0, bubbleEmitRate = 0;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void CheckPickEvent(double picks, const std::string& text, bool critical, double blockDamage);
    void CheckPickaxeLevel();
    void OnBiomeChange();
    void ResetTorchEmission();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DelayLightTorch();
    void Subscribe(bool on);
};
