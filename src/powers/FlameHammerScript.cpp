/*
 * Plays the hammer's intro and outro animations and, between them, a loop of fire sounds at random
 * gaps. Active starts the loop, which polls the power controller and stops by itself once the
 * power is no longer active. Swing tracking is a static flag shared with PickaxeScript: the loop
 * turns it off, and both End and destruction turn it on again.
 */
#include "powers/FlameHammerScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"

using PPC = PickaxePowerController;

void FlameHammerScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &FlameHammerScript::CheckPickaxePowerState));
}

void FlameHammerScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &FlameHammerScript::CheckPickaxePowerState));
    // The flag is static and outlives this script, so a hammer removed in mid-power must not leave
    // it off.
    PickaxeScript::ShouldTrackSwinging = true;
}

void FlameHammerScript::CheckPickaxePowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        if (HammerAnimation) HammerAnimation->Play(HammerIntroAnimation);
        StartCoroutine(audioCycleFire());
    } else if (state == PPC::PowerState::End) {
        if (HammerAnimation) HammerAnimation->Play(HammerOutroAnimation);
        PickaxeScript::ShouldTrackSwinging = true;
    }
}

engine::Routine FlameHammerScript::audioCycleFire() {
    PickaxeScript::ShouldTrackSwinging = false;
    while (PPC::IsActive) {
        // Only the sound stops near the end; the loop keeps waiting and checking until the power
        // is over.
        if (PPC::CurrentDuration > kQuietLastSeconds) {
            AudioManager::Play(FireRainEffect);
            ++fireRainsPlayed;
        }
        // A draw of 0.5 gives 0.25 + 0.5 * 0.5 = 0.5 seconds; the gap stays between 0.25 and 0.75.
        const float gap = kShortestGap + (kLongestGap - kShortestGap) * static_cast<float>(ResourceManager::rand.NextDouble());
        co_await engine::WaitForSeconds{gap};
    }
}
