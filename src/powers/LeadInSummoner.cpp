/*
 * Runs a timed summon for its subclasses: the Active event starts a coroutine that waits out the
 * lead-in and then awaits SummonEach. Count, spacing and sound default to nothing, so a subclass
 * must fill them, the spacing before Start copies it.
 */
#include "powers/LeadInSummoner.h"

#include "bosses/MobControllerNew.h"
#include "core/AudioManager.h"
#include "engine/Delegate.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

// A count of 3 with a 0.5 second wait summons at 0, 0.5 and 1 second and finishes at 1.5; a count
// of zero or less summons nothing.
engine::Routine SummonEach(MobType type, int32_t count, float secondsAfterEach, bool force) {
    for (int32_t i = 0; i < count; ++i) {
        MobControllerNew::SummonMob(type, 1, force, 0.0f);
        co_await engine::WaitForSeconds{secondsAfterEach};
    }
}

void LeadInSummoner::Start() {
    midSummonDelay_ = secondsBetween_;
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &LeadInSummoner::CheckPowerEvent));
}

void LeadInSummoner::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &LeadInSummoner::CheckPowerEvent));
}

void LeadInSummoner::CheckPowerEvent(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) StartCoroutine(Summon());
}

engine::Routine LeadInSummoner::Summon() {
    AudioManager::Play(summonSound_);
    co_await engine::WaitForSeconds{kLeadIn};
    co_await SummonEach(mob_, toSpawn_, midSummonDelay_, true);
}
