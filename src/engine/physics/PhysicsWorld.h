#pragma once
// Inside the physics: the shapes in world space, the shape tests, and the registry that bodies and
// colliders join when they are enabled and leave when they are disabled (so the lists never hold a
// disabled or destroyed one, and nothing walks the scene to find them). Physics code only.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class ColliderShape;
class PhysicsBody;
struct Ray;

namespace detail {

enum class ShapeKind : uint8_t { Box, Sphere, Plane };

// A collider's shape placed in the world. 2D shapes are flat: z is 0 in every field but depth.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    bool flat = false;
    Vector3 center;       // box and sphere centre; a point of the plane
    Vector3 half;         // box half extents along its own axes
    float radius = 0;     // sphere or circle
    Quaternion rotation;  // box axes
    Vector3 normal;       // plane, pointing out of the solid side
    Vector3 min, max;     // world bounding box (a plane's is unbounded)
    float depth = 0;      // the object's z, for what lies on top in 2D
};

// Contact of two shapes: the normal points from b to a, and a moves out by depth along it.
struct Overlap {
    Vector3 normal;
    float depth = 0;
};

bool BoxesOverlap(const WorldShape& a, const WorldShape& b);
bool Touch(const WorldShape& a, const WorldShape& b, Overlap& out);
bool ContainsPoint(const WorldShape& s, Vector3 p);
bool OverlapsSphere(const WorldShape& s, Vector3 center, float radius);
// Distance along the ray to the shape's surface (0 when the ray starts inside), or false.
bool RayHit(const WorldShape& s, const Ray& ray, float& distance, Vector3& normal);

class PhysicsWorld {
public:
    static void AddCollider(ColliderShape* c);
    static void RemoveCollider(ColliderShape* c);
    static void AddBody(PhysicsBody* b);
    static void RemoveBody(PhysicsBody* b);
    static void Wake(PhysicsBody* b);
    static void PutToSleep(PhysicsBody* b);
    static void ComputeShape(const ColliderShape* c, WorldShape& out);
};

} // namespace detail
} // namespace engine
