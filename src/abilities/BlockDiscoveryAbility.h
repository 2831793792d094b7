#pragma once
// The block discovery: offers three block kinds from the whole catalogue; the chosen one becomes
// the block in front and the next ones.
// Not built yet: the draw, the choice popup and the swap. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class BlockDiscoveryAbility : public Ability {
public:
    explicit BlockDiscoveryAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
