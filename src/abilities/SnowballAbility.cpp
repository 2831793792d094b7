#include "abilities/SnowballAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

SnowballAbility::SnowballAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Snowball, ::Rarity::Rare, 15);
    FillLevelTable({{AbilityStatType::AdditionalMobHit, Steps(20, 1, 1)},
                    {AbilityStatType::AdditionalMobBlock, Join<float>({{1}, Steps(19, 5, 5)})}},
                   Join({kCards15, Repeat(24000, 5)}));
    BaseDuration = 0.25f;
}

bool SnowballAbility::ActivateAbility() {
    TW_STAND_IN("SnowballAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
