#include "abilities/PotionCritAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

PotionCritAbility::PotionCritAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::CritChancePotion, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::CritPercent, Steps(15, 5, 5)}}, kCards15Early);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::CritPercent, 100}};
    BaseDuration = 30;  // Duration stays 0 until the first use
}

bool PotionCritAbility::ActivateAbility() {
    TW_STAND_IN("PotionCritAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
