#pragma once
// The snowman builder's data. Not built yet: only the rarities and which special snowmen were
// built in this save.
#include <cstdint>
#include <vector>

#include "engine/Enum.h"

#define TW_SNOMON_DATA_SNO_MON_RARITY_MEMBERS(X)                                                      \
    X(Cute, 0) X(Rare, 1) X(Epic, 2) X(Legendary, 3) X(Pearlscent, 4) X(CheddaringCheesemonger, 5) \
    X(AccursedBookkeeper, 6) X(GOOD, 7) X(Shiny, 8) X(Strong, 9) X(Ultra, 10) X(Stronger, 11) X(Ender, 12)

class SnomonData {
public:
    TW_NESTED_ENUM(SnoMonRarity, int32_t, TW_SNOMON_DATA_SNO_MON_RARITY_MEMBERS)

    // One flag per rarity.
    static std::vector<bool> snomonUnlocked;
    static void ResetForTests() { snomonUnlocked.assign(engine::EnumCount<SnoMonRarity>(), false); }
};

inline std::vector<bool> SnomonData::snomonUnlocked =
    std::vector<bool>(engine::EnumCount<SnomonData::SnoMonRarity>(), false);
