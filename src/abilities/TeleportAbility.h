#pragma once
// The teleport: moves the player to a special biome for the in-use time and back afterwards.
// Not built yet: the trip and the flash. Its ActivateAbility only notes the call and runs
// the base activation.
#include "abilities/Ability.h"

class TeleportAbility : public Ability {
public:
    explicit TeleportAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
};
