#pragma once
// The all-stat potion: raises luck, tap damage, picks per second and critical chance for exactly its in-use time: the row's values become stat modifiers under the potion's
// own origin at the activation and go when the ability leaves its in-use time, however it leaves
// it (a new game's reset included), so none outlives that span. It drinks its bottle on the field.
#include "abilities/Ability.h"

class AllStatPotionAbility : public Ability {
public:
    explicit AllStatPotionAbility(int32_t baseCoolDownInSeconds);
    ~AllStatPotionAbility() override;
    bool ActivateAbility() override;
    void CheckState(AbilityState oldState, AbilityState newState);
    void StartEffect();
};
