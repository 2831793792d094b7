#pragma once
// The armour and weapon gear pieces; the name is also the picture name and localisation key.
#include <cstdint>

#include "engine/Enum.h"

#define TW_PPSEQUIPMENT_MEMBERS(X) \
    X(Helmet, 0)     \
    X(Chestplate, 1) \
    X(Leggings, 2)   \
    X(Boots, 3)      \
    X(Shovel, 4)     \
    X(Hoe, 5)        \
    X(Axe, 6)        \
    X(Sword, 7)

TW_ENUM(PPSEquipment, int32_t, TW_PPSEQUIPMENT_MEMBERS)
