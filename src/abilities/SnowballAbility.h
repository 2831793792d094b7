#pragma once
// The snowball: throws a snowball at each of a number of mobs on screen, which pay their reward
// with extra blocks.
// Not built yet: the check for mobs and the throws. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class SnowballAbility : public Ability {
public:
    explicit SnowballAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
