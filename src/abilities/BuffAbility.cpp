#include "abilities/BuffAbility.h"

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

BuffAbility::BuffAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Buffer, ::Rarity::Epic, 5);
    FillLevelTable({{AbilityStatType::BufferLevel, Steps(5, 1, 1)}}, {1, 20, 250, 1000, 5000});
    dropTier = 2;
    BaseDuration = 0.25f;
    Duration = 0.25f;
}

bool BuffAbility::ActivateAbility() {
    TW_STAND_IN("BuffAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
