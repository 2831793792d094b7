#pragma once
// The settings of a power's particle effect that the engine's small emitter does not hold: an
// emission rate, a cap on the particles alive, the spin and push over a particle's life and the
// material drawn. It keeps them and shows what the placeholder emitter on its object can: on while
// it plays with a rate above 0, as many twinkles as the rate and the cap allow, in the material's
// colour.
#include <memory>
#include <utility>

#include "engine/Object.h"

namespace engine {
class Material;
class ParticleEmitter;
}

class PowerParticles : public engine::Component {
public:
    float rateOverTime = 0.0f;  // per second
    int maxParticles = 1000;
    // The z spin over a particle's life, a constant range (radians per second).
    std::pair<float, float> rotationOverLifetime{0.0f, 0.0f};
    bool forceOverLifetime = false;
    std::shared_ptr<engine::Material> material;
    engine::Handle<engine::ParticleEmitter> emitter;

    void SetRate(float rate);
    void SetMaxParticles(int count);
    void SetMaterial(std::shared_ptr<engine::Material> m);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void Awake() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void Show();
    bool playing_ = true;
};
