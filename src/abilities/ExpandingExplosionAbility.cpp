#include "abilities/ExpandingExplosionAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

ExpandingExplosionAbility::ExpandingExplosionAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Potato, ::Rarity::Epic, 15);
    FillLevelTable({{AbilityStatType::Duration, Steps(20, 5, 2)},
                    {AbilityStatType::PotatoTapPower, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7}}},
                   Join({kCards15Early, Repeat(12000, 5)}));
    Duration = 5;
    BaseDuration = 1;  // each activation takes the row's Duration
}

bool ExpandingExplosionAbility::ActivateAbility() {
    TW_STAND_IN("ExpandingExplosionAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
