#pragma once
// The screens' part of loading a save (the legacy frame's busy flags start clean) and of a
// prestige (back to the root screen and the default frame). The ui's
// registration unit hands it to the ground floor as a GameModule hook. Main thread.
#include "core/GameModule.h"

class UiSave {
public:
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetPrestige(HookPhase phase);
};
