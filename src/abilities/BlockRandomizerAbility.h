#pragma once
// The block randomizer: draws a block kind from the whole catalogue, shows it on a roulette and
// makes it the block in front and the next ones.
// Not built yet: the draw, the roulette and the swap. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class BlockRandomizerAbility : public Ability {
public:
    explicit BlockRandomizerAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
