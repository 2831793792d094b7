#include "chests/ChestController.h"

#include "core/StandInCalls.h"

int32_t ChestController::GetNumReadyChests() {
    TW_STAND_IN("ChestController.GetNumReadyChests");
    return readyChests;
}

void ChestController::UpdateTimersFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("ChestController.UpdateTimersFromResume");
}

void ChestController::LoadFromSave(const std::vector<int32_t>& timers, const std::vector<int32_t>& sizes,
                                   const std::vector<int32_t>& freeTimers, int32_t shuffleSeed, int32_t discoverIndex) {
    slotTimers_ = timers;
    slotSizes_ = sizes;
    freeTimers_ = freeTimers;
    chestShuffleSeed = shuffleSeed;
    chestDiscoverIndex = discoverIndex;
}
