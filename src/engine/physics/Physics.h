#pragma once
// The physics of the scene: rigid bodies moved on a fixed step, colliders with layers, tags and a
// trigger flag, contact events (OnCollisionEnter, OnTriggerEnter) and mouse-down on colliders
// (OnMouseDown). It is there for looks and taps: nothing in the game's results may depend on it.
//
// The 3D and the 2D worlds are apart, as in the engine the game was made for: 3D colliders meet
// 3D colliders, 2D meet 2D. Fixed steps run before Update, as many as the scaled frame time holds
// (at most Time::maximumDeltaTime of it per frame). A click goes to the topmost UI element under
// the pointer first; only a click that no UI element takes reaches the nearest collider.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace engine {

class Collider;
class Collider2D;
class Component;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Layer numbers 0..31 by name, as the project's layer settings give them.
class LayerMask {
public:
    static std::string LayerToName(int layer);
    static int NameToLayer(std::string_view name);  // -1 for an unknown name
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

class Physics {
public:
    static constexpr int32_t IgnoreRaycastLayer = 1 << 2;
    static constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int32_t AllLayers = ~0;

    static Vector3 gravity;          // (0, -9.81, 0)
    static bool queriesHitTriggers;  // what UseGlobal means; true
    static bool autoSimulation;      // the frame loop runs the fixed steps; tests may step by hand

    // The nearest collider the ray meets within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider that overlaps the sphere, in the order the colliders were enabled.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One fixed step of both worlds now: the fixed-update handlers, the bodies, the contacts and
    // their events. The frame loop calls it; tests and benchmarks may call it directly.
    static void Simulate(float step);
    // A collider without a body is static: it is placed for contacts when it is enabled. One that
    // code moves or resizes while enabled is placed again after this call. Queries always see the
    // current transforms.
    static void SyncTransforms();

    // Runs step before every fixed step while host is active and enabled; ends with the host.
    static int AddFixedUpdate(Component* host, std::function<void()> step);
    static void RemoveFixedUpdate(int id);

    // Bodies simulated in the last step (sleeping ones are not), and the pairs touching after it.
    static int AwakeBodyCount();
    static int ContactCount();
};

class Physics2D {
public:
    static Vector2 gravity;  // (0, -9.81)

    // The topmost 2D collider at the point: the one nearest the camera (lowest z), the latest
    // enabled among equals. Triggers count, as the engine's queries do by default.
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = Physics::DefaultRaycastLayers);
    // A zero direction makes it a point test at the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f,
                                int32_t layerMask = Physics::DefaultRaycastLayers);
};

} // namespace engine
