#pragma once
// The tutorials' part of the save record and of starting over: whether the chest store tutorial
// has taken its day off the chest timers, and the first prestige showing the pickaxe upgrade
// tutorial again. The tutorials' registration unit hands these to the ground floor as GameModule
// hooks. Main thread.
#include "core/GameModule.h"

class TutorialsSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResetPrestige(HookPhase phase);
};
