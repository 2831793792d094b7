#pragma once
// Rigid bodies, moved on the fixed step by semi-implicit Euler: velocity first (gravity, forces,
// drag), then position from the new velocity. Forces and impulses given between steps take effect
// at the next step, as the engine's bodies do. A kinematic body ignores forces and gravity and is
// moved by its transform (or MovePosition); it still meets triggers. A body whose motion stays
// below the sleep threshold for a few steps falls asleep and costs nothing until a force, an
// impulse, a new velocity or a contact wakes it.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class ColliderShape;
namespace detail {
class PhysicsWorld;
class StepAccess;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class ForceMode2D { Force, Impulse };

// What the 3D and the 2D bodies share; game code uses Rigidbody or Rigidbody2D.
class PhysicsBody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;

    bool isKinematic() const { return kinematic_; }
    void set_isKinematic(bool value);
    bool IsSleeping() const { return awakeIndex_ < 0 && registered_; }
    void Sleep();
    void WakeUp();

    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit PhysicsBody(bool flat) : flat_(flat) {}
    bool WantsUpdate() const override { return false; }

    // Shared by both APIs; angular values in radians per second.
    Vector3 velocity_, angularVelocity_;
    Vector3 force_, torque_;          // accumulated until the next step
    Vector3 deltaV_, deltaW_;         // impulses waiting for the next step
    bool useGravity_ = true;
    float gravityScale_ = 1;
    float maxAngularVelocity_ = 7;
    bool hasTarget_ = false;  // a kinematic body's MovePosition, taken at the next step
    Vector3 targetPosition_;
    void AddLinear(Vector3 amount, ForceMode mode);
    void AddAngular(Vector3 amount, ForceMode mode);
    // What a push or a new speed does to the sleep: an awake body counts its calm steps again, a
    // sleeping one wakes. Inline: a launch pushes each of a break's pieces three times.
    void Stir() {
        calmSteps_ = 0;
        if (registered_ && awakeIndex_ < 0) WakeUp();
    }

private:
    friend class detail::PhysicsWorld;
    friend class detail::StepAccess;
    friend class ColliderShape;
    float Inertia() const;

    bool flat_;
    bool kinematic_ = false;
    bool registered_ = false;
    int32_t awakeIndex_ = -1;      // place in the world's list of awake bodies
    int32_t calmSteps_ = 0;        // steps in a row below the sleep threshold
    std::vector<ColliderShape*> colliders_;  // kept by enable and disable of both sides
};

class Rigidbody : public PhysicsBody {
public:
    Rigidbody() : PhysicsBody(false) {}
    bool useGravity() const { return useGravity_; }
    void set_useGravity(bool value) { useGravity_ = value; }
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void set_maxAngularVelocity(float value) { maxAngularVelocity_ = value; }

    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 v);
    Vector3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void set_angularVelocity(Vector3 w);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force) { AddLinear(force, mode); }
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { AddAngular(torque, mode); }
    // A push away from the point, falling off linearly to nothing at the radius (a radius of 0
    // reaches everywhere at full strength); upwardsModifier lowers the point for a lift.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);
    // A kinematic body moves there at the next step.
    void MovePosition(Vector3 position);
};

class Rigidbody2D : public PhysicsBody {
public:
    Rigidbody2D() : PhysicsBody(true) {}
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float value) { gravityScale_ = value; }

    Vector2 velocity() const { return {velocity_.x, velocity_.y}; }
    void set_velocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void set_angularVelocity(float degreesPerSecond);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    void MovePosition(Vector2 position);
};

} // namespace engine
