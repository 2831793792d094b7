#include "items/SeasonalGear.h"

#include "core/StandInCalls.h"

int32_t SeasonalGear::GetSeasonalItemStrength(SeasonalItem) {
    TW_STAND_IN("SeasonalGear.GetSeasonalItemStrength");
    return 0;
}

double SeasonalGear::GetSeasonalTreasureStrength(SeasonalTreasure) {
    TW_STAND_IN("SeasonalGear.GetSeasonalTreasureStrength");
    return 0.0;
}
