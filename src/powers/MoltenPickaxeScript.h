#pragma once
// The Molten pickaxe: a glow that follows its level; its power shakes the ground and raises
// volcanic spikes one a second, then ends itself. The end sinks the spikes again.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}
class PowerShape;

class MoltenPickaxeScript : public engine::Component {
public:
    static constexpr float kRisenY = -0.2753752f, kSunkY = -3.0f, kSinkSeconds = 1.0f;

    std::vector<engine::Handle<engine::GameObject>> Spikes;  // in rising order
    std::shared_ptr<engine::AudioClip> StartUpEarthQuake, SpikeEffect;
    engine::Handle<PowerShape> GlowingMoltenSpriteRenderer;
    std::vector<std::string> GlowingMoltenSpriteLevels;  // one per glow tier

    void CheckPowerEvent(PickaxePowerStates::PowerState state);
    void CleanUp();
    void UpdateMoltenSprite();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine StartVolcanicSpikeExplosion();
};
