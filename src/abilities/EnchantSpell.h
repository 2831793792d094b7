#pragma once
// The enchant spell's hold on the block in front (the magic-wand power sets it too), as the break
// effects read it. The abilities are not built yet: nothing enchants a block, so it stays false
// until the ability table holds the spell, which clears it when the enchanted block breaks.
class EnchantSpell {
public:
    static inline bool IsCurrentlyEnchanted = false;
};
