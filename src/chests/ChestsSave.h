#pragma once
// The chests' part of the save record and of starting over: the pickaxe pity counters
// (ChestMemory), the chest slots with their timers and drop order (ChestController) and the
// discovery wall's progress (ChestDiscoverController). The chests' registration unit hands these
// to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class ChestsSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResumeTimers(const engine::DateTime& lastSave);
};
