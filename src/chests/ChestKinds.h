#pragma once
// The chest kinds' sets (each kind is in exactly one), for code that asks without the chest
// controller (a drop record, the balance). ChestController derives from this, so
// ChestController::IsFreeChest and the others are the same functions.
#include "chests/ChestSize.h"

struct ChestKinds {
    static bool IsFreeChest(ChestSize size);
    static bool IsIAPChest(ChestSize size);
    static bool IsDiscoveryChest(ChestSize size);
    static bool IsSpecialChest(ChestSize size);
    static bool IsBossChest(ChestSize size);
};
