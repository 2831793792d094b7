#pragma once
// The saved state of one mythical machine: its level (0 when never bought) and which machine.
// Save records list one per machine, in the machines' table order.
#include <cstdint>
#include <string>
#include <vector>

#include "mining/MythicalPPSItemType.h"

struct MythicalStruct {
    int32_t Level = 0;
    MythicalPPSItemType Type = MythicalPPSItemType::MythicalMachineOfFrost;

    bool operator==(const MythicalStruct&) const = default;
};

// The save digest's text of these records, for the digest, which names it without
// MythicalBlockController. MythicalBlockController derives from this, so
// MythicalBlockController::GenerateRealStringFromSerializing and GenerateStringFromSerializing are
// the same functions.
struct MythicalTexts {
    // The save digest's share of the machines: each entry's level then its type's name.
    static std::string GenerateRealStringFromSerializing(const std::vector<MythicalStruct>& MythicalItemsToRead);

    // A fixed text the save digest also takes (a setting; see the source).
    static std::string GenerateStringFromSerializing();
};
