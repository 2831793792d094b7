#include "items/FurnaceController.h"

#include "engine/SingleInstance.h"

#include "core/StandInCalls.h"

void FurnaceController::Awake() {
    engine::ClaimInstance(Instance, this);
}

void FurnaceController::OnDestroy() {
    engine::ReleaseInstance(Instance, this);
}

void FurnaceController::SetupBoostFromResume(engine::DateTime /*lastSession*/, std::optional<int32_t> saveDataBoostSeconds,
                                             std::optional<int32_t> /*saveDataBoostLevel*/) {
    StandInCalls::Record(saveDataBoostSeconds ? "FurnaceController.SetupBoostFromResume(saved)"
                                              : "FurnaceController.SetupBoostFromResume");
}
