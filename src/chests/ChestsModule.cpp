// The registration unit of the chests; nothing to register yet (the chest controllers are
// single instances that reset themselves).
#include "core/GameModule.h"

extern const GameModule kChestsModule{
    .name = "chests",
};
