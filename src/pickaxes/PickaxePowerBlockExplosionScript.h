#pragma once
// Blows up a number of blocks when the meter reaches one state: after a wait, one whole-health
// hit every 0.025 s, each paying its yield as any break does, then one kill-feed line per kind.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

class PickaxePowerBlockExplosionScript : public engine::Component {
public:
    static constexpr float kSecondsBetweenBlocks = 0.025f;

    int32_t BlocksToExplode = 0;
    float secondsToWaitBeforeExplosion = 0.0f;
    PickaxePowerStates::PowerState PowerState = PickaxePowerStates::PowerState::Active;

    void Start() override;
    void OnDestroy() override;

    // The hits carry this tag (the object's name): the kill feed counts only tagged breaks.
    std::string Tag() const { return name(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnPowerState(PickaxePowerStates::PowerState state);
    engine::Routine Explode();
};
