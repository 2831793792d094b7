#pragma once
// The drill ability: for its in-use time a drilling machine hits the block in front with the damage
// of the player's best pickaxe.
// Not built yet: the machine. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class Drill : public Ability {
public:
    explicit Drill(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
