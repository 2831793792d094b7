#pragma once
// The Harvest Dinner power: the model moves in and shakes, and twenty mobs come one every half
// second, drawn by weight from the template's kinds during the Harvest event, creeps otherwise.
// The shake repeats until the power is over, then the model moves out.
#include <string>
#include <vector>

#include "bosses/MobType.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
}

class HarvestDinnerPickaxeScript : public engine::Component {
public:
    static constexpr float kSpacing = 0.5f;

    engine::Handle<engine::Animation> AnimationInstance;
    std::string MoveIntro, Shake, MoveOutro;
    std::vector<MobType> MobsToSpawn;
    std::vector<int32_t> MobWeights;  // parallel to MobsToSpawn
    bool ShouldStopPickaxePower = false;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    // Bound to the animations: the end of the intro, the end of each shake, the template's clean-up.
    void HarvestStartCallback();
    void HarvestShakeCallback();
    void CleanUp() { ShouldStopPickaxePower = true; }

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine delayEffect();
};
