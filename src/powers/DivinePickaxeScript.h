#pragma once
// The Divine power: the model stops swinging, plays its intro (whose event shoots the divine
// lasers) and breaks the block in front ever faster while the power runs, then shows the kill feed
// of every block broken meanwhile, the player's own breaks included; at the end the lasers shrink
// away and the outro plays.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/BreakTally.h"
#include "powers/PowerShape.h"

class DivinePickaxeScript : public engine::Component {
public:
    static constexpr float kLaserTop = 5.0f, kLaserDepth = -1.0f;
    static constexpr float kLaserWidestMultiplier = 15.0f;
    static constexpr float kLaserScrollPerSecond = -15.0f;
    static constexpr float kOutroSeconds = 1.5f;

    engine::Handle<engine::Animation> IntroAnimation;
    std::string AnimationIntroClip;
    std::string AnimationOutroClip;
    std::vector<engine::Handle<PowerShape>> DivineLaserLineRenderers;
    BreakTally m_blocksBroken;
    int32_t blockInstanceCounter = 0;  // breaks of the run under way or last run

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void TrackBlockBreaks(BlockIndex block);
    // Bound to the intro's animation event.
    void StartDivineLaser();

    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine DivineRun();
    engine::Routine Outro();
};
