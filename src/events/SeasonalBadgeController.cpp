#include "events/SeasonalBadgeController.h"

#include "core/StandInCalls.h"

void SeasonalBadgeController::Init() { TW_STAND_IN("SeasonalBadgeController.Init"); }
