#include "abilities/BlockDiscoveryAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

BlockDiscoveryAbility::BlockDiscoveryAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::BlockDiscovery, ::Rarity::Legendary, 15);
    FillLevelTable({{AbilityStatType::AdditionalBlock, Join<float>({Steps(14, 2, 4), {60}, Steps(5, 64, 4)})}},
                   Join({{1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 800, 1500, 3000, 6000, 12000}, Repeat(12000, 5)}));
    BaseDuration = 0.25f;
}

bool BlockDiscoveryAbility::ActivateAbility() {
    TW_STAND_IN("BlockDiscoveryAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
