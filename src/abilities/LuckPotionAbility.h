#pragma once
// The luck potion: raises luck for its in-use time.
// Not built yet: the stat bonus and the bottle. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class LuckPotionAbility : public Ability {
public:
    explicit LuckPotionAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
