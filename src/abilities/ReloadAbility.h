#pragma once
// The Reload: cuts the cooldown of the last ability used (never a Reload) by its level's seconds;
// a cut below 1 s makes that ability ready at once. Without a target cooling down it is refused
// and stays ready.
#include <memory>

#include "abilities/Ability.h"

namespace engine {
class AudioClip;
}

class ReloadAbility : public Ability {
public:
    explicit ReloadAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;
    void SetReloadParticleEffect(const Ability& target);

    std::shared_ptr<engine::AudioClip> m_ReloadAudioEffect;
};
