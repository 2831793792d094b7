#include "abilities/BlockRandomizerAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

BlockRandomizerAbility::BlockRandomizerAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::BlockRandomizer, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::AdditionalBlock, Join({Steps(15, 1, 2), Steps(5, 32, 3)})}},
                   Join({kCards15, Repeat(24000, 5)}));
    BaseDuration = 0.25f;
}

bool BlockRandomizerAbility::ActivateAbility() {
    TW_STAND_IN("BlockRandomizerAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
