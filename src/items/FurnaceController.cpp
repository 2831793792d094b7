#include "items/FurnaceController.h"

#include <string>

#include "core/StandInCalls.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockData.h"
#include "state/GameData.h"

void FurnaceController::Awake() {
    Instance.ClaimFirst(this);
}

void FurnaceController::OnDestroy() {
    Instance.Release(this);
}

void FurnaceController::SetupBoostFromResume(engine::DateTime /*lastSession*/, std::optional<int32_t> saveDataBoostSeconds,
                                             std::optional<int32_t> /*saveDataBoostLevel*/) {
    TW_STAND_IN("FurnaceController.SetupBoostFromResume", saveDataBoostSeconds ? "saved" : "");
}

void FurnaceController::HandleIdleReturnTime(int32_t seconds) {
    TW_STAND_IN("FurnaceController.HandleIdleReturnTime", std::to_string(seconds));
}

void FurnaceController::CancelOps() { TW_STAND_IN("FurnaceController.CancelOps"); }

void FurnaceController::SetupFromLoad(BlockIndex block, int32_t remainingSeconds, int32_t queueCount, int32_t queueTotal) {
    FurnaceActive = true;
    CurrentOperation = {block, static_cast<float>(remainingSeconds)};
    CraftQueueSize = queueCount;
    CraftQueueTotalSize = queueTotal;
}

void FurnaceController::ResetSavedStateForTests() {
    FurnaceActive = false;
    CurrentOperation = {};
    CraftQueueSize = 0;
    CraftQueueTotalSize = 0;
    SelectedBlock = BlockIndex::Dirt;
    AdBoostDurationSec = 0;
    BoostLevel = 0;
}


bool FurnaceController::CanConvert(BlockIndex block, int32_t count) {
    TW_STAND_IN("FurnaceController.CanConvert", "no recipe discounts");
    const auto& data = BlockCatalog::BlockDataDict();
    auto it = data.find(block);
    if (it == data.end() || !it->second || !it->second->HasRecipe || it->second->FurnaceRecipe.empty()) return false;
    for (const FurnaceRecipeComponent& part : it->second->FurnaceRecipe)
        if (static_cast<int64_t>(GameData::GetBlockCount(part.block)) < static_cast<int64_t>(part.number) * count) return false;
    return true;
}
