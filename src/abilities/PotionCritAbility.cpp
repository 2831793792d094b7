/*
 * ActivateAbility applies the critical-chance boost and hooks two events;
 * UnSubscribeToDurationEvent undoes both when the state leaves InUse. Boosts are applied and
 * removed from the same table, so what was added is what comes off. The destructor unhooks
 * whatever is still subscribed.
 */
#include "abilities/PotionCritAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"
#include "state/Damage.h"
#include "state/GameDataPicks.h"

using namespace ability_tables;

PotionCritAbility::PotionCritAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::CritChancePotion, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::CritPercent, Steps(15, 5, 5)}}, kCards15Early);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::CritPercent, 100}};
    BaseDuration = 30;  // Duration stays 0 until the first use
}

namespace {
constexpr ability_effects::StatBoost kPotionCritAbilityBoosts[] = {{AbilityStatType::CritPercent, Stat::CriticalChance}};
// Returns an equal delegate on each call, which is how Remove finds the one that Add stored
// earlier.
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> EndHandler(PotionCritAbility* p) {
    return {p, &PotionCritAbility::UnSubscribeToDurationEvent};
}
engine::Action CritCounter() { return engine::Action(&PotionCritAbility::IncrementCritPotionStatCount); }
} // namespace

PotionCritAbility::~PotionCritAbility() {
    OnAbilityStateChange.Remove(EndHandler(this));
    Damage::CriticalHitEvent.Remove(CritCounter());
}

bool PotionCritAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    ability_effects::Spawn("Abilities/PotionCrit/PotionCrit");
    // Duration is read after the base activation, as it is still 0 before the first use.
    ability_effects::Spawn("Abilities/PotionCrit/CritParticleEffect", Duration);
    ability_effects::ApplyBoosts(*this, kPotionCritAbilityBoosts);
    // Removing first keeps a single subscription, so after a repeated activation a critical hit
    // still adds 1 to the count and not 2.
    Damage::CriticalHitEvent.Remove(CritCounter());
    Damage::CriticalHitEvent.Add(CritCounter());
    OnAbilityStateChange.Remove(EndHandler(this));
    OnAbilityStateChange.Add(EndHandler(this));
    return true;
}

void PotionCritAbility::UnSubscribeToDurationEvent(AbilityState oldState, AbilityState newState) {
    // Changes between other states are ignored: InUse to OnCoolDown passes this test, a change
    // that starts from OnCoolDown does not.
    if (oldState != AbilityState::InUse || newState == AbilityState::InUse) return;
    ability_effects::RemoveBoosts(*this, kPotionCritAbilityBoosts);
    Damage::CriticalHitEvent.Remove(CritCounter());
    OnAbilityStateChange.Remove(EndHandler(this));
}

void PotionCritAbility::ActivateCoolDown() {
    Ability::ActivateCoolDown();
    // The hit values drop back once the cooldown starts.
    Damage::UpdateCurrentStats();
}

void PotionCritAbility::IncrementCritPotionStatCount() { GameData::AbilityPotionCritHitCounter += 1.0f; }
