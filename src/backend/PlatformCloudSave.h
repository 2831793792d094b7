#pragma once
// The platform's saved games as a second copy of the save. Not built yet: the check for a saved
// game that is further on, asked for by the start-up check of a new player, is only noted.
#include "core/StandInCalls.h"

class PlatformCloudSave {
public:
    static void CheckPlatformCloud() { TW_STAND_IN("PlatformCloudSave.CheckPlatformCloud"); }
};
