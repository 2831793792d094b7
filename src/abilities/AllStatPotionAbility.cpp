#include "abilities/AllStatPotionAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

AllStatPotionAbility::AllStatPotionAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::AllStatBoostPotion, ::Rarity::Legendary, 15);
    FillLevelTable({{AbilityStatType::Luck, Steps(15, 25, 10)},
                    {AbilityStatType::DamagePercent, Steps(15, 4, 4)},
                    {AbilityStatType::PPSBoostPercent, Steps(15, 3, 3)},
                    {AbilityStatType::CritPercent, Steps(15, 2, 2)}},
                   kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Luck, 250},
                              {AbilityStatType::DamagePercent, 90},
                              {AbilityStatType::PPSBoostPercent, 80},
                              {AbilityStatType::CritPercent, 70}};
    dropTier = 2;
    BaseDuration = 30;
    Duration = 30;
}

bool AllStatPotionAbility::ActivateAbility() {
    TW_STAND_IN("AllStatPotionAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
