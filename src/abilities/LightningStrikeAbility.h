#pragma once
// The anvil strike: while equipped, every ability used adds to its stack; using it drops an anvil
// that breaks as many blocks as the stack holds.
// Not built yet: the stack's growth while equipped and the anvil. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class LightningStrikeAbility : public Ability {
public:
    explicit LightningStrikeAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
