#pragma once
// The seventeen biomes. 0..12 are the regular biomes, unlocked in value order; 13..16 are the
// special biomes, entered only by a forced switch. Names are also resource folder names.
#include <cstdint>

#include "engine/Enum.h"

#define TW_BIOMES_MEMBERS(X) \
    X(Plain, 0)           \
    X(Desert, 1)          \
    X(Snow, 2)            \
    X(Cave, 3)            \
    X(Nether, 4)          \
    X(Mesa, 5)            \
    X(Jungle, 6)          \
    X(Ocean, 7)           \
    X(Moon, 8)            \
    X(Mars, 9)            \
    X(Volcano, 10)        \
    X(TwilightForest, 11) \
    X(TheEnd, 12)         \
    X(Wasteland, 13)      \
    X(Sky, 14)            \
    X(RudaviduvOrav, 15)  \
    X(Lucky, 16)

TW_ENUM(Biomes, int32_t, TW_BIOMES_MEMBERS)
