#pragma once
// The Enchant spell: until the block in front is replaced, the BlockAdder stat is raised by the
// spell's AdditionalBlock, so that block's break (and every block a multi-break pays meanwhile)
// yields that many more. The enchantment lasts past the ability's cooldown, until the next block
// change; its effect object (EnchantSpellInit) carries it.
#include "abilities/Ability.h"

class EnchantSpell : public Ability {
public:
    static inline bool IsCurrentlyEnchanted = false;

    explicit EnchantSpell(int32_t baseCoolDownInSeconds);
    static constexpr const char* kEffectPath = "Abilities/EnchantSpell/EnchantEffect";

    bool ActivateAbility() override;
};
