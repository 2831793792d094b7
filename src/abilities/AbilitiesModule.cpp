// The registration unit of the abilities, skills and status effects; nothing to register yet.
#include "core/GameModule.h"

extern const GameModule kAbilitiesModule{
    .name = "abilities",
};
