#pragma once
// The special events' part of the save record, of starting over and of the time away: the
// badges, the festive egg bundles still to open, the snow creatures met, the team chosen and its
// gifts not yet counted, the snowman's visit countdown and the event payload applied once the
// record's conversions have run. The events' registration unit hands these to the ground floor as
// GameModule hooks. Main thread.
#include "core/GameModule.h"

class EventsSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
    static void PayTimeAway(int32_t seconds);
};
