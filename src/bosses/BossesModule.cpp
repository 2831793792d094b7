// The registration unit of the bosses and mobs: the saved summon progress their stand-in keeps.
#include "bosses/BossControllerNew.h"
#include "core/GameModule.h"

extern const GameModule kBossesModule{
    .name = "bosses",
    .resetState = BossControllerNew::ResetForTests,
};
