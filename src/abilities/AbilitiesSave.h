#pragma once
// The abilities' part of the save record, of starting over and of the time away: the owned abilities, the equipped
// slots with their cooldowns, the last one used, the bucket and the anvil, the extra slots, and
// the status effects (buffs); their cooldowns and durations run on from the saved time. The
// abilities' registration unit hands these to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class AbilitiesSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResumeTimers(const engine::DateTime& lastSave);
};
