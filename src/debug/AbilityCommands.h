#pragma once
// Developer commands that give and equip abilities, so a new game can show its ability strip at
// once (the window tests use them through the functions below):
//   "ability TYPE [LEVEL]"   owns the ability at LEVEL (1 by default), unlocking it first
//   "equip TYPE"             puts it into the first empty usable slot
// Main thread; the abilities need not be built first.
#include <cstdint>

#include "abilities/AbilityType.h"

class AbilityCommands {
public:
    static void Register();
    // False for a type without an ability or a level outside 1..MaxLevel; nothing changes then.
    static bool Give(AbilityType type, int32_t level);
    // True when it is equipped afterwards; false when it is not owned or no usable slot is free.
    static bool Equip(AbilityType type);
};
