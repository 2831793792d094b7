#pragma once
// The chance label a chest's info popup shows for a drop category.
#include <cstdint>

#include "engine/Enum.h"

#define TW_UIDROP_CHANCE_MEMBERS(X) \
    X(None, 0)    \
    X(Low, 1)     \
    X(Mid, 2)     \
    X(Mid2, 3)    \
    X(High, 4)    \
    X(Highest, 5)

TW_ENUM(UIDropChance, int32_t, TW_UIDROP_CHANCE_MEMBERS)
