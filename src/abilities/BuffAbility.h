#pragma once
// The Buffer: the next ability activated counts that many levels higher for its in-use time.
// Not built yet: the waiting level, its sparkle and sounds. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class BuffAbility : public Ability {
public:
    explicit BuffAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
