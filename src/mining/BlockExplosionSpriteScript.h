#pragma once
// One emitter of the low-quality break effect: a flat burst of the broken block's icon. The mining
// field keeps a pool of them while the graphics quality is 0. Its bursts fall with the game's
// gravity (the emitter's gravity modifier is the current gravity over 9.8), which it follows from
// its start to its destruction. It draws only while a burst of its own may be in the air.
#include "engine/Object.h"
#include "mining/BlockScriptableObject.h"

namespace engine {
class ParticleEmitter;
class ParticleRenderer;
} // namespace engine

class BlockExplosionSpriteScript : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BlockSpriteExplosion";
    static constexpr int32_t kIcons = 7;

    // Set with the template.
    engine::Handle<engine::ParticleEmitter> thisParticleSystem;
    engine::Handle<engine::ParticleRenderer> thisParticleRenderer;
    float gravityValue = 1.0f;

    // Unless break effects are switched off: the renderer takes the material and the emitter
    // plays once over the block.
    void EmitBlock(const BlockMaterial& materialToUse);
    // Back in the free list: it stops drawing.
    void Rest();

    // The template: an emitter, its colours and renderer, and this script.
    static void RegisterTemplate();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ApplyGravity();
};
