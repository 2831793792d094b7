#include "progression/PrestigeController.h"

#include "core/StandInCalls.h"

bool PrestigeController::CanPrestige() {
    TW_STAND_IN("PrestigeController.CanPrestige");
    return requirementsMet;
}
