#include "events/SeasonalBadgeController.h"

#include "core/StandInCalls.h"

void SeasonalBadgeController::Init() { StandInCalls::Record("SeasonalBadgeController.Init"); }
