#pragma once
// A small stand-in for the engine's particle effects: an emitter that is on or off, its colour
// animation (the colours a particle passes through over its life) and a renderer that draws the
// particles as twinkling squares over a screen rectangle. Deterministic: the particles' places
// follow the game time, not a random generator.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    bool emit = false;
    int32_t particleCount = 12;
    float particleLifetime = 1.2f;  // game seconds

protected:
    bool WantsUpdate() const override { return false; }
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

    void OnEnable() override;
    void OnDisable() override;
    // The particles of this frame: rectangles and colours (empty while not drawing).
    void Draw(class DrawList& list) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    int layer_ = 0;
};

} // namespace engine
