#pragma once
// The TNT ability: throws TNT blocks one every quarter second, each breaking the block in front.
// Not built yet: the throws and the TNT blocks. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class TNTAbility : public Ability {
public:
    static constexpr float THROW_TIME = 0.25f;  // between two throws, and the in-use time

    explicit TNTAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
    void SetLevel(int32_t level) override;
};
