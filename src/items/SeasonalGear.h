#pragma once
// The seasonal items and treasures of the gear store. Not built yet (a stand-in): their strength
// tables come with the gear, so until then they add nothing to the income.
#include <cstdint>

#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"

class SeasonalGear {
public:
    // Picks per second per level of the item.
    static int32_t GetSeasonalItemStrength(SeasonalItem item);
    // The treasure's share of the treasure factor.
    static double GetSeasonalTreasureStrength(SeasonalTreasure treasure);
};
