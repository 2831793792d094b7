#pragma once
// Hands the start and the end of a pickaxe's power to actions bound in the layout, and ends a
// running power from one.
#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "pickaxes/PickaxePowerController.h"

class PickaxePowerHelper : public engine::Component {
public:
    engine::SceneEvent<> OnPickaxePowerActive;
    engine::SceneEvent<> OnPickaxePowerEnd;

    void Start() override;
    void OnDestroy() override;
    // Ends a running power and empties the charge.
    void EndPickaxePower() { PickaxePowerController::ResetProgressionAndPower(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnPowerState(PickaxePowerController::PowerState state);
};
