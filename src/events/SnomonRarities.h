#pragma once
// The snowman builder's rarities and which special snowmen this save has built, for the save
// record and the resets, which name them without the builder's data. SnomonData derives from this,
// so SnomonData::SnoMonRarity is the same type.
#include <cstdint>
#include <vector>

#include "engine/Enum.h"

struct SnomonRarities {
#define TW_SNOMON_DATA_SNO_MON_RARITY_MEMBERS(X)                                                      \
    X(Cute, 0) X(Rare, 1) X(Epic, 2) X(Legendary, 3) X(Pearlscent, 4) X(CheddaringCheesemonger, 5) \
    X(AccursedBookkeeper, 6) X(GOOD, 7) X(Shiny, 8) X(Strong, 9) X(Ultra, 10) X(Stronger, 11) X(Ender, 12)
    TW_NESTED_ENUM(SnoMonRarity, int32_t, TW_SNOMON_DATA_SNO_MON_RARITY_MEMBERS)

    // One flag per rarity: that special snowman was built in this save.
    static inline std::vector<bool> snomonUnlocked = std::vector<bool>(engine::EnumCount<SnoMonRarity>(), false);
};
