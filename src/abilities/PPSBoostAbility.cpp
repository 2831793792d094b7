#include "abilities/PPSBoostAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

PPSBoostAbility::PPSBoostAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::PPSBoostPotion, ::Rarity::Rare, 16);
    // Rows 17 to 21 serve the levels that artifacts and the Buffer add.
    FillLevelTable({{AbilityStatType::PPSBoostPercent, Steps(21, 5, 5)}}, Join({kCards15, {48000, 24000, 24000, 24000, 24000, 48000}}));
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::PPSBoostPercent, 135}};
    BaseDuration = 30;
    Duration = 30;
}

bool PPSBoostAbility::ActivateAbility() {
    TW_STAND_IN("PPSBoostAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
