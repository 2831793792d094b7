/*
 * Raises four player stats while the potion is in use and takes them off when that state ends.
 * ActivateAbility subscribes CheckState to the ability's state changes and then applies the
 * boosts; CheckState removes them and unsubscribes. Both directions read kBoosts, so a stat added
 * there is applied and removed alike.
 */
#include "abilities/AllStatPotionAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"

using namespace ability_tables;

AllStatPotionAbility::AllStatPotionAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::AllStatBoostPotion, ::Rarity::Legendary, 15);
    // Fifteen rows each: luck runs from 25 to 25 + 10 * 14 = 165, critical chance from 2 to 30.
    FillLevelTable({{AbilityStatType::Luck, Steps(15, 25, 10)},
                    {AbilityStatType::DamagePercent, Steps(15, 4, 4)},
                    {AbilityStatType::PPSBoostPercent, Steps(15, 3, 3)},
                    {AbilityStatType::CritPercent, Steps(15, 2, 2)}},
                   kCards15);
    bCanScaleWithArtifacts = true;
    // Each entry lies above its stat's last table row: 250 against 165 for luck, 90 against 60 for
    // damage.
    MaxBoostedScalingTable = {{AbilityStatType::Luck, 250},
                              {AbilityStatType::DamagePercent, 90},
                              {AbilityStatType::PPSBoostPercent, 80},
                              {AbilityStatType::CritPercent, 70}};
    dropTier = 2;
    BaseDuration = 30;
    Duration = 30;
}

namespace {
// Its picks per second feed the temporary boost, not the overall percentage the PPS potion raises.
constexpr ability_effects::StatBoost kBoosts[] = {{AbilityStatType::Luck, Stat::Luck},
                                                  {AbilityStatType::PPSBoostPercent, Stat::TempPPSBoostPercent},
                                                  {AbilityStatType::DamagePercent, Stat::ActiveDamage},
                                                  {AbilityStatType::CritPercent, Stat::CriticalChance}};
// Add and Remove must name the same object and method to match, so both build the delegate here.
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> EndHandler(AllStatPotionAbility* p) {
    return {p, &AllStatPotionAbility::CheckState};
}
} // namespace

AllStatPotionAbility::~AllStatPotionAbility() { OnAbilityStateChange.Remove(EndHandler(this)); }

bool AllStatPotionAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    // Removing first keeps a single subscription even if the last one is still there.
    OnAbilityStateChange.Remove(EndHandler(this));
    OnAbilityStateChange.Add(EndHandler(this));
    StartEffect();
    ability_effects::Spawn("Abilities/AllStatBoostPotion/PotionAllStat");
    // Duration is read when the delayed action runs, not at the activation.
    ability_effects::Later(2.5f, [this] {
        ability_effects::Spawn("Abilities/AllStatBoostPotion/AllStatPotionEffect", Duration);
    });
    return true;
}

void AllStatPotionAbility::StartEffect() { ability_effects::ApplyBoosts(*this, kBoosts); }

void AllStatPotionAbility::CheckState(AbilityState oldState, AbilityState newState) {
    // Only a change out of InUse passes; a repeat of InUse keeps the boosts.
    if (oldState != AbilityState::InUse || newState == AbilityState::InUse) return;
    ability_effects::RemoveBoosts(*this, kBoosts);
    OnAbilityStateChange.Remove(EndHandler(this));
}
