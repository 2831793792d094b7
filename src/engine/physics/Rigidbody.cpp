/*
 * Turns calls from game code into state that the physics step consumes later. New speeds are
 * written at once, while pushes and kinematic targets wait in fields of the shared base. The 2D
 * calls widen their vectors to 3D and feed the same accumulators. Pushes, new speeds and kinematic
 * targets finish in Stir(), so a sleeping body wakes to act on them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::PhysicsWorld;

void PhysicsBody::set_isKinematic(bool value) {
    // Setting the same value again must not reach the lines below, which would stop a moving body.
    if (kinematic_ == value) return;
    kinematic_ = value;
    velocity_ = angularVelocity_ = {};
    PhysicsWorld::Wake(this);
}

void PhysicsBody::Sleep() { PhysicsWorld::PutToSleep(this); }
void PhysicsBody::WakeUp() { PhysicsWorld::Wake(this); }

// force_ collects forces and deltaV_ collects changes of speed, so mass enters where a mode's unit
// differs. With mass 2, an acceleration of 3 adds 6 to force_, and an impulse of 6 adds 3 to
// deltaV_.
void PhysicsBody::AddLinear(Vector3 amount, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
    case ForceMode::Force: force_ += amount; break;
    case ForceMode::Acceleration: force_ += amount * mass; break;
    // A mass of zero or less makes the impulse count for nothing instead of dividing by it.
    case ForceMode::Impulse: deltaV_ += mass > 0 ? amount / mass : Vector3{}; break;
    case ForceMode::VelocityChange: deltaV_ += amount; break;
    }
    Stir();
}

void PhysicsBody::AddAngular(Vector3 amount, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
    case ForceMode::Force: torque_ += amount; break;
    case ForceMode::Acceleration: torque_ += amount * Inertia(); break;
    case ForceMode::Impulse: deltaW_ += amount / Inertia(); break;
    case ForceMode::VelocityChange: deltaW_ += amount; break;
    }
    Stir();
}

// One number for the body's resistance to turning, from its first collider's size: close enough
// for spinning pieces, which is all it is for.
float PhysicsBody::Inertia() const {
    float m = mass > 0 ? mass : 1;
    if (colliders_.empty()) return m * 0.4f * 0.25f;
    Bounds b = colliders_.front()->bounds();
    Vector3 s = b.size();
    // A 1 by 1 flat body gives 2 / 12 and a unit cube 3 / 18, so both turn alike at about 0.167
    // times the mass.
    float k = (s.x * s.x + s.y * s.y + (flat_ ? 0 : s.z * s.z)) / (flat_ ? 12.0f : 18.0f);
    // The floor keeps the division in AddAngular finite when the collider has no size.
    return m * std::max(k, 1e-4f);
}

void Rigidbody::set_velocity(Vector3 v) {
    velocity_ = v;
    Stir();
}

void Rigidbody::set_angularVelocity(Vector3 w) {
    float m = w.Magnitude();
    // Scales the whole vector, so the axis of the spin survives the cap: a speed of 14 with a
    // limit of 7 is halved.
    angularVelocity_ = m > maxAngularVelocity_ && m > 0 ? w * (maxAngularVelocity_ / m) : w;
    Stir();
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    Vector3 from = explosionPosition - Vector3{0, upwardsModifier, 0};
    Vector3 d = transform()->position() - from;
    float dist = d.Magnitude();
    float falloff = 1;
    if (explosionRadius > 0) {
        if (dist > explosionRadius) return;
        // At distance 4 of radius 10 the push keeps 0.6 of its strength. The distance runs from
        // the lowered point, so upwardsModifier also changes the falloff.
        falloff = 1 - dist / explosionRadius;
    }
    // At the very centre the push goes up, the only direction that is not arbitrary.
    Vector3 dir = dist > 1e-5f ? d / dist : Vector3{0, 1, 0};
    AddForce(dir * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!isKinematic()) {
        transform()->set_position(position);
        return;
    }
    // Only one target is kept: a second call before the step replaces the first.
    hasTarget_ = true;
    targetPosition_ = position;
    Stir();
}

void Rigidbody2D::set_velocity(Vector2 v) {
    velocity_ = {v.x, v.y, 0};
    Stir();
}

float Rigidbody2D::angularVelocity() const { return angularVelocity_.z * Mathf::Rad2Deg; }

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
    // Callers speak in degrees, but the shared field holds radians; the getter converts back.
    angularVelocity_ = {0, 0, degreesPerSecond * Mathf::Deg2Rad};
    Stir();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    AddLinear({force.x, force.y, 0}, mode == ForceMode2D::Force ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    AddAngular({0, 0, torque}, mode == ForceMode2D::Force ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    Vector3 p = transform()->position();
    if (!isKinematic()) {
        transform()->set_position({position.x, position.y, p.z});
        return;
    }
    hasTarget_ = true;
    // The object's own z is kept, because in 2D it decides what lies on top.
    targetPosition_ = {position.x, position.y, p.z};
    Stir();
}

} // namespace engine
