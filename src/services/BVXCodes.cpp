#include "services/BVXCodes.h"

#include "core/StandInCalls.h"

bool BVXCodes::CheckForBVXPrompt() {
    TW_STAND_IN("BVXCodes.CheckForBVXPrompt");
    return false;
}
