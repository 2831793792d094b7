#pragma once
// The picks-per-second potion: raises the picks per second for its in-use time.
// Not built yet: the stat bonus, the bottle and the big picks-per-second text. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class PPSBoostAbility : public Ability {
public:
    explicit PPSBoostAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
