#pragma once
// The full-screen biome transition. Until the biome effects exist, the screen counts as covered
// on the next frame: the callback then runs from the main-thread queue.
#include <functional>

#include "mining/Biomes.h"

class BiomeEffectController {
public:
    static void TransitionEffect(Biomes biomeToChange, std::function<void()> callBack, bool isUnlock);
};
