#include "abilities/EnchantSpell.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"

using namespace ability_tables;

EnchantSpell::EnchantSpell(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::EnchantSpell, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::AdditionalBlock, Join<float>({{3}, Steps(19, 5, 5)})}}, Join({kCards15Early, Repeat(12000, 5)}));
    // No Duration in the table: the in-use time ends at the first tick.
    Duration = 1;
    BaseDuration = 0;
}

bool EnchantSpell::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    ability_effects::Spawn(kEffectPath);
    return true;
}
