#pragma once
// The music visualiser: shown, it plays its clip looped on its own source; hidden, it stops.
// Until its spectrum bars, beat particles and camera work are built it is only the player.
#include <memory>

#include "engine/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class RhythmVisualizator : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> audioClipToPlay;
    engine::Handle<engine::AudioSource> audioSource;  // its own when empty

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }
};
