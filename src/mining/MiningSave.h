#pragma once
// The mining field's part of the save record, of starting over and of the time away: the mythical machines, the
// time-limited biomes' countdowns, the inventory's open biome groups and the biome in play. The
// mining registration unit hands these to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class MiningSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResetPrestige(HookPhase phase);
    static void PayTimeAway(int32_t seconds);
};
