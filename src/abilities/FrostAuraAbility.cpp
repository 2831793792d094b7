#include "abilities/FrostAuraAbility.h"

#include <limits>

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

FrostAuraAbility::FrostAuraAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::FrostAura, ::Rarity::Legendary, 15);
    FillLevelTable({{AbilityStatType::Duration, Join<float>({{10, 13}, Steps(19, 15, 2)})},
                    {AbilityStatType::DamagePercent, std::vector<float>(21, std::numeric_limits<float>::infinity())},
                    {AbilityStatType::ReloadCoolDownSeconds, Steps(21, 30, 5)}},
                   Join({kCards15, Repeat(48000, 6)}));
}

bool FrostAuraAbility::ActivateAbility() {
    TW_STAND_IN("FrostAuraAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
