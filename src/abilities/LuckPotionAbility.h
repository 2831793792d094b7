#pragma once
// The luck potion: raises the luck for exactly its in-use time: the row's values become stat modifiers under the potion's
// own origin at the activation and go when the ability leaves its in-use time, however it leaves
// it (a new game's reset included), so none outlives that span. It drinks its bottle on the field.
#include "abilities/Ability.h"

class LuckPotionAbility : public Ability {
public:
    explicit LuckPotionAbility(int32_t baseCoolDownInSeconds);
    ~LuckPotionAbility() override;
    bool ActivateAbility() override;
    void CheckState(AbilityState oldState, AbilityState newState);
    void StartEffect();
};
