#pragma once
// The Leaf power: a rumble and a shake, then the leaves burst out and the branch look shows; during
// the Harvest event leaf mobs follow. Five seconds after the end the leaves go and the look returns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Material;
class Renderer;
} // namespace engine

class LeafPickaxeScript : public engine::Component {
public:
    static constexpr float kBurstDelay = 2.0f, kSpacing = 0.5f, kCleanUpDelay = 5.0f;
    static constexpr const char* kMainTexture = "_MainTex";

    int32_t LeafMobCountToSpawn = 0;
    engine::Handle<engine::GameObject> LeafParticleEffect;
    engine::Handle<engine::Renderer> ThisRenderer;
    std::shared_ptr<engine::Material> BranchMaterial, LeafParticleMaterial, OldMaterial;
    std::vector<std::string> LeafColorLevels;
    std::shared_ptr<engine::AudioClip> LeafExplosionSoundEffect, EarthquakeRumble;

    void CheckPickaxePowerState(PickaxePowerStates::PowerState state);
    void UpdateLeafColors();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine delayStartEffect();
    engine::Routine cleanUp();
};
