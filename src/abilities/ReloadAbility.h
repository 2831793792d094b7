#pragma once
// The reload: cuts the remaining cooldown of the last other ability used.
// Not built yet: the check for a target, the cut and its sparkle. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class ReloadAbility : public Ability {
public:
    explicit ReloadAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
