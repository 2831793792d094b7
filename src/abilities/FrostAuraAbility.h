#pragma once
// The frost aura: for its in-use time every tap breaks the block in front, and the other equipped
// abilities lose some of their cooldown.
// Not built yet: the frozen field, the cut cooldowns and the frost layer. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class FrostAuraAbility : public Ability {
public:
    explicit FrostAuraAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
