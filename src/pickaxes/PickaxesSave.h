#pragma once
// The pickaxes' part of the save record, of starting over and of the time away: the power meter's cooldown, the
// tracks the music pickaxe has played, the favourites, the equipped pickaxe and the featured
// pickaxe's offer. The pickaxes' registration unit hands these to the ground floor as GameModule
// hooks. Main thread.
#include "core/GameModule.h"

class PickaxesSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResetPrestige(HookPhase phase);
    static void ResumeTimers(const engine::DateTime& lastSave);
};
