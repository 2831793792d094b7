#pragma once
// The Scarecrow pickaxe: its hanging objects show by the pickaxe's level within each ten; its
// power dims the light, may call a tumbleweed, and hands out one spooky candy (a better one at
// random during Halloween).
#include <vector>

#include "engine/Object.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxePowerState.h"

class ScarecrowPickaxeScript : public engine::Component {
public:
    static constexpr float kNightLight = 0.3f;

    std::vector<engine::Handle<engine::GameObject>> PickaxeHangingObjects;
    std::vector<int32_t> HangingObjectsActivationLevels;  // parallel to PickaxeHangingObjects

    void CheckPowerEvent(PickaxePowerStates::PowerState state);
    void CheckPickaxeLevel();
    void CandyHunt();
    // The candy a draw in [0, 1) gives.
    static BlockIndex CandyFor(double x);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
