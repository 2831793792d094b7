#pragma once
// The potion of strength: raises the tap damage for its in-use time.
// Not built yet: the stat bonus, the bottle and the red floating numbers. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class DamageBoostAbility : public Ability {
public:
    explicit DamageBoostAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
