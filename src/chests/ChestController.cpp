#include "chests/ChestController.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"

int32_t ChestController::GetNumReadyChests() {
    TW_STAND_IN("ChestController.GetNumReadyChests");
    return readyChests;
}

void ChestController::UpdateTimersFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("ChestController.UpdateTimersFromResume");
}

ChestAnimationNew* ChestController::StartChestOpen(ChestSize size, bool repeatChest, bool force) {
    TW_STAND_IN("ChestController.StartChestOpen", std::string(engine::EnumName(size)) + (repeatChest ? ", repeat" : "") +
                                                      (force ? ", forced" : ""));
    return nullptr;
}

void ChestController::LoadFromSave(const std::vector<int32_t>& timers, const std::vector<int32_t>& sizes,
                                   const std::vector<int32_t>& freeTimers, int32_t shuffleSeed, int32_t discoverIndex) {
    slotTimers_ = timers;
    slotSizes_ = sizes;
    freeTimers_ = freeTimers;
    chestShuffleSeed = shuffleSeed;
    chestDiscoverIndex = discoverIndex;
}
