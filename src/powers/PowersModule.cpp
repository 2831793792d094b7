// The registration unit of the special pickaxe powers: the saved values their stand-ins keep.
#include "core/GameModule.h"
#include "powers/PickaxePowerScripts.h"

extern const GameModule kPowersModule{
    .name = "powers",
    .resetState = ResetPickaxePowerScriptsForTests,
};
