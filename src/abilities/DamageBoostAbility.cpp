#include "abilities/DamageBoostAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

DamageBoostAbility::DamageBoostAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::PotionOfStrength, ::Rarity::Rare, 16);
    // Rows 17 to 21 serve the levels that artifacts and the Buffer add.
    FillLevelTable({{AbilityStatType::DamagePercent, Steps(21, 5, 5)}}, Join({kCards15, {48000, 24000, 24000, 24000, 24000, 48000}}));
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::DamagePercent, 135}};
    BaseDuration = 30;
    Duration = 30;
}

bool DamageBoostAbility::ActivateAbility() {
    TW_STAND_IN("DamageBoostAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
