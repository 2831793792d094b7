#pragma once
// The saved values of the special pickaxes' powers, kept class-wide on their classes so the save
// finds them whether or not the pickaxe's model is in the scene; gathered here for the save.
#include <cstdint>
#include <string>
#include <vector>

#include "pickaxes/Pickaxe.h"
#include "powers/EnderChestPickaxeScript.h"
#include "powers/PencilPickaxeScript.h"
#include "powers/RunicPickaxeScript.h"
#include "powers/SolarPickaxeScript.h"

// Every value above back to a new game's.
void ResetPickaxePowerScriptsForTests();
