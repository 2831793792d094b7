#include "abilities/TNTAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

TNTAbility::TNTAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::TNT, ::Rarity::Common, 16);
    FillLevelTable({{AbilityStatType::TNTThrow, Steps(21, 1, 2)}}, Join({kCards15, Repeat(48000, 6)}));
    BaseDuration = THROW_TIME;
}

bool TNTAbility::ActivateAbility() {
    TW_STAND_IN("TNTAbility.ActivateAbility");
    return Ability::ActivateAbility();
}

void TNTAbility::SetLevel(int32_t level) {
    Ability::SetLevel(level);
    BaseDuration = THROW_TIME;
}
