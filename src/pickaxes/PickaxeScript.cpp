#include "pickaxes/PickaxeScript.h"

#include "core/StandInCalls.h"

void PickaxeScript::UpdatePickaxeLevelTexture() { TW_STAND_IN("PickaxeScript.UpdatePickaxeLevelTexture"); }
