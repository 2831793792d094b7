#pragma once
// Scene components that make the world move: gravity switches, physics pushes, the winter
// blizzard and a few one-line helpers. They act when created, started or every physics step, or
// through operations that animation events and other scene objects call.
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
class Rigidbody;
class Rigidbody2D;
}

class GravityHelper : public engine::Component {
public:
    void SetGravity(float value);
    // Back to normal without recomputing: the current gravity follows at the next recomputation.
    void ResetGravity();

protected:
    bool WantsUpdate() const override { return false; }
};

class GravityModifier : public engine::Component {
public:
    bool IsBiomeGravity = false;
    float GravityModifierValue = 0;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

class RigidBodyExplosionHelper : public engine::Component {
public:
    engine::Handle<engine::Transform> LocationOfExplosion;
    engine::Handle<engine::Rigidbody> RigidBodyInstance;  // its own body when not set
    float ExplosionForce = 0;
    float ExplosionRadius = 1;

    void Start() override;
    void SummonExplosionAtPoint();

protected:
    bool WantsUpdate() const override { return false; }
};

class RigidBody2DHelper : public engine::Component {
public:
    static constexpr float kReach = 15;  // beyond it the push turns into a pull toward the origin
    static constexpr float kSpin = 1500;

    engine::Handle<engine::Rigidbody2D> ThisRigidBody2D;

    void Start() override;
    void AddExplosionForce();
    // A push away from the world origin, weaker with the distance, then a spin.
    void AddExplosionForce(float force);
    void AddExplosionForceWithUpLift(float force);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Vector2 PushAwayFromOrigin(float force) const;
};

// The blizzard and its jingle when the scene starts in the Winter or New Year season.
class SnowEffect : public engine::Component {
public:
    engine::Handle<engine::GameObject> Blizzard;
    std::shared_ptr<engine::AudioClip> JingleSoundEffect;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Puts its object on the layer the quality's cameras draw: 10 at medium, 0 at high.
class SingleCubeExplosionScript : public engine::Component {
public:
    void OnEnable() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// Moves its object a quarter unit along its own right axis every physics step (counted on the
// fixed step's clock, as the physics world counts them).
class demo_collision_movement : public engine::Component {
public:
    static constexpr float kStep = 0.25f;

    void Update() override;

private:
    double accumulator_ = 0;
};

class DestroyableObject : public engine::Component {
public:
    void DestroyMe() { Destroy(gameObject()); }

protected:
    bool WantsUpdate() const override { return false; }
};
