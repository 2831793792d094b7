#pragma once
// The bosses' part of the save record and of starting over: the summon counters (blocks towards
// the next summon, the summon cooldown, the place in the rotation), the rotation of the server's
// boss seasons once the record is applied, and the cooldown run on by the time away. The bosses'
// registration unit hands these to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class BossesSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResumeTimers(const engine::DateTime& lastSave);
};
