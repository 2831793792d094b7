#pragma once
// Linking the account to a custom id and the social network. Not built yet: giving an account
// without a custom id one of its own, asked for by the cloud save, is only noted.
#include "core/StandInCalls.h"

class DeviceSync {
public:
    static void CreateAndLinkCustomID() { TW_STAND_IN("DeviceSync.CreateAndLinkCustomID"); }
};
