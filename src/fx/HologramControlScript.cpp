/*
 * Each frame this copies the live particles out of the particle system, moves every one a step
 * toward its point, and writes them back. Start collects the points and the gather place, and
 * LateUpdate refreshes both before it calls PullParticle for each particle. PullParticle relies on
 * TotalPart, newVertices and the gather values that the same LateUpdate has just set, so that
 * order matters.
 */
#include "fx/HologramControlScript.h"

#include <cmath>

#include "engine/Mesh.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {
float Between(float a, float b) { return a + (b - a) * engine::Random::value(); }

// The share is clamped, so a long frame lands on the target instead of passing it. A 0.02 s frame
// at ParticleSpeed 0.5 gives 0.01, one hundredth of the remaining way.
engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to, float t) { return from + (to - from) * engine::Mathf::Clamp01(t); }

// Once, when the hologram starts: the scene's objects that carry the tag.
std::vector<engine::GameObject*> Tagged(const std::string& tag) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>())
        if (t->gameObject()->CompareTag(tag)) found.push_back(t->gameObject());
    return found;
}
} // namespace

void HologramControlScript::Start() {
    PartSystem = GetComponent<engine::ParticleSystem>();
    // With no speed of their own, new particles are moved by the pull alone.
    if (engine::ParticleSystem* system = PartSystem.get()) system->startSpeed = 0;
    CheckTimer = engine::Time::time;
    transform()->localScale = {3, 3, 3};
    if (UseWayPoints) {
        WayPoints.clear();
        newVertices.clear();
        for (engine::GameObject* go : Tagged(WaypointTag)) {
            WayPoints.emplace_back(go);
            newVertices.push_back(go->transform()->position());
        }
    } else if (SourceMeshObject) {
        newVertices = SourceMeshObject->vertices;
    }
    ReadGather();
    if (engine::ParticleSystem* system = PartSystem.get()) {
        particles.resize(static_cast<size_t>(system->particleCount()));
        // The cap equals the number of points, leaving one particle for each point.
        system->maxParticles = static_cast<int32_t>(newVertices.size());
    }
}

void HologramControlScript::ReadGather() {
    const engine::Transform* at = GatherPos ? GatherPos.get() : transform();
    GatherT = at->position();
    GatherR = at->rotation();
}

void HologramControlScript::LateUpdate() {
    if (SourceMeshObject && !UseWayPoints) newVertices = SourceMeshObject->vertices;
    ReadGather();
    engine::ParticleSystem* system = PartSystem.get();
    if (!system) return;
    TotalPart = system->GetParticles(particles);
    system->emissionRate = static_cast<float>(ParticleRate);
    system->maxParticles = static_cast<int32_t>(newVertices.size());
    if (UseWayPoints) {
        // Way points are the shape as they stand: no gather place, no scale.
        GatherT = {0, 0, 0};
        GatherScale = 1;
        // Rebuilt each frame so moving way points are followed; one that is gone keeps its slot as
        // a zero vector, so later particles keep their points.
        newVertices.clear();
        for (const auto& point : WayPoints)
            newVertices.push_back(point ? point->transform()->position() : engine::Vector3{});
    }
    // The engine keeps no smoothed frame time: the frame time stands for it.
    const float fraction = engine::Time::deltaTime * ParticleSpeed;
    for (int32_t i = 0; i < TotalPart; ++i) {
        engine::Particle& p = particles[static_cast<size_t>(i)];
        // With Enable off, static particles are left untouched: their life is no longer topped up,
        // so it runs out by itself.
        if (Enable) {
            PullParticle(p, i, fraction);
        } else if (!ParticleStatic) {
            // Let go, the particles die away: evaporating ones fade out, dissolving ones quickly.
            if (ParticleEndType == ParticleEnd::Evap) p.remainingLifetime = engine::Mathf::Lerp(p.remainingLifetime, 0.0f, 0.1f);
            else p.remainingLifetime -= 0.5f;
        }
    }
    // The loop changed copies only; without this call nothing would move.
    system->SetParticles(particles, TotalPart);
}

void HologramControlScript::PullParticle(engine::Particle& p, int32_t i, float fraction) {
    if (ParticleStatic) p.remainingLifetime = kStaticLife;
    if (JitterAmount > 0) {
        const engine::Vector3 jitter{Between(-JitterAmount, JitterAmount),
                                     Between(-JitterAmount, JitterAmount),
                                     Between(-JitterAmount, JitterAmount)};
        // The sine of the time is shared by all particles, so the shaking swells and fades for the
        // whole shape together.
        p.position = p.position + jitter * std::sin(engine::Time::time);
    }
    const size_t k = static_cast<size_t>(i);
    if (UseWayPoints) PosP = k < newVertices.size() ? newVertices[k] : engine::Vector3{};
    // A shape with too few points for its particles draws them all to its place.
    else if (newVertices.size() < static_cast<size_t>(TotalPart)) PosP = {};
    else PosP = GatherR.Rotate(newVertices[k]);
    // The roll is drawn anew for each particle, so one frame may recolour none, one or several.
    if (UseRandomColor && i == engine::Random::Range(0, TotalPart))
        p.startColor = {Between(0.0f, 1.0f), Between(0.0f, 1.0f), Between(0.0f, 1.0f), 1};
    // Scale comes before the offset: point (1, 0, 0) at scale 2 and place (0, 3, 0) gives (2, 3,
    // 0).
    const engine::Vector3 target = PosP * GatherScale + GatherT;
    if (ParticleStatic) {
        p.position = Toward(p.position, target, fraction);
    } else if (ParticleEndType == ParticleEnd::Evap) {
        const float s = p.startLifetime, r = p.remainingLifetime;
        // Late in its life a particle leaves the shape and drifts along EvapDir. With a start
        // lifetime of 5 that begins below 1.25 left: at 2, 0.6 > 1.5 fails; at 1, 0.8 > 0.5 holds.
        // The s > 0 test guards the division.
        const bool rising = s > 0 && (s - r) / s > r - 0.5f;
        p.position = Toward(p.position, rising ? p.position + EvapDir : target, fraction);
    } else {
        // The random extra ageing makes particles die at different moments.
        p.remainingLifetime -= Between(0.01f, 0.1f);
        p.position = Toward(p.position, target, fraction);
    }
}
