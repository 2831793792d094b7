#pragma once
// The Buffer: raises the level of the next ability the player activates by its BufferLevel, for
// that ability's in-use time. While the buff waits, the slot buttons sparkle and a loop plays; the
// next successful activation through a slot takes the buff and ends both. A second Buffer while
// its own buff still waits is refused.
#include <memory>

#include "abilities/Ability.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class BuffAbility : public Ability {
public:
    explicit BuffAbility(int32_t baseCoolDownInSeconds);
    ~BuffAbility() override;
    bool ActivateAbility() override;
    void SetBuffParticleEffect(int32_t abilityIndex);
    static engine::Routine playBufferAudioEffects(BuffAbility* buffer);

    std::shared_ptr<engine::AudioClip> BufferIntro, BufferLoop, BufferUse;
    engine::Handle<engine::AudioSource> heldSource;  // the loop's, while a buff waits
};
