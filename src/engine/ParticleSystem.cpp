/*
 * Draws three effects on a UI rectangle and simulates free particles in the world. The rectangle
 * effects (bursts, the shower and the steady cycle) keep no moving particles: the emitter records
 * start times, counts and seeds, and the renderer works out each place from Time::time and Hash01
 * whenever it draws. The shower also has a routine that raises one event per landing, on the same
 * landing times that end the drawing. World particles are stored and stepped in Update. Both
 * drawing classes hook into Graphics through a layer added in OnEnable and removed in OnDisable.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Render.h"
#include "engine/Time.h"

namespace engine {

namespace {

// A fixed pseudo-random fraction in [0, 1) for particle i, generation g and salt s.
float Hash01(uint32_t i, uint32_t g, uint32_t s) {
    // The salt keeps the properties of one particle independent, so each new property needs a salt
    // not yet used with the same i and g.
    uint32_t h = i * 0x9E3779B1u ^ g * 0x85EBCA77u ^ s * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216; with more bits,
    // rounding could give 1.0.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

} // namespace

// Spawns nothing itself: it fills the next slot of a ring, from which DrawBursts derives the
// chunks. When the ring comes round, the slot's old burst is replaced, even in mid-flight.
void ParticleEmitter::Emit(int32_t count) {
    const auto* animator = gameObject()->GetComponent<ParticleAnimator>();
    if (count <= 0 || !animator || animator->colorAnimation.empty()) return;
    Burst& b = bursts_[serial_ % bursts_.size()];
    b.start = Time::time;
    b.count = std::min(count, kMaxBurstParticles);
    // The serial seeds the hashes, so two bursts of the same size scatter differently.
    b.serial = serial_++;
    // Copied, so a later change to the animator's colours leaves a burst in flight as it is.
    b.colors = animator->colorAnimation;
}

// ---- the scheduled burst ----

void ParticleEmitter::SetBurst(float time, int32_t count) {
    showerDelay_ = time;
    showerCount_ = std::clamp(count, 0, kMaxShowerParticles);
}

void ParticleEmitter::Play() {
    const auto* renderer = gameObject()->GetComponent<ParticleRenderer>();
    showerArea_ = renderer ? renderer->area : Rect{};
    showerStart_ = Time::time + showerDelay_;
    landing_.assign(static_cast<size_t>(showerCount_), 0.0f);
    const float g = showerGravity > 0 ? showerGravity : 1.0f;
    for (int32_t i = 0; i < showerCount_; ++i) {
        // Particles start above the area, each at its own height and speed, and land on its bottom
        // edge: y0 + v t + g t^2 / 2 = bottom.
        const auto id = static_cast<uint32_t>(i);
        // From 1.05 to 1.65 heights above the bottom edge, so each particle starts out of the
        // area, over its top.
        const float drop = showerArea_.height * (1.05f + 0.6f * Hash01(id, 0, 11));
        const float v = showerSpeed * (0.25f + 0.75f * Hash01(id, 0, 12));
        // The positive root of the fall equation. With v = 100, g = 200 and drop = 200: (-100 +
        // sqrt(10000 + 80000)) / 200 = 1 second.
        landing_[static_cast<size_t>(i)] = (-v + std::sqrt(v * v + 2.0f * g * drop)) / g;
    }
    // landing_ stays in particle order, to tell whether particle i still falls; the sorted copy
    // gives the order of the events.
    landingOrder_ = landing_;
    std::sort(landingOrder_.begin(), landingOrder_.end());
    // Must be reset before the watcher starts: StartCoroutine runs the first step inside the call,
    // and an old count could end the loop there.
    landed_ = 0;
    // A watcher that still runs reads the fresh list.
    if (!landingOrder_.empty() && !RoutineScheduler::IsRunning(watcher_)) watcher_ = StartCoroutine(RaiseLandings());
}

// Waits a frame before its first check, so no event is raised inside Play. Landings that fall
// between two frames are all raised in the later one, one Invoke each.
Routine ParticleEmitter::RaiseLandings() {
    while (landed_ < landingOrder_.size()) {
        co_await NextFrame{};
        // A handler may play the shower again, which starts a fresh list at a later time: the time
        // is read again for every landing.
        while (landed_ < landingOrder_.size() && landingOrder_[landed_] <= Time::time - showerStart_) {
            // Counted before the handlers run: if one calls Play, landed_ goes back to 0, and an
            // increment after that would skip the first landing of the new list.
            ++landed_;
            onParticleCollision.Invoke();
        }
    }
}

// The place t seconds after the start, in closed form, so the path does not depend on the frame
// rate. y grows downward.
Vector2 ParticleEmitter::ShowerPlace(int32_t i, float t) const {
    const auto id = static_cast<uint32_t>(i);
    const float bottom = showerArea_.y + showerArea_.height;
    // drop and v must use the same formulas and salts as in Play, or particles would vanish above
    // or below the bottom edge.
    const float drop = showerArea_.height * (1.05f + 0.6f * Hash01(id, 0, 11));
    const float v = showerSpeed * (0.25f + 0.75f * Hash01(id, 0, 12));
    const float x = showerArea_.x + Hash01(id, 0, 13) * showerArea_.width;
    const float drift = (Hash01(id, 0, 14) - 0.5f) * 40.0f;
    return {x + drift * t, bottom - drop + v * t + 0.5f * showerGravity * t * t};
}

// Clears out first, so a reused vector holds nothing stale during the delay or after the last
// landing.
void ParticleEmitter::ShowerParticles(std::vector<Falling>& out) const {
    out.clear();
    const float t = Time::time - showerStart_;
    if (!isPlaying() || t < 0) return;
    for (int32_t i = 0; i < static_cast<int32_t>(landing_.size()); ++i)
        if (t < landing_[static_cast<size_t>(i)]) out.push_back({ShowerPlace(i, t), i});
}

void ParticleRenderer::OnEnable() {
    // The callback holds a bare this, so the layer must not outlive the renderer; OnDisable also
    // runs before destruction.
    layer_ = Graphics::AddLayer(kLayerOrder, [this](DrawList& list) { Draw(list); });
}

void ParticleRenderer::OnDisable() { Graphics::RemoveLayer(layer_); }

void ParticleRenderer::Draw(DrawList& list) const {
    const auto* emitter = gameObject()->GetComponent<ParticleEmitter>();
    const auto* animator = gameObject()->GetComponent<ParticleAnimator>();
    if (!enabled() || !emitter) return;
    DrawBursts(list, *emitter);
    if (emitter->isPlaying()) DrawShower(list, *emitter, animator);
    // Bursts and the shower are drawn above this test because they do not depend on emit; only the
    // steady cycle does.
    if (!emitter->emit || !animator || animator->colorAnimation.empty()) return;
    const float life = emitter->particleLifetime > 0 ? emitter->particleLifetime : 1.0f;
    const auto& colors = animator->colorAnimation;
    for (int32_t i = 0; i < emitter->particleCount; ++i) {
        // Each particle starts at its own offset in the cycle and is reborn elsewhere each cycle.
        const float t = Time::time / life + Hash01(static_cast<uint32_t>(i), 0, 1);
        // With life 2, time 5 and offset 0.25, t is 2.75: generation 2, age 0.75. The new
        // generation changes the hashes and so the place.
        const auto generation = static_cast<uint32_t>(std::floor(t));
        const float age = t - std::floor(t);
        const float x = area.x + Hash01(static_cast<uint32_t>(i), generation, 2) * area.width;
        const float y = area.y + Hash01(static_cast<uint32_t>(i), generation, 3) * area.height - age * 20.0f;
        // Age 0.75 with four colours picks index 3. The min guards against the product rounding up
        // to size().
        const auto c = std::min(colors.size() - 1, static_cast<size_t>(age * static_cast<float>(colors.size())));
        const float s = particleSize * (1.0f - 0.6f * age);
        if (sprite.empty()) list.FillRect({x - s / 2, y - s / 2, s, s}, colors[c]);
        else list.Sprite({x - s / 2, y - s / 2, s, s}, sprite, colors[c]);
    }
}

void ParticleRenderer::DrawShower(DrawList& list, const ParticleEmitter& emitter, const ParticleAnimator* animator) const {
    emitter.ShowerParticles(falling_);
    const bool coloured = animator && !animator->colorAnimation.empty();
    for (const ParticleEmitter::Falling& p : falling_) {
        // The particle's own index, not its position in falling_, which shifts as others land;
        // size and colour would jump otherwise.
        const auto id = static_cast<uint32_t>(p.index);
        const float s = particleSize * (0.6f + 0.8f * Hash01(id, 0, 15));
        const Color c = coloured ? animator->colorAnimation[static_cast<size_t>(p.index) % animator->colorAnimation.size()]
                                 : Color::White();
        // A crystal: a dark edge around its colour, and a glint.
        list.FillRect({p.at.x - s / 2 - 1, p.at.y - s / 2 - 1, s + 2, s + 2}, {0, 0, 0, c.a * 0.45f});
        list.FillRect({p.at.x - s / 2, p.at.y - s / 2, s, s}, c);
        list.FillRect({p.at.x - s / 4, p.at.y - s / 2, s / 4, s / 4}, {1, 1, 1, c.a * 0.8f});
    }
}

void ParticleRenderer::DrawBursts(DrawList& list, const ParticleEmitter& emitter) const {
    const Vector2 centre = area.center();
    const float life = emitter.burstLifetime > 0 ? emitter.burstLifetime : 0.5f;
    for (const ParticleEmitter::Burst& burst : emitter.Bursts()) {
        const float t = Time::time - burst.start;
        // Slots are not cleared when a burst ends; this test passes over unused and expired ones.
        if (burst.count <= 0 || t < 0 || t >= life || burst.colors.empty()) continue;
        const float age = t / life;
        for (int32_t i = 0; i < burst.count; ++i) {
            const auto id = static_cast<uint32_t>(i);
            // Chunks leave from all over the face, outward from its centre and mostly upward.
            const Vector2 from{area.x + Hash01(id, burst.serial, 4) * area.width, area.y + Hash01(id, burst.serial, 5) * area.height};
            Vector2 dir = from - centre;
            const float len = dir.Magnitude();
            // A chunk starting at the centre has no direction of its own and goes straight up.
            dir = len > 0.001f ? dir / len : Vector2{0, -1};
            const float speed = emitter.burstSpeed * (0.45f + 0.55f * Hash01(id, burst.serial, 6));
            // The upward kick is half of burstSpeed. At speed 200, the slowest chunk aimed
            // straight down gets 90 - 100 = -10 and still rises at first.
            const Vector2 v{dir.x * speed, dir.y * speed - 0.5f * emitter.burstSpeed};
            const Vector2 p = from + v * t + Vector2{0, 0.5f * emitter.burstGravity * emitter.gravityModifier * t * t};
            const float s = particleSize * (0.7f + 0.8f * Hash01(id, burst.serial, 7)) * (1.0f - 0.5f * age);
            Color c = burst.colors[i % static_cast<int32_t>(burst.colors.size())];
            // Fades slowly at first: at half its life a chunk keeps 75% of its alpha.
            c.a *= 1.0f - age * age;
            if (!sprite.empty()) {
                list.Sprite({p.x - s / 2, p.y - s / 2, s, s}, sprite, c);
                continue;
            }
            // A dark edge keeps a chunk visible over the block it came from.
            list.FillRect({p.x - s / 2 - 1, p.y - s / 2 - 1, s + 2, s + 2}, {0, 0, 0, c.a * 0.5f});
            list.FillRect({p.x - s / 2, p.y - s / 2, s, s}, c);
        }
    }
}

// ---- particles in the world ----

int32_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int32_t count) {
    // Negative counts become 0 before the cast; as a size_t they would turn huge and take the
    // whole input.
    const size_t n = std::min(in.size(), static_cast<size_t>(std::max(0, count)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

// Ages and moves the old particles before emitting, so a new one is first drawn at the origin with
// its full lifetime.
void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    // The fraction carries over: at 30 a second and dt 0.05, 1.5 are due, one is emitted and 0.5
    // waits for the next frame.
    emitDue_ += emissionRate * dt;
    const Vector3 origin = transform()->position();
    while (emitDue_ >= 1.0f) {
        emitDue_ -= 1.0f;
        // A particle with no room still uses up its share of emitDue_, so the loop ends.
        if (particleCount() >= maxParticles) continue;
        // A direction on the sphere of its own, the same on every run.
        const uint32_t n = emitted_++;
        const float z = 2.0f * Hash01(n, 1, 21) - 1.0f, a = 6.2831853f * Hash01(n, 1, 22);
        // The radius of the unit sphere's slice at height z (z = 0.6 gives 0.8). An even z and an
        // even angle spread directions evenly over the sphere.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Particle p;
        p.position = origin;
        p.velocity = Vector3{r * std::cos(a), r * std::sin(a), z} * startSpeed;
        p.startLifetime = p.remainingLifetime = startLifetime;
        p.startColor = startColor;
        particles_.push_back(p);
    }
    if (particleCount() < maxParticles) return;
    emitDue_ = std::min(emitDue_, 1.0f);  // a full system does not save up particles for later
}

void ParticleSystem::OnEnable() {
    // A weak handle: the callback draws nothing once the system is destroyed.
    Handle<ParticleSystem> self(this);
    layer_ = Graphics::AddLayer(kLayerOrder, [self](DrawList& list) {
        if (const ParticleSystem* s = self.get()) s->Draw(list);
    });
}

void ParticleSystem::OnDisable() { Graphics::RemoveLayer(layer_); }

void ParticleSystem::Draw(DrawList& list) const {
    if (particles_.empty()) return;
    const CameraView view = CameraView::MainOrDefault();
    const float h = static_cast<float>(Screen::height), half = particleSize * 0.5f;
    for (const Particle& p : particles_) {
        const Vector3 at = view.WorldToScreenPoint(p.position);
        // Skips points at or behind the near plane, which have no usable place on screen.
        if (at.z <= view.nearClipPlane) continue;
        // Screen points count y from the bottom, the draw list from the top: height 600, y 150 and
        // half 5 give a top edge at 445. The size is in screen units, whatever the distance.
        list.FillRect({at.x - half, h - at.y - half, particleSize, particleSize}, p.startColor);
    }
}

} // namespace engine
