#pragma once
// The tap-to-kill mobs. Not built yet (a stand-in): no mob ever spawns, so there is none to clear.
class MobControllerNew {
public:
    // Removes every live mob.
    static void ClearAllMobs();
};
