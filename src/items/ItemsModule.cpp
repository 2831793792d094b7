// The registration unit of the artifacts, furnace, special currencies and gear: their
// class-level state.
#include "core/GameModule.h"
#include "items/RunicDust.h"

extern const GameModule kItemsModule{
    .name = "items",
    .resetState = RunicDust::Reset,
};
