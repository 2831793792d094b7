#pragma once
// The flash of the teleport: when it starts it shows its sparkle, plays its sound, fades the
// screen to white and back and runs its callback (the trip itself), when one is set.
#include <memory>

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
}

class TeleportEffect : public engine::Component {
public:
    engine::Handle<engine::GameObject> TeleportSparkleEffect;
    std::shared_ptr<engine::AudioClip> TeleportSoundEffect;
    engine::Action CallBack;

    void Start() override;
    void FadeScreenToWhite();

protected:
    bool WantsUpdate() const override { return false; }
};
