#pragma once
// The Rainbow pickaxe's head: its texture scrolls faster as the meter charges and fastest during
// the power; at rest and during the cooldown it stands still at its start.
#include <memory>

#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Material;
}

class RainbowPickaxeScript : public engine::Component {
public:
    std::shared_ptr<engine::Material> rainbowPickaxeHead;
    float rateOfOffsetChange = 0;  // texture offsets per second
    float offsetTracker = 0;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
