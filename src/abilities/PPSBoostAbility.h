#pragma once
// The picks-per-second potion: raises the picks per second for exactly its in-use time: the row's values become stat modifiers under the potion's
// own origin at the activation and go when the ability leaves its in-use time, however it leaves
// it (a new game's reset included), so none outlives that span. It drinks its bottle on the field.
// Two seconds in, the HUD's counter shows its big picks-per-second text.
#include <memory>

#include "abilities/Ability.h"

namespace engine {
class AudioClip;
}

class PPSBoostAbility : public Ability {
public:
    explicit PPSBoostAbility(int32_t baseCoolDownInSeconds);
    ~PPSBoostAbility() override;
    std::shared_ptr<engine::AudioClip> m_powerUpEffect;
    bool ActivateAbility() override;
    void RemoveBoostedStat(AbilityState oldState, AbilityState newState);
};
