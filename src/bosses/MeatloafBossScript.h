#pragma once
// The Meatloaf boss (also the birthday Meatloaf): the shared fight, plus an outcome of its own for
// a player who never hits it. The checks read the clock and health when they run, so the template
// runs them on every clock tick, before the clock's loss is handled.
#include "bosses/BossScript.h"

class MeatloafBossScript : public BossScript {
public:
    engine::SceneEvent<> OnPacifist, OnHalfTimerPacifist;
    bool hasTriggeredHalfTimer = false;
    bool hasTriggeredPacifistRoute = false;

    // Once, while the clock is below half and the boss untouched.
    void CheckForChatHalfHealthPassiveRoute();
    // Once, when the clock ran out on an untouched boss: the template's loss reactions are
    // switched off, so OnPacifist's listeners decide what follows.
    void CheckForPassivistRoute();
};
