#include "abilities/Drill.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

Drill::Drill(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Drill, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::Duration, Steps(15, 15, 5)}}, kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Duration, 120}};
}

bool Drill::ActivateAbility() {
    TW_STAND_IN("Drill.ActivateAbility");
    return Ability::ActivateAbility();
}
