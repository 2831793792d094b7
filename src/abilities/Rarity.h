#pragma once
// Rarity of abilities, artifacts and pickaxes: picks price lists, display colours, chest weights.
#include <cstdint>

#include "engine/Enum.h"

#define TW_RARITY_MEMBERS(X) \
    X(Common, 0)    \
    X(Rare, 1)      \
    X(Epic, 2)      \
    X(Legendary, 3)

TW_ENUM(Rarity, int32_t, TW_RARITY_MEMBERS)
