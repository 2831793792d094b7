/*
 * Turns a power's rate, cap, colour and play state into what the simple emitter can show. The
 * setters store a value and call Show, which works everything out afresh, so they can come in any
 * order. A public field written directly shows nothing until the next such call.
 */
#include "powers/PowerParticles.h"

#include <algorithm>

#include "engine/Material.h"
#include "engine/ParticleSystem.h"

namespace {
// More twinkles than this only crowd the block.
constexpr int kMostShown = 48;
} // namespace

void PowerParticles::Awake() {
    if (!emitter) emitter = engine::Handle<engine::ParticleEmitter>(gameObject()->GetComponent<engine::ParticleEmitter>());
    Show();
}

void PowerParticles::SetRate(float rate) {
    rateOverTime = rate;
    Show();
}

void PowerParticles::SetMaxParticles(int count) {
    maxParticles = count;
    Show();
}

void PowerParticles::SetMaterial(std::shared_ptr<engine::Material> m) {
    material = std::move(m);
    Show();
}

void PowerParticles::Play() {
    playing_ = true;
    Show();
}

void PowerParticles::Stop() {
    playing_ = false;
    Show();
}

void PowerParticles::Show() {
    engine::ParticleEmitter* e = emitter.get();
    if (!e) return;
    // The rate stands in for the number alive: 200 with a cap of 30 shows 30, while 0.5 switches
    // the emitter off.
    const float alive = std::min(rateOverTime, static_cast<float>(std::max(maxParticles, 0)));
    e->emit = playing_ && rateOverTime > 0 && alive >= 1.0f;
    e->particleCount = std::clamp(static_cast<int>(alive), 1, kMostShown);
    if (material)
        if (auto* animator = e->gameObject()->GetComponent<engine::ParticleAnimator>()) {
            engine::Color c = material->color, fade = c;
            fade.a = 0;
            animator->colorAnimation = {c, c, fade};
        }
}
