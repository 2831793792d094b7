#pragma once
// The Flower pickaxe's petals: they thicken as the meter charges, burst and burn during the power
// and settle three seconds after it.
#include <memory>
#include <utility>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Material;
}
class PowerParticles;

class FlowerPickaxeParticleScript : public engine::Component {
public:
    engine::Handle<PowerParticles> flowerParticle;
    std::shared_ptr<engine::Material> burntMaterial;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void SetEmissionRateAndMaxParticles(float rate, int maxParticles);
    void ResetParticleSettings();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine startEffect(bool isEnabled);
    std::shared_ptr<engine::Material> restingMaterial_;  // the renderer's when the petals were made
};
