#include "items/GearStoreItem.h"

#include "core/StandInCalls.h"

void GearStoreItem::UpdateItem() { TW_STAND_IN("GearStoreItem.UpdateItem"); }
