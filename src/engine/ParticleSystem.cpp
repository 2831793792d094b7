#include "engine/ParticleSystem.h"

#include <algorithm>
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

void ParticleEmitter::Emit(int32_t count) {
    const auto* animator = gameObject()->GetComponent<ParticleAnimator>();
    if (count <= 0 || !animator || animator->colorAnimation.empty()) return;
    Burst& b = bursts_[serial_ % bursts_.size()];
    b.start = Time::time;
    b.count = std::min(count, kMaxBurstParticles);
    b.serial = serial_++;
    b.colors = animator->colorAnimation;
}

void ParticleRenderer::OnEnable() {
    layer_ = Graphics::AddLayer(kLayerOrder, [this](DrawList& list) { Draw(list); });
}

void ParticleRenderer::OnDisable() { Graphics::RemoveLayer(layer_); }

void ParticleRenderer::Draw(DrawList& list) const {
    const auto* emitter = gameObject()->GetComponent<ParticleEmitter>();
    const auto* animator = gameObject()->GetComponent<ParticleAnimator>();
    if (!enabled() || !emitter) return;
    DrawBursts(list, *emitter);
    if (!emitter->emit || !animator || animator->colorAnimation.empty()) return;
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

void ParticleRenderer::DrawBursts(DrawList& list, const ParticleEmitter& emitter) const {
    const Vector2 centre = area.center();
    const float life = emitter.burstLifetime > 0 ? emitter.burstLifetime : 0.5f;
    for (const ParticleEmitter::Burst& burst : emitter.Bursts()) {
        const float t = Time::time - burst.start;
        if (burst.count <= 0 || t < 0 || t >= life || burst.colors.empty()) continue;
        const float age = t / life;
        for (int32_t i = 0; i < burst.count; ++i) {
            const auto id = static_cast<uint32_t>(i);
            // Chunks leave from all over the face, outward from its centre and mostly upward.
            const Vector2 from{area.x + Hash01(id, burst.serial, 4) * area.width, area.y + Hash01(id, burst.serial, 5) * area.height};
            Vector2 dir = from - centre;
            const float len = dir.Magnitude();
            dir = len > 0.001f ? dir / len : Vector2{0, -1};
            const float speed = emitter.burstSpeed * (0.45f + 0.55f * Hash01(id, burst.serial, 6));
            const Vector2 v{dir.x * speed, dir.y * speed - 0.5f * emitter.burstSpeed};
            const Vector2 p = from + v * t + Vector2{0, 0.5f * emitter.burstGravity * t * t};
            const float s = particleSize * (0.7f + 0.8f * Hash01(id, burst.serial, 7)) * (1.0f - 0.5f * age);
            Color c = burst.colors[i % static_cast<int32_t>(burst.colors.size())];
            c.a *= 1.0f - age * age;
            // A dark edge keeps a chunk visible over the block it came from.
            list.FillRect({p.x - s / 2 - 1, p.y - s / 2 - 1, s + 2, s + 2}, {0, 0, 0, c.a * 0.5f});
            list.FillRect({p.x - s / 2, p.y - s / 2, s, s}, c);
        }
    }
}

} // namespace engine
