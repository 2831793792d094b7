#pragma once
// Colliders: the shapes the physics meets and the queries and taps find. 3D: box, sphere and the
// floor plane; 2D: box and circle. The layer, tag and name are the object's. A trigger takes part
// in contacts without pushing anything. A collider on an object with a body (or under one) moves
// with the body; one without a body is static for contacts (see Physics::SyncTransforms).
// Shapes are boxes and spheres as set; a box turned by its transform is met as its world bounding
// box in contacts (queries and taps see the turned box).
#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class PhysicsBody;
class Rigidbody;
class Rigidbody2D;
namespace detail {
struct WorldShape;
class PhysicsWorld;
class StepAccess;
} // namespace detail

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size
    Vector3 size() const { return extents * 2; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& other) const;
};

// What the 3D and the 2D colliders share; game code uses Collider or Collider2D.
class ColliderShape : public Component {
public:
    bool isTrigger = false;

    // The world bounding box now.
    Bounds bounds() const;
    bool Is2D() const { return flat_; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit ColliderShape(bool flat) : flat_(flat) {}
    bool WantsUpdate() const override { return false; }
    PhysicsBody* body() const { return body_; }
    // The shape in world space for the transform's pose now.
    virtual void ComputeShape(detail::WorldShape& out) const = 0;

private:
    friend class detail::PhysicsWorld;
    friend class detail::StepAccess;
    friend class PhysicsBody;

    bool flat_;
    PhysicsBody* body_ = nullptr;  // kept by enable and disable of both sides
    uint32_t id_ = 0;              // slot and generation in its world; 0 while not enabled
    uint32_t order_ = 0;           // when it was enabled, for the queries' order
};

class Collider : public ColliderShape {
public:
    Collider() : ColliderShape(false) {}
    Rigidbody* attachedRigidbody() const;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

private:
    void ComputeShape(detail::WorldShape& out) const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

private:
    void ComputeShape(detail::WorldShape& out) const override;
};

// The floor: the plane through the object's position facing along its up axis; everything below
// it is solid, so nothing falls through it however fast it moves.
class PlaneCollider : public Collider {
private:
    void ComputeShape(detail::WorldShape& out) const override;
};

class Collider2D : public ColliderShape {
public:
    Collider2D() : ColliderShape(true) {}
    Vector2 offset;
    Rigidbody2D* attachedRigidbody() const;
    bool OverlapPoint(Vector2 point) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2::One();

private:
    void ComputeShape(detail::WorldShape& out) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

private:
    void ComputeShape(detail::WorldShape& out) const override;
};

} // namespace engine
