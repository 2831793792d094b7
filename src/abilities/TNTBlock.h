#pragma once
// One thrown TNT block: each time it is enabled it flies in from the left or the right on the
// physics stand-in (a spin and an extra pull down while flying, for looks only), explodes 0.6 s
// later, breaks the block in front with one whole hit, shakes the camera and waits in the pool
// 1 s after. The game result is only the hit, timed by its own routine, never by the flight.
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class ParticleEmitter;
class Renderer;
class Rigidbody;
} // namespace engine

class TNTBlock : public engine::Component {
public:
    static constexpr float kFuseSeconds = 0.6f;
    static constexpr float kThrowSoundDelay = 0.3f;
    static constexpr float kPoolAfterSeconds = 1.0f;
    // Where every throw starts, x mirrored by the side it comes from.
    static constexpr engine::Vector3 kStart{2.689f, -2.43f, -5.117f};

    float xForce = 0, yForce = 0, zForce = 0;  // the launch (template-set)
    std::shared_ptr<engine::AudioClip> ThrowSound, ExplodeSound;
    engine::Handle<engine::Rigidbody> BlockRigidbody;
    engine::Vector3 randomRotation;
    bool hasExploded = false;
    engine::Vector3 tntGravity{0, -9.81f, 0};
    engine::Handle<engine::ParticleEmitter> explodeEffect;  // child "ExplodeEffect"
    engine::Handle<engine::Renderer> sparksEffect;          // child "Sparks", the burning fuse
    engine::Quaternion initialPosition;                     // the rotation every throw starts from

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ResetProperties();
    engine::Routine ExplodeTNT();
    void ResetRotationAndVelocity();
    // -1 (from the right) when the game's generator draws above 0.5, else 1.
    static int CalculateRandomDirection();

private:
    engine::Routine DisableAfterDelay();
    void SetRenderers(bool on);
    int fixedUpdate_ = -1;
};
