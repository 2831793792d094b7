#pragma once
// The Tumbleweed power: the model stops swinging and plays its intro, whose event rolls the
// tumbleweeds in one by one; after the wait that follows the last one the power ends, even with
// time left. The outro plays at the end.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
}

class TumbleweedPickaxeScript : public engine::Component {
public:
    int32_t TumbleweedToSpawn = 0;
    float DelayBetweenSpawns = 0.0f;
    engine::Handle<engine::Animation> animationComponent;
    std::string animationIntro, animationOutro;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);
    // Bound to the intro animation: the summoning.
    void StartTumbleweedEffect();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine delayEffect();
};
