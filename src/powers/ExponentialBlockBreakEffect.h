#pragma once
// A breaker that a model's template sets up: while the power runs (or while its object is shown)
// it breaks the block in front again and again, slowly at first and faster every three breaks up
// to its top speed; a limited run shows the kill feed of what it broke. Its breaks are ordinary
// breaks: yield, the next block and every break event.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/BreakTally.h"

class ExponentialBlockBreakEffect : public engine::Component {
public:
    float MaxCycleSpeed = 5.0f;  // breaks per second at most
    float BlocksToBreak = 0.0f;  // 0 or less: no limit
    bool PickaxePowerListening = true;
    bool StartOnEnable = false;
    BreakTally m_blocksBroken;

    // One run, until its limit or until it is stopped.
    void StartBlockExplodeCurve();
    // Stops every run; what they tallied is not shown.
    void StopRuns();
    void TrackBlockBreaks(BlockIndex block);
    void CheckPickaxePowerEvent(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Run();
};
