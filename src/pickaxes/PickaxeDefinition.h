#pragma once
// One pickaxe's numbers as the game balance delivers them: exactly the five values a balance
// document and its digest carry. The pickaxe catalogue copies them into entries of its own at
// every build, so nothing it overlays (an event's price, say) ever reaches the balance's record.
#include <cstdint>

#include "pickaxes/Pickaxe.h"

struct PickaxeDefinition {
    Pickaxe pickaxe{};
    int32_t blockCost = 0;
    int32_t dropTier = 0;
    double baseDamage = 0.0;  // the damage at the pickaxe's top level for the current prestige
    float critChance = 0.0f;  // a fraction: 0.01 is 1 %
    bool operator==(const PickaxeDefinition&) const = default;
};

// The pickaxe whose balance damage the damage and rank curves are measured against, for code that
// names it without the pickaxe catalogue (the balance's checks). PickaxeController derives from
// this, so PickaxeController::pickaxeStrTopRank is the same constant.
struct PickaxeReference {
    static constexpr Pickaxe pickaxeStrTopRank = Pickaxe::Amethyst;
};
