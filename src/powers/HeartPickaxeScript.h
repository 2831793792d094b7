#pragma once
// The Heart power: the model leans over the block and beats four times; from the first beat on a
// random mob comes every half second while the power runs, and then the model goes back to rest.
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Template;
} // namespace engine

class HeartPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kPulses = 4;
    static constexpr float kPulseGap = 2.0f, kMoveSeconds = 1.0f, kBounceSeconds = 0.5f, kSettleSeconds = 2.0f;
    static constexpr float kFirstMobDelay = 0.5f, kEffectLifetime = 2.0f;

    float rateMobToSpawn = 0.5f;
    engine::Vector3 positionToPulse{-0.02f, -3.69f, 0};
    engine::Vector3 rotationToPulse{0, 0, -45};
    float scaleToBounce = 1.8f;
    std::shared_ptr<engine::Template> heartExplosion;
    std::shared_ptr<engine::AudioClip> heartExplosionSound;
    // The model's rest pose, taken when the behaviour starts.
    float initialScale = 1.0f;
    engine::Vector3 initialPosition{}, initialRotation{};
    bool hasStarted = false;
    float waitForSeconds = 0.5f;

    void CheckPowerEffect(PickaxePowerStates::PowerState state);
    void startAnimation();
    void ResetRotation();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine resizePulse();
    engine::Routine startPowerEffect();
    void Pulse();
};
