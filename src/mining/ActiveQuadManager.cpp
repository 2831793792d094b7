#include "mining/ActiveQuadManager.h"

#include "core/StandInCalls.h"
#include "mining/BiomeController.h"

void ActiveQuadManager::ChangeBlockWallMaterial() {
    TW_STAND_IN("ActiveQuadManager.ChangeBlockWallMaterial");
    // The wall tells whoever follows its material (the rare-block sparkle) once it has changed.
    BiomeController::SignalBlockMaterialUpdate();
}
