// The registration unit of the bosses and mobs; nothing to register yet.
#include "core/GameModule.h"

extern const GameModule kBossesModule{
    .name = "bosses",
};
