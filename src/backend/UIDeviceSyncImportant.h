#pragma once
// The popup that asks a player without a usable device id to link the account. Not built yet:
// the login of such a device only notes that it would be offered.
#include "core/StandInCalls.h"

class UIDeviceSyncImportant {
public:
    static void AttemptToShow() { TW_STAND_IN("UIDeviceSyncImportant.AttemptToShow"); }
};
