#pragma once
// The Enchant spell's effect on the field: it flies in, applies the spell's BlockAdder bonus at
// once (a waiting Buffer level counts), shakes the camera, then loops its shield sound until the
// block in front is replaced, when it takes the bonus off and goes.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class EnchantSpellInit : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> LoopingEffectShield;

    void Start() override;
    void OnDestroy() override;
    engine::Routine StartDelay();
    void DestroyOnBlockBreak();

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool subscribed_ = false;
};
