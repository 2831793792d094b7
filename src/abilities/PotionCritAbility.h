#pragma once
// The critical-chance potion: raises the critical chance for exactly its in-use time: the row's values become stat modifiers under the potion's
// own origin at the activation and go when the ability leaves its in-use time, however it leaves
// it (a new game's reset included), so none outlives that span. It drinks its bottle on the field.
// While it is in use every critical hit is counted for the achievements.
#include "abilities/Ability.h"

class PotionCritAbility : public Ability {
public:
    explicit PotionCritAbility(int32_t baseCoolDownInSeconds);
    ~PotionCritAbility() override;
    bool ActivateAbility() override;
    void UnSubscribeToDurationEvent(AbilityState oldState, AbilityState newState);
    void ActivateCoolDown() override;
    static void IncrementCritPotionStatCount();
};
