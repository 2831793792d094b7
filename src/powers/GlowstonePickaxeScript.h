#pragma once
// The Glowstone power: the scene goes dark while the pickaxe's own glow lights up, until the end.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Light;
}

class GlowstonePickaxeScript : public engine::Component {
public:
    static constexpr float kGlow = 3.0f;

    engine::Handle<engine::Light> glowStoneLight;
    std::shared_ptr<engine::AudioClip> flashCharge;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine fadeGlowStone(float startIntensity, float endIntensity, bool shouldWait);
};
