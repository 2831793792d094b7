// The registration unit of the special pickaxe powers: their parts of the pickaxe models and
// the saved values they keep.
#include "core/GameModule.h"
#include "powers/PickaxePowerScripts.h"
#include "powers/PowerModelParts.h"

extern const GameModule kPowersModule{
    .name = "powers",
    .registerResources = PowerModelParts::Register,
    .resetState = ResetPickaxePowerScriptsForTests,
};
