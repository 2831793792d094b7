#pragma once
// The saved values of the special pickaxes' powers, kept class-wide so the save finds them whether
// or not the pickaxe's model is in the scene; the powers not built yet keep theirs here.
#include <cstdint>
#include <string>
#include <vector>

#include "pickaxes/Pickaxe.h"
#include "powers/PencilPickaxeScript.h"
#include "powers/SolarPickaxeScript.h"

class RunicPickaxeScript {
public:
    static inline int32_t RunicBuildUpForPickaxeExplosion = 0;
};

class EnderChestPickaxeScript {
public:
    static inline int32_t EnderPearlsUnlocked = 0;
    static inline int32_t EnderChestsOpened = 0;
};

// Every value above back to a new game's.
void ResetPickaxePowerScriptsForTests();
