#pragma once
// The Glass power: the pickaxe rumbles, the screen shakes hard and the pickaxe shatters into glass
// blocks for the inventory (ten, times the block adder's whole part), with the achievement; its
// normal look comes back a while after the power.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Material;
}

class glassPickaxe : public engine::Component {
public:
    static constexpr int32_t kGlassBlocks = 10;
    static constexpr float kRestoreSeconds = 5.0f;

    std::string glassBreakTexture;
    std::shared_ptr<engine::AudioClip> rumbleAudio;
    engine::Handle<engine::ParticleEmitter> GlassParticleSystem;
    std::shared_ptr<engine::Material> defaultGlassMaterial;
    std::string defaultGlassTexture;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);
    // The glass a shattering gives at the block adder of this moment.
    static int32_t GlassGranted();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine breakEffect();
    engine::Routine restorePickaxeTexture();
};
