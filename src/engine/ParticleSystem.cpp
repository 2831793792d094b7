#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/Render.h"
#include "engine/Time.h"

namespace engine {

namespace {

// A fixed pseudo-random fraction in [0, 1) for particle i, generation g and salt s.
float Hash01(uint32_t i, uint32_t g, uint32_t s) {
    uint32_t h = i * 0x9E3779B1u ^ g * 0x85EBCA77u ^ s * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

} // namespace

void ParticleRenderer::OnEnable() {
    layer_ = Graphics::AddLayer(kLayerOrder, [this](DrawList& list) { Draw(list); });
}

void ParticleRenderer::OnDisable() { Graphics::RemoveLayer(layer_); }

void ParticleRenderer::Draw(DrawList& list) const {
    const auto* emitter = gameObject()->GetComponent<ParticleEmitter>();
    const auto* animator = gameObject()->GetComponent<ParticleAnimator>();
    if (!enabled() || !emitter || !emitter->emit || !animator || animator->colorAnimation.empty()) return;
    const float life = emitter->particleLifetime > 0 ? emitter->particleLifetime : 1.0f;
    const auto& colors = animator->colorAnimation;
    for (int32_t i = 0; i < emitter->particleCount; ++i) {
        // Each particle starts at its own offset in the cycle and is reborn elsewhere each cycle.
        const float t = Time::time / life + Hash01(static_cast<uint32_t>(i), 0, 1);
        const auto generation = static_cast<uint32_t>(std::floor(t));
        const float age = t - std::floor(t);
        const float x = area.x + Hash01(static_cast<uint32_t>(i), generation, 2) * area.width;
        const float y = area.y + Hash01(static_cast<uint32_t>(i), generation, 3) * area.height - age * 20.0f;
        const auto c = std::min(colors.size() - 1, static_cast<size_t>(age * static_cast<float>(colors.size())));
        const float s = particleSize * (1.0f - 0.6f * age);
        list.FillRect({x - s / 2, y - s / 2, s, s}, colors[c]);
    }
}

} // namespace engine
