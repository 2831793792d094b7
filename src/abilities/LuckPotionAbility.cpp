#include "abilities/LuckPotionAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

LuckPotionAbility::LuckPotionAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::LuckPotion, ::Rarity::Rare, 15);
    FillLevelTable({{AbilityStatType::Luck, Steps(15, 50, 20)}}, kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Luck, 400}};
    BaseDuration = 30;
    Duration = 30;
}

bool LuckPotionAbility::ActivateAbility() {
    TW_STAND_IN("LuckPotionAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
