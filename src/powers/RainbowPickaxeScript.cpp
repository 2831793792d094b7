/*
 * Scrolls the texture of the pickaxe's head at a speed chosen by the power state. CheckPowerEvent
 * stores the speed and Update moves the offset by it each frame. At speed 0 Update leaves early,
 * so CheckPowerEvent itself has to put the texture back to its start.
 */
#include "powers/RainbowPickaxeScript.h"

#include "engine/Material.h"
#include "engine/Time.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

namespace {
// The scroll speed by meter state; the others stand still.
float RateIn(PPC::PowerState s) {
    switch (s) {
    case PPC::PowerState::LevelOne: return 0.5f;
    case PPC::PowerState::LevelTwo: return 1.5f;
    case PPC::PowerState::Active: return 3.0f;
    case PPC::PowerState::End: return 1.5f;
    default: return 0.0f;
    }
}
constexpr float kWrap = 10.0f;
} // namespace

void RainbowPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RainbowPickaxeScript::CheckPowerEvent));
}

void RainbowPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RainbowPickaxeScript::CheckPowerEvent));
}

void RainbowPickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    rateOfOffsetChange = RateIn(state);
    // Comparing with exactly 0 works because RateIn returns a literal zero for the resting states.
    // offsetTracker keeps its value, so the next charge scrolls on from there.
    if (rateOfOffsetChange == 0 && rainbowPickaxeHead) rainbowPickaxeHead->mainTextureOffset = {0, 0};
}

void RainbowPickaxeScript::Update() {
    if (rateOfOffsetChange == 0) return;
    float offset = offsetTracker - engine::Time::deltaTime * rateOfOffsetChange;
    if (offset < kWrap) offset += kWrap;
    offsetTracker = offset;
    if (rainbowPickaxeHead) rainbowPickaxeHead->mainTextureOffset = {offset, 0};
}
