#include "mining/ActiveQuadManager.h"

#include "core/StandInCalls.h"

void ActiveQuadManager::ChangeBlockWallMaterial() { StandInCalls::Record("ActiveQuadManager.ChangeBlockWallMaterial"); }
