#pragma once
// The services' part of the save record and of a new game: when the news was last read, the prompts' records and
// the offerwall's eligibility. The services' registration unit hands it to the ground floor as
// GameModule hooks. Main thread.
#include "core/GameModule.h"

class ServicesSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void RestoreConverted(const EncryptPrefs& record, bool fromRecovery, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
};
