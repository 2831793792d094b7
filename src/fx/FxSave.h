#pragma once
// The screen effects' part of loading a save: the scene light takes the saved shadows. The
// effects' registration unit hands it to the ground floor as a GameModule hook. Main thread.
#include "core/GameModule.h"

class FxSave {
public:
    static void Restore(const EncryptPrefs& record, HookPhase phase);
};
