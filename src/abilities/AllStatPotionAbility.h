#pragma once
// The all-stat potion: raises luck, damage, picks per second and critical chance for its in-use
// time.
// Not built yet: the stat bonuses and the bottle. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class AllStatPotionAbility : public Ability {
public:
    explicit AllStatPotionAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
