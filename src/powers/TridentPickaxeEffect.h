#pragma once
// The Trident power: the underwater look of the Ocean and its low gravity in any biome while the
// power lasts; its particles show at every ninth level.
#include <vector>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "pickaxes/PickaxePowerState.h"

class TridentPickaxeEffect : public engine::Component {
public:
    static constexpr const char* kOceanEffectPath = "Biomes/Ocean/BiomeEffect";
    static constexpr float kLowGravity = 2.45f, kNormalGravity = 9.8f;

    std::vector<engine::Handle<engine::ParticleEmitter>> tridentPickaxeParticleSystems;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void CheckForParticleSystem();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool lowered_ = false;
};
