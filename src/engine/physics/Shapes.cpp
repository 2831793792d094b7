// Collider shapes in world space and the tests between them: what contacts, queries and taps use.
#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace detail {
namespace {

// Stands in for infinity but stays finite, so subtracting two such bounds gives 2e30 and not a
// NaN. Squaring it would overflow a float.
constexpr float kUnbounded = 1e30f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// The world bounding box of a box turned by rotation.
Vector3 TurnedExtents(Quaternion rotation, Vector3 half) {
    // Each world extent adds up what the three turned axes contribute to it. A box with half
    // extents (1, 1, 0) turned 45 degrees about z reaches about 1.41 along both x and y.
    Vector3 ax = rotation.Rotate({1, 0, 0}), ay = rotation.Rotate({0, 1, 0}), az = rotation.Rotate({0, 0, 1});
    return {std::fabs(ax.x) * half.x + std::fabs(ay.x) * half.y + std::fabs(az.x) * half.z,
            std::fabs(ax.y) * half.x + std::fabs(ay.y) * half.y + std::fabs(az.y) * half.z,
            std::fabs(ax.z) * half.x + std::fabs(ay.z) * half.y + std::fabs(az.z) * half.z};
}

void SetBoxBounds(WorldShape& s) {
    Vector3 e = TurnedExtents(s.rotation, s.half);
    s.min = s.center - e;
    s.max = s.center + e;
}

void SetSphereBounds(WorldShape& s) {
    Vector3 e{s.radius, s.radius, s.flat ? 0 : s.radius};
    s.min = s.center - e;
    s.max = s.center + e;
}

// A flat shape keeps only its turn about z.
Quaternion FlatRotation(Quaternion q) { return Quaternion::Euler(0, 0, q.EulerAngles().z); }

Vector3 Flatten(Vector3 v) { return {v.x, v.y, 0}; }

// Loops over the axes stop before z for flat shapes. Their half.z is 0, so a z pass in BoxBox
// would find the least overlap there and push the bodies out of the plane.
int Axes(const WorldShape& s) { return s.flat ? 2 : 3; }

float& Axis(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
Vector3 Unit(int i) { return i == 0 ? Vector3{1, 0, 0} : (i == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1}); }

// Radii 1 and 2 with centres 2.5 apart give a depth of 0.5. Shapes that just touch count as a
// contact of depth 0.
bool SphereSphere(const WorldShape& a, const WorldShape& b, Overlap& out) {
    Vector3 d = a.center - b.center;
    float reach = a.radius + b.radius;
    float d2 = d.SqrMagnitude();
    // Comparing squares leaves the square root to the pairs that really meet.
    if (d2 > reach * reach) return false;
    float dist = std::sqrt(d2);
    // Coincident centres give no direction to divide out, so the push goes up.
    out.normal = dist > 1e-6f ? d / dist : Vector3{0, 1, 0};
    out.depth = reach - dist;
    return true;
}

// Sphere a against box b, in the box's own axes.
bool SphereBox(const WorldShape& a, const WorldShape& b, Overlap& out) {
    // Undoing the box's turn makes its faces line up with the axes, and clamping each coordinate
    // then finds the nearest point of the box. With half extent 1, a sphere of radius 0.5 at local
    // x 1.2 has its nearest point at 1, so the depth is 0.3.
    Vector3 local = b.rotation.Inverse().Rotate(a.center - b.center);
    Vector3 closest = local;
    for (int i = 0; i < Axes(b); ++i) Axis(closest, i) = std::clamp(Axis(local, i), -Axis(b.half, i), Axis(b.half, i));
    if (b.flat) closest.z = local.z;
    Vector3 diff = local - closest;
    float d2 = diff.SqrMagnitude();
    if (d2 > a.radius * a.radius) return false;
    // Below this the centre lies in the box or on its surface, and diff is too short to give a
    // direction.
    if (d2 > 1e-12f) {
        float dist = std::sqrt(d2);
        out.normal = b.rotation.Rotate(diff / dist);
        out.depth = a.radius - dist;
        return true;
    }
    // The centre is inside the box: out through the nearest face.
    int best = 0;
    float bestDepth = kUnbounded;
    for (int i = 0; i < Axes(b); ++i) {
        // Distance from the centre to the nearer face on this axis. With half extents (2, 1, 1)
        // and the centre at (1.5, 0, 0) these are 0.5, 1 and 1, so the sphere leaves along +x.
        float depth = Axis(b.half, i) - std::fabs(Axis(local, i));
        if (depth < bestDepth) {
            bestDepth = depth;
            best = i;
        }
    }
    out.normal = b.rotation.Rotate(Unit(best) * (Axis(local, best) < 0 ? -1.0f : 1.0f));
    // The centre must first reach the face and then clear it by a full radius.
    out.depth = bestDepth + a.radius;
    return true;
}

// Two boxes by their world bounding boxes: out along the axis of least overlap.
bool BoxBox(const WorldShape& a, const WorldShape& b, Overlap& out) {
    // Turned boxes meet by their upright bounds, so the empty corners around a diamond count as
    // solid and the normal always lies on a world axis.
    int best = -1;
    float bestDepth = kUnbounded;
    for (int i = 0; i < Axes(a); ++i) {
        float overlap = std::min(Axis(a.max, i), Axis(b.max, i)) - std::max(Axis(a.min, i), Axis(b.min, i));
        if (overlap < 0) return false;
        // The strict comparison gives ties to the earlier axis, x before y before z.
        if (overlap < bestDepth) {
            bestDepth = overlap;
            best = i;
        }
    }
    // Pushes a to the side its centre is already on; equal centres go the positive way.
    out.normal = Unit(best) * (Axis(a.center, best) < Axis(b.center, best) ? -1.0f : 1.0f);
    out.depth = bestDepth;
    return true;
}

// How far the shape reaches along the unit direction n from its centre.
float Reach(const WorldShape& s, Vector3 n) {
    // A sphere reaches equally far in every direction; a box adds the share of each half extent
    // that points along n.
    if (s.kind == ShapeKind::Sphere) return s.radius;
    Vector3 ax = s.rotation.Rotate({1, 0, 0}), ay = s.rotation.Rotate({0, 1, 0}), az = s.rotation.Rotate({0, 0, 1});
    return std::fabs(Vector3::Dot(ax, n)) * s.half.x + std::fabs(Vector3::Dot(ay, n)) * s.half.y +
           std::fabs(Vector3::Dot(az, n)) * s.half.z;
}

bool AgainstPlane(const WorldShape& a, const WorldShape& plane, Overlap& out) {
    float reach = Reach(a, plane.normal);
    // Signed height of the centre above the plane. With reach 0.5, a height of 0.2 gives depth
    // 0.3, and a height of -2 gives 2.5, so a shape wholly behind the plane is still brought out
    // to the front. This needs a plane normal of unit length.
    float dist = Vector3::Dot(a.center - plane.center, plane.normal);
    if (dist > reach) return false;
    out.normal = plane.normal;
    out.depth = reach - dist;
    return true;
}

} // namespace

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.min.x > b.max.x || b.min.x > a.max.x || a.min.y > b.max.y || b.min.y > a.max.y) return false;
    // Only a's flag decides whether z is ignored, so a probe made for a flat shape has to be
    // marked flat too.
    return a.flat || (a.min.z <= b.max.z && b.min.z <= a.max.z);
}

bool Touch(const WorldShape& a, const WorldShape& b, Overlap& out) {
    if (a.kind == ShapeKind::Plane && b.kind == ShapeKind::Plane) return false;
    // Cheap rejection before the exact tests. It reads min and max, so both shapes need their
    // bounds filled in; a plane's are unbounded and let everything through.
    if (!BoxesOverlap(a, b)) return false;
    // The pair tests take their shapes in a fixed order. When a and b are swapped to fit, the
    // normal comes out pointing from a to b and has to be turned round. The test runs as the
    // argument, so out is filled before the lambda negates it. After a miss out means nothing.
    auto flipped = [&out](bool hit) {
        out.normal = -out.normal;
        return hit;
    };
    if (b.kind == ShapeKind::Plane) return AgainstPlane(a, b, out);
    if (a.kind == ShapeKind::Plane) return flipped(AgainstPlane(b, a, out));
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) return SphereSphere(a, b, out);
    if (a.kind == ShapeKind::Sphere) return SphereBox(a, b, out);
    if (b.kind == ShapeKind::Sphere) return flipped(SphereBox(b, a, out));
    return BoxBox(a, b, out);
}

bool ContainsPoint(const WorldShape& s, Vector3 p) {
    // Flat shapes have their centre at z 0, so a z left in p would count as distance from a
    // circle.
    if (s.flat) p.z = 0;
    switch (s.kind) {
    case ShapeKind::Sphere: return (p - s.center).SqrMagnitude() <= s.radius * s.radius;
    // Everything behind the plane is solid, however deep.
    case ShapeKind::Plane: return Vector3::Dot(p - s.center, s.normal) <= 0;
    case ShapeKind::Box: {
        Vector3 local = s.rotation.Inverse().Rotate(p - s.center);
        for (int i = 0; i < Axes(s); ++i)
            if (std::fabs(Axis(local, i)) > Axis(s.half, i)) return false;
        return true;
    }
    }
    return false;
}

bool OverlapsSphere(const WorldShape& s, Vector3 center, float radius) {
    WorldShape probe;
    probe.kind = ShapeKind::Sphere;
    probe.flat = s.flat;
    probe.center = s.flat ? Flatten(center) : center;
    probe.radius = radius;
    // Touch rejects by bounding box first, so the probe needs its bounds before the call.
    SetSphereBounds(probe);
    Overlap ignored;
    return Touch(probe, s, ignored);
}

bool RayHit(const WorldShape& s, const Ray& ray, float& distance, Vector3& normal) {
    switch (s.kind) {
    // Solves t * t + 2 * b * t + c = 0, which assumes a ray direction of unit length. From 5 away,
    // aimed at the centre of a sphere of radius 1, b is -5 and c is 24, so the root is 1 and the
    // distance 4.
    case ShapeKind::Sphere: {
        Vector3 m = ray.origin - s.center;
        float b = Vector3::Dot(m, ray.direction);
        float c = m.SqrMagnitude() - s.radius * s.radius;
        if (c <= 0) {
            distance = 0;
            normal = -ray.direction;
            return true;
        }
        // The origin is outside here, so a positive b means the ray is leaving and can't hit.
        if (b > 0) return false;
        float disc = b * b - c;
        if (disc < 0) return false;
        // The smaller root is the near side, where the ray goes in.
        distance = -b - std::sqrt(disc);
        normal = (ray.GetPoint(distance) - s.center).Normalized();
        return true;
    }
    case ShapeKind::Plane: {
        float above = Vector3::Dot(ray.origin - s.center, s.normal);
        if (above <= 0) {
            distance = 0;
            normal = s.normal;
            return true;
        }
        float towards = Vector3::Dot(ray.direction, s.normal);
        if (towards >= 0) return false;
        // From a height of 3, a ray that loses 0.5 of height per unit of length arrives after 6.
        // The check above has ruled out parallel rays, which would divide by zero.
        distance = -above / towards;
        normal = s.normal;
        return true;
    }
    case ShapeKind::Box: {
        Quaternion inv = s.rotation.Inverse();
        Vector3 o = inv.Rotate(ray.origin - s.center), d = inv.Rotate(ray.direction);
        // The ray is cut to the stretch that lies between both faces on each axis, and it hits if
        // something is left. Starting enter at 0 drops what is behind the origin, and enterAxis
        // stays -1 when the ray starts inside.
        float enter = 0, leave = kUnbounded;
        int enterAxis = -1;
        for (int i = 0; i < Axes(s); ++i) {
            float oi = Axis(o, i), di = Axis(d, i), h = Axis(s.half, i);
            // A ray parallel to this pair of faces never crosses them: it either misses outright
            // or the axis puts no limit on it. For a flat box, a ray straight along z skips both
            // axes and hits at distance 0 if its x and y are within.
            if (std::fabs(di) < 1e-9f) {
                if (std::fabs(oi) > h) return false;
                continue;
            }
            // With h 1, an origin at -5 and a direction of 1, the faces are crossed at 4 and 6. A
            // negative direction yields them in reverse, hence the swap.
            float t1 = (-h - oi) / di, t2 = (h - oi) / di;
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > enter) {
                enter = t1;
                enterAxis = i;
            }
            leave = std::min(leave, t2);
            // Also catches a box behind the origin, where leave is negative and enter is still 0.
            if (enter > leave) return false;
        }
        distance = enter;
        // The face that was entered looks against the ray on that axis; a start inside has no such
        // face, so the normal faces back along the ray.
        normal = enterAxis < 0 ? -ray.direction
                               : s.rotation.Rotate(Unit(enterAxis) * (Axis(d, enterAxis) > 0 ? -1.0f : 1.0f));
        return true;
    }
    }
    return false;
}

void PhysicsWorld::ComputeShape(const ColliderShape* c, WorldShape& out) { c->ComputeShape(out); }

} // namespace detail

// ---- bounds ----------------------------------------------------------------------------------

bool Bounds::Contains(Vector3 p) const {
    // Points on the faces count as inside.
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

// ---- the shapes ------------------------------------------------------------------------------

using detail::ShapeKind;
using detail::WorldShape;

Bounds ColliderShape::bounds() const {
    WorldShape s;
    ComputeShape(s);
    // Averaging a plane's unbounded min and max would give 0 and lose where the plane is.
    if (s.kind == ShapeKind::Plane) return {s.center, {detail::kUnbounded, detail::kUnbounded, detail::kUnbounded}};
    Bounds b{(s.min + s.max) / 2, (s.max - s.min) / 2};
    // The shape was flattened to z 0; the bounds get the object's real z back.
    if (s.flat) b.center.z = s.depth;
    return b;
}

void BoxCollider::ComputeShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    out.kind = ShapeKind::Box;
    out.rotation = t->rotation();
    // The offset is scaled in the collider's own axes and only then turned. It uses out.rotation,
    // which must be set first.
    out.center = t->position() + out.rotation.Rotate(center.Scale(scale));
    Vector3 s = size.Scale(scale);
    // A mirrored object has a negative scale; without the absolute value a half extent would turn
    // negative and the box would contain nothing.
    out.half = Vector3{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)} / 2;
    out.depth = out.center.z;
    // Comes last, because the bounds are worked out from the centre, rotation and half extents set
    // above.
    detail::SetBoxBounds(out);
}

void SphereCollider::ComputeShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    out.kind = ShapeKind::Sphere;
    out.center = t->position();
    if (center != Vector3::Zero()) out.center += t->rotation().Rotate(center.Scale(scale));
    // A sphere can't be stretched, so the largest scale wins: radius 0.5 under scale (1, 3, 2)
    // becomes 1.5.
    out.radius = std::fabs(radius) * std::max(detail::MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    out.depth = out.center.z;
    detail::SetSphereBounds(out);
}

void PlaneCollider::ComputeShape(WorldShape& out) const {
    const Transform* t = transform();
    out.kind = ShapeKind::Plane;
    out.center = t->position();
    // The object's own up axis is the open side of the plane.
    out.normal = t->rotation().Rotate({0, 1, 0}).Normalized();
    out.depth = out.center.z;
    out.min = Vector3{-1, -1, -1} * detail::kUnbounded;
    out.max = Vector3{1, 1, 1} * detail::kUnbounded;
}

void BoxCollider2D::ComputeShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector3 pos = t->position();
    out.kind = ShapeKind::Box;
    out.flat = true;
    out.rotation = detail::FlatRotation(t->rotation());
    out.center = detail::Flatten(pos + out.rotation.Rotate(Vector3{offset.x, offset.y, 0}.Scale(scale)));
    out.half = {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2, 0};
    // Taken from the object itself, since the flattened centre has lost its z.
    out.depth = pos.z;
    detail::SetBoxBounds(out);
}

void CircleCollider2D::ComputeShape(WorldShape& out) const {
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    Vector3 pos = t->position();
    out.kind = ShapeKind::Sphere;
    out.flat = true;
    out.center = detail::Flatten(pos + t->rotation().Rotate(Vector3{offset.x, offset.y, 0}.Scale(scale)));
    // The z scale has no effect on a circle.
    out.radius = std::fabs(radius) * detail::MaxAbs(scale.x, scale.y);
    out.depth = pos.z;
    detail::SetSphereBounds(out);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    WorldShape s;
    ComputeShape(s);
    return detail::ContainsPoint(s, {point.x, point.y, 0});
}

} // namespace engine
