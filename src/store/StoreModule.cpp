// The registration unit of the store, rewarded ads and offers; nothing to register yet.
#include "core/GameModule.h"

extern const GameModule kStoreModule{
    .name = "store",
};
