#include "mining/UIMythicalBlockPopup.h"

#include "core/StandInCalls.h"

void UIMythicalBlockPopup::AssignItem(std::shared_ptr<GearStoreItem> row) {
    TW_STAND_IN("UIMythicalBlockPopup.AssignItem");
    row_ = std::move(row);
}
