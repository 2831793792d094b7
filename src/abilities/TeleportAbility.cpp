#include "abilities/TeleportAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

TeleportAbility::TeleportAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Teleport, ::Rarity::Legendary, 15);
    FillLevelTable({{AbilityStatType::Duration, Steps(15, 10, 3)}}, kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Duration, 80}};
}

bool TeleportAbility::ActivateAbility() {
    TW_STAND_IN("TeleportAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
