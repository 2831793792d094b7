#pragma once
// One row of an ability's level table: the stats of that level and the cards that buy it.
#include <cstdint>
#include <map>

#include "abilities/AbilityStatType.h"

struct AbilityLevelStruct {
    // Duration in seconds; the other stats in the units of the ability that owns them.
    std::map<AbilityStatType, float> AbilityStat;
    // Cards needed to reach this level from the level below.
    int32_t AmountToUpgrade = 0;
};
