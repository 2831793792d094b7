#include "chests/ChestDrops.h"

#include "chests/ChestController.h"

bool ChestDrops::IsIAP() const { return ChestController::IsIAPChest(size); }
