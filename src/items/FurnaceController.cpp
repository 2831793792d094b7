#include "items/FurnaceController.h"

#include "core/StandInCalls.h"

void FurnaceController::Awake() {
    if (Instance && Instance != this && Instance->IsAlive()) return;
    Instance = this;
}

void FurnaceController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FurnaceController::SetupBoostFromResume(engine::DateTime /*lastSession*/, std::optional<int32_t> saveDataBoostSeconds,
                                             std::optional<int32_t> /*saveDataBoostLevel*/) {
    StandInCalls::Record(saveDataBoostSeconds ? "FurnaceController.SetupBoostFromResume(saved)"
                                              : "FurnaceController.SetupBoostFromResume");
}
