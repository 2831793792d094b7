#pragma once
// The critical-chance potion: raises the critical chance for its in-use time.
// Not built yet: the stat bonus, the bottle and the count of critical hits. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class PotionCritAbility : public Ability {
public:
    explicit PotionCritAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
