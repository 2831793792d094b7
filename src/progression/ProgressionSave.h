#pragma once
// Progression's part of the save record and of starting over (the prestige's own steps): the prestige level, the missions, the discovery wheel
// and the lifetime records (with the three older single fields the record still carries). The
// progression registration unit hands it to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class ProgressionSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResetPrestige(HookPhase phase);
};
