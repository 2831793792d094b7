#pragma once
// The Runic pickaxe: every runic the player spends adds to a build-up kept in the save, and the
// power's explosion breaks as many blocks as it holds, at least 50, leaving 50 for the next one.
// For a subscriber the model's glow pulses.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
class Material;
} // namespace engine

class RunicPickaxeScript : public engine::Component {
public:
    // Saved; raised by every runic spent.
    static inline int32_t RunicBuildUpForPickaxeExplosion = 0;
    static constexpr const char* kBlockTag = "runicpickaxe";

    int32_t MinBlocksToExplode = 50;
    // Glow texture of each glow tier (entry t - 1 for tier t).
    std::vector<std::string> RunicPickaxeTextureLevels;
    std::shared_ptr<engine::Material> RunicGlowMaterial;
    std::string textureGlowName = "_MKGlowTex";
    std::string textureStrengthName = "_MKGlowTexStrength";
    engine::Vector2 ActiveRunicTweenRate{0, 1};
    float RateTweenPingPong = 1.0f;
    float t = 0.0f;
    engine::Handle<engine::GameObject> RunicParticleSystemGlow;
    engine::Handle<engine::Animation> PickaxePowerAnimation;
    std::string IntroRunicPickaxe, OutroRunicPickaxe;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void UpdatePickaxeTexture();
    // Bound in the template: the explosion, which spends the build-up.
    void BlockExplosionEvent();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
