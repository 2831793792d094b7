#include "abilities/ReloadAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

ReloadAbility::ReloadAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Reload, ::Rarity::Rare, 15);
    FillLevelTable({{AbilityStatType::ReloadCoolDownSeconds, Steps(15, 40, 20)}},
                   {1, 2, 4, 10, 20, 40, 100, 200, 400, 800, 1600, 3000, 6000, 12000, 24000});
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::ReloadCoolDownSeconds, 400}};
    BaseDuration = 0.25f;
    Duration = 0.25f;
}

bool ReloadAbility::ActivateAbility() {
    TW_STAND_IN("ReloadAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
