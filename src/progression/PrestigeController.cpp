#include "progression/PrestigeController.h"

#include "core/StandInCalls.h"
#include "state/GameBalance.h"
#include "store/PickSyncController.h"

bool PrestigeController::CanPrestige() {
    TW_STAND_IN("PrestigeController.CanPrestige");
    return requirementsMet;
}

double PrestigeController::GetPrestigeCost(int32_t prestigeLevel) {
    return PickSyncController::TotalPPSForPrestige(prestigeLevel) * GameBalance::gameBalance->PrestigePicksCostSeconds;
}
