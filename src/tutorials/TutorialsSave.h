#pragma once
// The tutorials' part of starting over: the first prestige shows the pickaxe upgrade tutorial
// again. The tutorials' registration unit hands it to the ground floor as a GameModule hook. Main
// thread.
#include "core/GameModule.h"

class TutorialsSave {
public:
    static void ResetPrestige(HookPhase phase);
};
