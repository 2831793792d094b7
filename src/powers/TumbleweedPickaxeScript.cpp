/*
 * Runs the power as a chain: the Active event plays the intro, the intro calls
 * StartTumbleweedEffect, and the coroutine summons the mobs and then uses up the power's remaining
 * time.
 */
#include "powers/TumbleweedPickaxeScript.h"

#include "engine/Animation.h"
#include "engine/Delegate.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"
#include "powers/LeadInSummoner.h"

using PPC = PickaxePowerController;

void TumbleweedPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &TumbleweedPickaxeScript::CheckPowerEvent));
}

void TumbleweedPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &TumbleweedPickaxeScript::CheckPowerEvent));
    // The flag is static and outlives this model, so removal in mid-power must turn swinging back
    // on.
    PickaxeScript::ShouldTrackSwinging = true;
}

void TumbleweedPickaxeScript::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        PickaxeScript::ShouldTrackSwinging = false;
        if (animationComponent) animationComponent->Play(animationIntro);
    } else if (state == PPC::PowerState::End) {
        if (animationComponent) animationComponent->Play(animationOutro);
        PickaxeScript::ShouldTrackSwinging = true;
    }
}

void TumbleweedPickaxeScript::StartTumbleweedEffect() { StartCoroutine(delayEffect()); }

engine::Routine TumbleweedPickaxeScript::delayEffect() {
    co_await SummonEach(MobType::Tumbleweed, TumbleweedToSpawn, DelayBetweenSpawns, true);
    // Reached only once SummonEach has finished, so the time left cannot be cut while tumbleweeds
    // are still due.
    PPC::CurrentDuration = 0.0f;
}
