/*
 * Applies the luck boost at activation and leaves its removal to the state event, where CheckState
 * waits for the step out of InUse. The bottle and the lasting effect are spawned separately and
 * only for show.
 */
#include "abilities/LuckPotionAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"

using namespace ability_tables;

LuckPotionAbility::LuckPotionAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::LuckPotion, ::Rarity::Rare, 15);
    FillLevelTable({{AbilityStatType::Luck, Steps(15, 50, 20)}}, kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Luck, 400}};
    BaseDuration = 30;
    Duration = 30;
}

namespace {
// Both StartEffect and CheckState use this one list, so a stat added here is also taken away at
// the end.
constexpr ability_effects::StatBoost kLuckPotionAbilityBoosts[] = {{AbilityStatType::Luck, Stat::Luck}};
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> EndHandler(LuckPotionAbility* p) {
    return {p, &LuckPotionAbility::CheckState};
}
} // namespace

LuckPotionAbility::~LuckPotionAbility() { OnAbilityStateChange.Remove(EndHandler(this)); }

bool LuckPotionAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    // A second registration would run CheckState twice, so any earlier one goes first.
    OnAbilityStateChange.Remove(EndHandler(this));
    OnAbilityStateChange.Add(EndHandler(this));
    StartEffect();
    ability_effects::Spawn("Abilities/PotionLuck/PotionLuck");
    ability_effects::Spawn("Abilities/PotionLuck/LuckEffect", Duration);
    return true;
}

void LuckPotionAbility::StartEffect() { ability_effects::ApplyBoosts(*this, kLuckPotionAbilityBoosts); }

void LuckPotionAbility::CheckState(AbilityState oldState, AbilityState newState) {
    // Entering InUse raises the event as well and must not strip the boost.
    if (oldState != AbilityState::InUse || newState == AbilityState::InUse) return;
    ability_effects::RemoveBoosts(*this, kLuckPotionAbilityBoosts);
    OnAbilityStateChange.Remove(EndHandler(this));
}
