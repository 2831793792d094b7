#pragma once
// The sparkle over a rare block in front of the player. It follows the block wall: each time the
// wall takes a new material it looks at the current block and sparkles in the block's five
// sparkle colours, with the discovery sound, or stops.
#include <memory>

#include "engine/Object.h"

namespace engine {
class AudioClip;
class ParticleAnimator;
class ParticleEmitter;
class ParticleRenderer;
}

class psSparkle : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "ParticleSystems/Sparkle";
    static constexpr const char* kDiscoverGemPath = "Audio/Blocks/discoverGem";

    engine::ParticleEmitter* pEmitter = nullptr;
    engine::ParticleAnimator* pAnimator = nullptr;
    engine::ParticleRenderer* pRenderer = nullptr;
    std::shared_ptr<engine::AudioClip> discoverGem;

    // The effect's template: emitter, colour animation and renderer over the block, stopped.
    static void RegisterTemplate();

    void Refresh();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
