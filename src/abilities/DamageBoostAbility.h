#pragma once
// The strength potion: raises the tap damage for exactly its in-use time: the row's values become stat modifiers under the potion's
// own origin at the activation and go when the ability leaves its in-use time, however it leaves
// it (a new game's reset included), so none outlives that span. It drinks its bottle on the field.
// The floating pick numbers are red meanwhile.
#include <memory>

#include "abilities/Ability.h"

namespace engine {
class AudioClip;
}

class DamageBoostAbility : public Ability {
public:
    explicit DamageBoostAbility(int32_t baseCoolDownInSeconds);
    ~DamageBoostAbility() override;
    std::shared_ptr<engine::AudioClip> m_powerUpEffect;
    bool ActivateAbility() override;
    void RemoveBoostedStat(AbilityState oldState, AbilityState newState);
};
