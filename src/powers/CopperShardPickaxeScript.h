#pragma once
// The Copper Shard power: two seconds in, a white flash and a frost effect (above the lowest
// graphics quality), with the freezing sounds. Its model also carries a part that turns steadily.
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Template;
}

class CopperShardPickaxeScript : public engine::Component {
public:
    static constexpr float kFlashAfter = 2.0f, kFlashIn = 0.1f, kFlashOut = 0.5f, kThawSoundDelay = 3.0f;

    std::shared_ptr<engine::Template> FrostEffect;  // looks after its own lifetime
    std::shared_ptr<engine::AudioClip> frozenSound, frozenEndSound;

    void CheckPowerState(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine initEffect();
};

// Turns its object by `speed` degrees about its own axes at every physics step while rotating.
class CopperShardPickaxeRotation : public engine::Component {
public:
    engine::Vector3 speed{0, 1, 0};
    bool isRotating = true;

    void Update() override;

private:
    double pending_ = 0;  // game time not yet stepped
};
