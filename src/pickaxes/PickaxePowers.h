#pragma once
// The stat sources of the pickaxe powers: the instant break gives the active damage its modifier
// under OnFire and the picks-per-second boost under PPSMultiplier.
#include <cstdint>

#include "engine/Enum.h"

#define TW_PICKAXE_POWERS_MEMBERS(X) \
    X(OnFire, 0)                     \
    X(PPSMultiplier, 1)

TW_ENUM(PickaxePowers, int32_t, TW_PICKAXE_POWERS_MEMBERS)
