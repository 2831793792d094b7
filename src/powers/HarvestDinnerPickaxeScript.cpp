/*
 * Moves the model in, keeps it shaking and summons mobs by weighted draw. Power events only start
 * the intro and set a stop flag; the animations' own callbacks carry the sequence on, from intro
 * to shake and summoning, and from the last shake to the outro. The summoning coroutine doesn't
 * look at the flag.
 */
#include "powers/HarvestDinnerPickaxeScript.h"

#include "bosses/MobControllerNew.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Delegate.h"
#include "events/EventController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameBalance.h"

using PPC = PickaxePowerController;

void HarvestDinnerPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &HarvestDinnerPickaxeScript::CheckPowerState));
}

void HarvestDinnerPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &HarvestDinnerPickaxeScript::CheckPowerState));
}

void HarvestDinnerPickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // The previous power's end left the flag set, and the first shake would go straight to the
        // outro if it stayed so.
        ShouldStopPickaxePower = false;
        if (AnimationInstance) AnimationInstance->Play(MoveIntro);
    } else if (state == PPC::PowerState::End) {
        // The model isn't moved here; the callback at the end of the current shake sees the flag
        // and plays the outro.
        ShouldStopPickaxePower = true;
    }
}

void HarvestDinnerPickaxeScript::HarvestStartCallback() {
    if (AnimationInstance) AnimationInstance->Play(Shake);
    StartCoroutine(delayEffect());
}

void HarvestDinnerPickaxeScript::HarvestShakeCallback() {
    if (ShouldStopPickaxePower && AnimationInstance) AnimationInstance->Play(MoveOutro);
}

engine::Routine HarvestDinnerPickaxeScript::delayEffect() {
    int32_t total = 0;
    for (int32_t w : MobWeights) total += w;
    // Runs its full count even when the power ends first.
    for (int32_t j = 0; static_cast<float>(j) < GameBalance::gameBalance->harvestPickaxesMobsToSummon; ++j) {
        // No weights: no mob at this step, and the step still waits.
        int32_t r = ResourceManager::rand.Next(0, total);
        for (size_t i = 0; i < MobWeights.size() && i < MobsToSpawn.size(); ++i) {
            // Each weight passed over is taken off the draw. With weights 5, 3 and 2, a draw of 6
            // fails against 5, becomes 1, and picks the second kind.
            if (r < MobWeights[i]) {
                // The season is checked for every mob, so a change during the summoning affects
                // those still to come.
                const MobType mob = EventController::ACTIVE_SEASON == SpecialEvent::Harvest ? MobsToSpawn[i] : MobType::Creep;
                MobControllerNew::SummonMob(mob, 1, false, 0.0f);
                break;
            }
            r -= MobWeights[i];
        }
        co_await engine::WaitForSeconds{kSpacing};
    }
}
