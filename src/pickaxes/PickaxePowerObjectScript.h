#pragma once
// The power object on a pickaxe model: tells the meter the power's duration when the model is
// placed (which also empties the charge), and while the power runs makes every tap break the block
// and adds 400 % to the picks per second.
#include <cstdint>

#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

class PickaxePowerObjectScript : public engine::Component {
public:
    int32_t DurationInSeconds = 0;
    bool instantBlockBreak = true;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void UpdateBaseDuration();
    void SetInstantBlockBreak(PickaxePowerStates::PowerState state);
};
