#pragma once
// A small stand-in for the engine's particle effects: an emitter that is on or off, its colour
// animation (the colours a particle passes through over its life) and a renderer that draws the
// particles as twinkling squares over a screen rectangle. An emitter also throws one-off bursts:
// chunks flung out of the rectangle that fall (by the emitter's gravity modifier) and fade, each in
// one of the animator's colours as they were when the burst was emitted; a renderer given a sprite
// draws each particle and chunk as that picture. Deterministic: the particles' places follow the game time, not
// a random generator.
//
// ParticleSystem is the other kind: particles in the world, each with its own place, speed, life
// and colour, that scripts may read and write back (GetParticles / SetParticles), drawn as small
// squares where the main camera sees them.
//
// An emitter can also hold one scheduled burst (SetBurst) and play it (Play): a shower of many
// particles that fall from above the renderer's area onto its bottom edge, where each collides
// once (onParticleCollision); what the particles collide with is that edge alone.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class DrawList;

class ParticleEmitter : public Component {
public:
    bool emit = false;
    int32_t particleCount = 12;
    float particleLifetime = 1.2f;  // game seconds

    // Bursts: how fast chunks leave (screen pixels per second), how hard they fall (pixels per
    // second squared) and how long they last (game seconds).
    float burstSpeed = 320.0f;
    float burstGravity = 1400.0f;
    float burstLifetime = 0.6f;
    // Scales the bursts' fall, as the effects' gravity rules set it.
    float gravityModifier = 1.0f;
    static constexpr int32_t kMaxBurstParticles = 64;

    // Throws `count` chunks (at most kMaxBurstParticles) in the animator's colours, now. A few
    // bursts play at once; a new one beyond those replaces the oldest.
    void Emit(int32_t count);

    struct Burst {
        float start = -1e9f;
        int32_t count = 0;
        uint32_t serial = 0;
        std::vector<Color> colors;
    };
    const std::array<Burst, 4>& Bursts() const { return bursts_; }

    // ---- the scheduled burst (a shower) ----
    static constexpr int32_t kMaxShowerParticles = 2000;
    float showerSpeed = 160.0f;    // the fastest start downward, pixels per second
    float showerGravity = 700.0f;  // pixels per second squared

    // Replaces the emission's bursts with one of `count` particles (0..kMaxShowerParticles),
    // `time` seconds after Play.
    void SetBurst(float time, int32_t count);
    int32_t BurstCount() const { return showerCount_; }
    // Starts the emission: the burst falls through the area of the renderer on this object (the
    // area as it is now), each particle raising onParticleCollision once as it lands. Playing again
    // starts it afresh.
    void Play();
    // The shower has particles that have not landed yet.
    bool isPlaying() const { return landed_ < landingOrder_.size(); }
    Event<> onParticleCollision;

    // The particles of the shower in the air now: where (screen pixels) and which colour index.
    struct Falling {
        Vector2 at;
        int32_t index = 0;
    };
    void ShowerParticles(std::vector<Falling>& out) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    Routine RaiseLandings();
    Vector2 ShowerPlace(int32_t i, float t) const;

    std::array<Burst, 4> bursts_{};
    uint32_t serial_ = 0;

    float showerDelay_ = 0;
    int32_t showerCount_ = 0;
    float showerStart_ = 0;
    Rect showerArea_;
    std::vector<float> landing_;       // by particle: seconds after the start
    std::vector<float> landingOrder_;  // the same, soonest first
    size_t landed_ = 0;
    uint64_t watcher_ = 0;
};

class ParticleAnimator : public Component {
public:
    std::vector<Color> colorAnimation;

protected:
    bool WantsUpdate() const override { return false; }
};

// Draws the emitter and animator of its own object while both it and the emitter are on.
class ParticleRenderer : public Component {
public:
    static constexpr int kLayerOrder = 150;
    Rect area;  // screen pixels, origin top-left
    float particleSize = 10.0f;
    // The picture particles and burst chunks are drawn as (tinted by their colour); empty: plain
    // squares.
    std::string sprite;

    void OnEnable() override;
    void OnDisable() override;
    // The particles of this frame: rectangles and colours (empty while not drawing).
    void Draw(DrawList& list) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void DrawBursts(DrawList& list, const ParticleEmitter& emitter) const;
    void DrawShower(DrawList& list, const ParticleEmitter& emitter, const ParticleAnimator* animator) const;
    int layer_ = 0;
    mutable std::vector<ParticleEmitter::Falling> falling_;
};

// ---- particles in the world ----

struct Particle {
    Vector3 position;
    Vector3 velocity;  // world units per second
    float startLifetime = 5;
    float remainingLifetime = 5;
    Color startColor = Color::White();
};

class ParticleSystem : public Component {
public:
    static constexpr int kLayerOrder = 150;
    // New particles leave the object's place at this speed, each in a direction of its own.
    float startSpeed = 1;
    float startLifetime = 5;
    float emissionRate = 10;  // particles per game second
    int32_t maxParticles = 1000;
    Color startColor = Color::White();
    float particleSize = 4;  // screen pixels

    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    // Copies the live particles into out (resized to them) and returns their number.
    int32_t GetParticles(std::vector<Particle>& out) const;
    // The first `count` of `in` become the live particles; one whose life is over goes.
    void SetParticles(const std::vector<Particle>& in, int32_t count);
    void Clear() { particles_.clear(); }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) const;

private:
    std::vector<Particle> particles_;
    float emitDue_ = 0;
    uint32_t emitted_ = 0;
    int layer_ = 0;
};

} // namespace engine
