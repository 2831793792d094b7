#pragma once
// The five mythical machines; each is paid in its own mythical block (BlockIndex::TearsOfFrost + type).
#include <cstdint>

#include "engine/Enum.h"

#define TW_MYTHICAL_PPSITEM_TYPE_MEMBERS(X) \
    X(MythicalMachineOfFrost, 0)       \
    X(FabledGuantletOfFire, 1)         \
    X(DominatingDeviceOfIron, 2)       \
    X(LegendaryContraptionOfTheEnd, 3) \
    X(DaringDoodadOfDiscovery, 4)

TW_ENUM(MythicalPPSItemType, int32_t, TW_MYTHICAL_PPSITEM_TYPE_MEMBERS)
