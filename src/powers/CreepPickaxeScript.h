#pragma once
// The Creep pickaxe: mobs come more often while it is equipped, and its power flashes the red
// head, explodes and breaks 25 blocks in quick passive hits.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class CreepPickaxeScript : public engine::Component {
public:
    static constexpr float kMobSpawnBonus = 10.0f;
    static constexpr int32_t kFlashes = 4, kBlocks = 25;
    static constexpr float kFlashSeconds = 0.25f, kSecondsBetweenBlocks = 0.025f;

    std::shared_ptr<engine::AudioClip> creepRumble;
    std::shared_ptr<engine::AudioClip> creepExplosion;
    engine::Handle<engine::GameObject> CreepHeadRed;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void UpdateRedCreepTexture(bool enabled);

    void Start() override;
    void OnDestroy() override;

    // The 25 breaks; runs on the game's root object, so it ends even if the model goes.
    static engine::Routine BlockExplosion();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Explode();
};
