#pragma once
// The tap-to-kill mobs. Not built yet (a stand-in): no mob ever spawns, so none is alive, there is
// none to clear, and summoning one is only noted.
#include <cstdint>

#include "bosses/MobType.h"
#include "engine/Math.h"
#include "mining/BlockIndex.h"

class MobControllerNew {
public:
    // Removes every live mob.
    static void ClearAllMobs();
    // Whether some mob is alive.
    static bool IsMobActive();
    // One mob bought in the store: a forced chest-creep roll, else a forced mob of the biome.
    static void SummonMobFromStore();
    // That many mobs of the type after the delay; forced ones do not wait for the field to be free.
    static void SummonMob(MobType mobType, int32_t quantity, bool force, float delaySeconds);
    // Icons of the block fly from a screen point into the inventory button; looks only.
    static void BlockDropAnimation(BlockIndex block, int32_t count, engine::Vector2 screenPoint);
};
