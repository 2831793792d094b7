#pragma once
// The Circadian power: a clock appears over the block, its face whirls round and the time of day
// turns to its opposite (day to night or night to day) until the power ends.
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class CircadianPickaxeScript : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1.0f, kSpinSeconds = 2.7f, kSpinWait = 3.2f;

    engine::Handle<engine::Transform> ClockBackgroundTransform;
    engine::Handle<engine::Transform> ClockObject;
    std::shared_ptr<engine::AudioClip> ClockSpinEffect;
    std::shared_ptr<engine::AudioClip> ActivateTimeChangeEffect;
    int32_t Spins = 5;
    float EndAngle = 90.0f;

    void CheckPickaxePowerEvent(PickaxePowerStates::PowerState state);
    void CleanUp();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine startEffect();
    // Every shape of the clock at that opacity, or on the way there.
    void SetClockAlpha(float alpha);
    void FadeClock(float to);
};
