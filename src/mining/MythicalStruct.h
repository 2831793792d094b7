#pragma once
// The saved state of one mythical machine: its level (0 when never bought) and which machine.
// Save records list one per machine, in the machines' table order.
#include <cstdint>

#include "mining/MythicalPPSItemType.h"

struct MythicalStruct {
    int32_t Level = 0;
    MythicalPPSItemType Type = MythicalPPSItemType::MythicalMachineOfFrost;

    bool operator==(const MythicalStruct&) const = default;
};
