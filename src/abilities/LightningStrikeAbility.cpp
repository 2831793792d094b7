#include "abilities/LightningStrikeAbility.h"

#include <string>

#include "abilities/AbilityTables.h"
#include "core/StandInCalls.h"

using namespace ability_tables;

LightningStrikeAbility::LightningStrikeAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::LightningStrike, ::Rarity::Epic, 15, std::string(AbilityIconPathPrefix) + "Anvil");
    FillLevelTable({{AbilityStatType::StackAdder, Steps(20, 1, 1)}}, Join({kCards15, Repeat(24000, 5)}));
    IsStackableAbility = true;
    set_StackableUsageLevel(1);
    BaseDuration = 0.25f;
}

bool LightningStrikeAbility::ActivateAbility() {
    TW_STAND_IN("LightningStrikeAbility.ActivateAbility");
    return Ability::ActivateAbility();
}
