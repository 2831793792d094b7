#pragma once
// One mythical machine as the screens see it: its picture, name term, price per level and the
// player's level.
#include <string>

#include "mining/MythicalStruct.h"
#include "state/GameBalance.h"

struct MythicalItemDefinition {
    std::string Icon;  // picture path
    MythicalPPSItemType Type = MythicalPPSItemType::MythicalMachineOfFrost;
    MythicalBalanceStruct balanceDef;
    MythicalStruct playerData;
    std::string TitleTermKey;
};
