/*
 * Defines the seasonal items from one member list; each value also indexes the levels in
 * GameData::seasonalItemLevels.
 */
#pragma once
// The seasonal gear items.
#include <cstdint>

#include "engine/Enum.h"

#define TW_SEASONAL_ITEM_MEMBERS(X) \
    X(CookedTurkey, 0) \
    X(Turkey, 1)       \
    X(Pumpkin, 2)      \
    X(Snowflake, 3)    \
    X(Ornament, 4)     \
    X(Reindeer, 5)     \
    X(RabbitsFoot, 6)

TW_ENUM(SeasonalItem, int32_t, TW_SEASONAL_ITEM_MEMBERS)
