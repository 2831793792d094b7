#include "bosses/MobControllerNew.h"

#include "core/StandInCalls.h"

void MobControllerNew::ClearAllMobs() { TW_STAND_IN("MobControllerNew.ClearAllMobs"); }
