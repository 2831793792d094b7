#pragma once
// The items' part of the save record, of starting over and of the time away: the artifacts, the special currencies
// (runic, ender pearls, artifact dust), the furnace's work and boost, and the furnace screen's
// open biome groups. The items' registration unit hands these to the ground floor as GameModule
// hooks. Main thread.
#include "core/GameModule.h"

class ItemsSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void ResetPrestige(HookPhase phase);
    static void PayTimeAway(int32_t seconds);
    static void ResumeTimers(const engine::DateTime& lastSave);
};
