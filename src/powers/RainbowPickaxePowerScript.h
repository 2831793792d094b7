#pragma once
// The Rainbow power's beam: after a delay it sweeps back and forth across the block and narrows
// to nothing over fifteen seconds, under a long camera shake; any other state stops it in place.
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class RainbowPickaxePowerScript : public engine::Component {
public:
    static constexpr float kNarrowSeconds = 15.0f;

    float minX = -2.0f, maxX = 1.74f;
    float rate = 5.0f;  // units per second
    float startXScale = 13.0f;
    float delayEffect = 0.0f;
    std::shared_ptr<engine::AudioClip> activePowerAudio;
    int32_t sign = 1;
    bool shouldCycleEffect = false;
    engine::Vector3 baseEffect, postitionEffect;

    void CheckPowerState(PickaxePowerStates::PowerState state);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine startEffect();
};
