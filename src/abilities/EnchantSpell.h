#pragma once
// The enchant spell: until the block in front breaks, its break yields more blocks; while the
// enchantment holds, the break effects show it (the magic-wand power sets the hold too).
// Not built yet: the enchantment and its effect object, so nothing sets the hold. Its
// ActivateAbility only notes the call and runs the base activation.
#include "abilities/Ability.h"

class EnchantSpell : public Ability {
public:
    static inline bool IsCurrentlyEnchanted = false;

    explicit EnchantSpell(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
