#pragma once
// The store's part of the save record and of a new game: the subscription's dates and draws, and the pick sink's
// stock, refills and chest progress. The store's registration unit hands it to the ground floor
// as GameModule hooks. Main thread.
#include "core/GameModule.h"

class StoreSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
    static void ResetNewGame(HookPhase phase);
};
