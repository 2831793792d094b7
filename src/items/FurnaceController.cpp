#include "items/FurnaceController.h"

#include "core/StandInCalls.h"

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
