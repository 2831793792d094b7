#pragma once
// The hot potato: grows with the player's taps, bakes, and explodes into a number of broken blocks.
// Not built yet: the potato and its explosion. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class ExpandingExplosionAbility : public Ability {
public:
    explicit ExpandingExplosionAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
