#pragma once
// The Fire power: every break yields one block more while the power runs.
#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

class FirePickaxeScript : public engine::Component {
public:
    void CheckPickaxePower(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
