#pragma once
// The seasonal and special events (server names are the lower-case names, see EventController).
#include <cstdint>

#include "engine/Enum.h"

#define TW_SPECIAL_EVENT_MEMBERS(X) \
    X(None, 0)          \
    X(Harvest, 1)       \
    X(Winter, 2)        \
    X(Halloween, 3)     \
    X(NewYear, 4)       \
    X(Lucky, 5)         \
    X(Easter, 6)        \
    X(BossRush, 7)      \
    X(Firework, 8)      \
    X(MeatloafParty, 9) \
    X(Heart, 10)

TW_ENUM(SpecialEvent, int32_t, TW_SPECIAL_EVENT_MEMBERS)
