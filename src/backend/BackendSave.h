#pragma once
// The backend session's part of the save record: the player's segments. The backend's
// registration unit hands it to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class BackendSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
};
