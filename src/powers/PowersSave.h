#pragma once
// The special pickaxe powers' part of the save record: the runic build-up, the solar and lunar
// charges, the pencils' gestures and secrets, the ender chest pickaxe's counts. The powers'
// registration unit hands it to the ground floor as GameModule hooks. Main thread.
#include "core/GameModule.h"

class PowersSave {
public:
    static void Capture(EncryptPrefs& record);
    static void Restore(const EncryptPrefs& record, HookPhase phase);
};
