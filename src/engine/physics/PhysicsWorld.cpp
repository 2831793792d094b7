// The physics step and its registry.
//
//   registry     colliders and bodies join on enable and leave on disable; ids carry a generation
//   statics      colliders without an awake body, binned in a grid rebuilt only when that set changes
//   step         fixed-update handlers, integration, contacts, pushing apart, sleep, enter events
//   queries      ray, overlap sphere, 2D point (they read the transforms as they are now)
//   frame        the fixed steps of a frame and the clicks that no UI element took
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace detail {
namespace {

constexpr float kSleepEnergy = 0.005f;  // mass-normalised kinetic energy below which a body rests
constexpr int32_t kStepsBeforeSleep = 20;
constexpr float kFriction = 0.6f;
constexpr float kContactSpin = 0.85f;  // what a step of contact leaves of a body's spin
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr int kMaxGridSide = 256;
constexpr int kOversizeCells = 64;

// ---- registry --------------------------------------------------------------------------------

// The live colliders of the active objects at and below t, in hierarchy order, walked in place:
// pieces turn on by the dozen in a frame, and gathering them first cost more than the rest.
// ComponentCast<T> with the class's kin row found once for a whole walk, not per component met.
// No class may be made during the walk.
template <class T>
class CastAlong {
public:
    T* operator()(Component* c) {
        if (!c) return nullptr;
        if (c->classIndex() == index_) return static_cast<T*>(c);
        return kin_(c->classIndex(), c) ? static_cast<T*>(c) : nullptr;
    }

private:
    ClassIndex index_ = ClassIndexOf<T>();
    KinLookup kin_{index_, &IsKin<T>};
};

template <class F>
[[gnu::always_inline]] inline void CollidersOn(const Transform* t, CastAlong<ColliderShape>& asCollider, const F& f) {
    const GameObject* go = t->gameObject();
    for (size_t i = 0; i < go->ComponentCount(); ++i)
        if (auto* c = asCollider(go->ComponentAt(i)); c && !c->IsBeingDestroyed()) f(c);
}
template <class F>
void ForEachActiveColliderBelow(const Transform* t, CastAlong<ColliderShape>& asCollider, const F& f) {
    CollidersOn(t, asCollider, f);
    for (const Transform* child : t->children())
        if (child->gameObject()->activeSelf()) ForEachActiveColliderBelow(child, asCollider, f);
}
// t's object is active (its body is being enabled); below it, a child's own flag says whether it is.
// Its own colliders are met without a call: most bodies have no children (a break's pieces).
template <class F>
void ForEachColliderBelow(const Transform* t, const F& f) {
    CastAlong<ColliderShape> asCollider;
    CollidersOn(t, asCollider, f);
    for (const Transform* child : t->children())
        if (child->gameObject()->activeSelf()) ForEachActiveColliderBelow(child, asCollider, f);
}

struct Slot {
    ColliderShape* collider = nullptr;
    uint32_t generation = 1;
};

// The statics of one world binned by their bounding boxes in x and y, cells stored flat.
struct Grid {
    float x0 = 0, y0 = 0, cell = 1;
    int nx = 0, ny = 0;
    std::vector<uint32_t> start, items, oversize;
    std::vector<uint32_t> stamp;
    uint32_t query = 0;

    void CellRange(const WorldShape& s, int& cx0, int& cy0, int& cx1, int& cy1) const {
        cx0 = std::clamp(static_cast<int>(std::floor((s.min.x - x0) / cell)), 0, nx - 1);
        cy0 = std::clamp(static_cast<int>(std::floor((s.min.y - y0) / cell)), 0, ny - 1);
        cx1 = std::clamp(static_cast<int>(std::floor((s.max.x - x0) / cell)), 0, nx - 1);
        cy1 = std::clamp(static_cast<int>(std::floor((s.max.y - y0) / cell)), 0, ny - 1);
    }

    void Build(const std::vector<WorldShape>& shapes, const std::vector<uint32_t>& binned) {
        start.clear();
        items.clear();
        oversize.clear();
        stamp.assign(shapes.size(), 0);
        query = 0;
        nx = ny = 0;
        if (binned.empty()) return;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, sizes = 0;
        for (uint32_t i : binned) {
            const WorldShape& s = shapes[i];
            minX = std::min(minX, s.min.x);
            minY = std::min(minY, s.min.y);
            maxX = std::max(maxX, s.max.x);
            maxY = std::max(maxY, s.max.y);
            sizes += std::max(s.max.x - s.min.x, s.max.y - s.min.y);
        }
        // Cells about twice the typical static, but never more than the grid can hold.
        float span = std::max(maxX - minX, maxY - minY);
        cell = std::max({2 * sizes / static_cast<float>(binned.size()), span / kMaxGridSide, 1e-3f});
        x0 = minX;
        y0 = minY;
        nx = std::clamp(static_cast<int>((maxX - minX) / cell) + 1, 1, kMaxGridSide);
        ny = std::clamp(static_cast<int>((maxY - minY) / cell) + 1, 1, kMaxGridSide);
        start.assign(static_cast<size_t>(nx * ny) + 1, 0);
        auto each = [&](auto&& visit) {
            for (uint32_t i : binned) {
                int cx0, cy0, cx1, cy1;
                CellRange(shapes[i], cx0, cy0, cx1, cy1);
                if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kOversizeCells) continue;
                for (int y = cy0; y <= cy1; ++y)
                    for (int x = cx0; x <= cx1; ++x) visit(static_cast<size_t>(y * nx + x), i);
            }
        };
        each([&](size_t c, uint32_t) { ++start[c + 1]; });
        for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
        items.resize(start.back());
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        each([&](size_t c, uint32_t i) { items[fill[c]++] = i; });
        for (uint32_t i : binned) {
            int cx0, cy0, cx1, cy1;
            CellRange(shapes[i], cx0, cy0, cx1, cy1);
            if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kOversizeCells) oversize.push_back(i);
        }
    }

    // Every binned static whose cells the shape's box touches, each once.
    template <class Visit>
    void Query(const WorldShape& s, Visit&& visit) {
        if (nx == 0) return;
        ++query;
        for (uint32_t i : oversize) visit(i);
        if (s.max.x < x0 || s.max.y < y0 || s.min.x > x0 + cell * nx || s.min.y > y0 + cell * ny) return;
        int cx0, cy0, cx1, cy1;
        CellRange(s, cx0, cy0, cx1, cy1);
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x) {
                size_t c = static_cast<size_t>(y * nx + x);
                for (uint32_t k = start[c]; k < start[c + 1]; ++k) {
                    uint32_t i = items[k];
                    if (stamp[i] == query) continue;
                    stamp[i] = query;
                    visit(i);
                }
            }
    }
};

// One of the two worlds (3D, 2D).
struct Dim {
    std::vector<ColliderShape*> colliders;  // enabled, in the order they were enabled
    std::vector<PhysicsBody*> awake;
    bool staticsDirty = true;
    std::vector<WorldShape> statics;
    std::vector<ColliderShape*> staticOwners;
    std::vector<uint32_t> binned, planes;
    Grid grid;
    // Per step, reused.
    std::vector<WorldShape> moving;
    std::vector<ColliderShape*> movingOwners;
    std::vector<uint32_t> order;
};

struct Pair {
    uint64_t key = 0;
    bool trigger = false;
};

struct Contact {
    ColliderShape* a;
    ColliderShape* b;
    bool trigger;
};

struct FixedHandler {
    int id;
    Handle<Component> host;
    std::function<void()> step;
};

struct State {
    std::weak_ptr<int> running;  // dies with the frame system when the engine is reset
    std::vector<Slot> slots{1};  // slot 0 is never used, so id 0 means "not enabled"
    std::vector<uint32_t> freeSlots;
    uint32_t nextOrder = 1;
    Dim worlds[2];
    std::vector<Pair> pairs;  // sorted by key: the contacts of the last step
    std::vector<Pair> current;
    std::vector<Contact> began;
    std::vector<FixedHandler> fixed;
    int nextFixedId = 1;
    double accumulator = 0;
    int awakeLastStep = 0;
    int64_t clicksFrame = -1;
};

// Inlined, as is the running check below: pieces register and leave by the dozen in a frame.
[[gnu::always_inline]] inline State& S() {
    static State s;
    return s;
}

[[gnu::always_inline]] inline Dim& WorldOf(bool flat) { return S().worlds[flat ? 1 : 0]; }

void FrameStep();

void StartRunning();

[[gnu::always_inline]] inline void EnsureRunning() {
    if (S().running.expired()) StartRunning();
}

void StartRunning() {
    auto& s = S();
    s = State{};
    auto token = std::make_shared<int>(0);
    s.running = token;
    Engine::AddSystem(FrameStage::PreUpdate, [token] { FrameStep(); });
}

ColliderShape* ById(uint32_t id) {
    auto& s = S();
    uint32_t slot = id & kSlotMask;
    if (slot == 0 || slot >= s.slots.size()) return nullptr;
    const Slot& sl = s.slots[slot];
    return (sl.generation == id >> kSlotBits && sl.collider) ? sl.collider : nullptr;
}

uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (static_cast<uint64_t>(a) << 32 | b) : (static_cast<uint64_t>(b) << 32 | a);
}

} // namespace

// ---- registry --------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(ColliderShape* c) {
    EnsureRunning();
    auto& s = S();
    uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back({});
    }
    s.slots[slot].collider = c;
    c->id_ = s.slots[slot].generation << kSlotBits | slot;
    c->order_ = s.nextOrder++;
    Dim& w = WorldOf(c->flat_);
    w.colliders.push_back(c);
    // The nearest enabled body of the same world at or above the collider carries it.
    CastAlong<PhysicsBody> asBody;
    for (Transform* t = c->transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        for (size_t i = 0; i < go->ComponentCount(); ++i) {
            auto* b = asBody(go->ComponentAt(i));
            if (b && !b->IsBeingDestroyed() && b->registered_ && b->flat_ == c->flat_) {
                c->body_ = b;
                b->colliders_.push_back(c);
                break;
            }
        }
        if (c->body_) break;
    }
    if (!c->body_ || c->body_->IsSleeping()) w.staticsDirty = true;
}

void PhysicsWorld::RemoveCollider(ColliderShape* c) {
    auto& s = S();
    if (c->id_ == 0) return;
    uint32_t slot = c->id_ & kSlotMask;
    s.slots[slot].collider = nullptr;
    s.slots[slot].generation = (s.slots[slot].generation + 1) & (0xFFFFFFFFu >> kSlotBits);
    if (s.slots[slot].generation == 0) s.slots[slot].generation = 1;
    s.freeSlots.push_back(slot);
    c->id_ = 0;
    Dim& w = WorldOf(c->flat_);
    w.colliders.erase(std::find(w.colliders.begin(), w.colliders.end(), c));
    if (PhysicsBody* b = c->body_) {
        b->colliders_.erase(std::find(b->colliders_.begin(), b->colliders_.end(), c));
        if (b->IsSleeping()) w.staticsDirty = true;
    } else {
        w.staticsDirty = true;
    }
    c->body_ = nullptr;
}

void PhysicsWorld::AddBody(PhysicsBody* b) {
    EnsureRunning();
    b->registered_ = true;
    b->calmSteps_ = 0;
    Dim& w = WorldOf(b->flat_);
    b->awakeIndex_ = static_cast<int32_t>(w.awake.size());
    w.awake.push_back(b);
    // Colliders below it that no body, or a body farther up, carried move to this one.
    ForEachColliderBelow(b->transform(), [b](ColliderShape* c) {
        if (c->id_ == 0 || c->flat_ != b->flat_ || c->body_ == b) return;
        if (PhysicsBody* old = c->body_) {
            if (old->transform()->IsChildOf(b->transform())) return;  // a nearer body keeps it
            old->colliders_.erase(std::find(old->colliders_.begin(), old->colliders_.end(), c));
        }
        c->body_ = b;
        b->colliders_.push_back(c);
    });
    w.staticsDirty = true;
}

void PhysicsWorld::RemoveBody(PhysicsBody* b) {
    if (!b->registered_) return;
    Dim& w = WorldOf(b->flat_);
    if (b->awakeIndex_ >= 0) {
        PhysicsBody* last = w.awake.back();
        w.awake[static_cast<size_t>(b->awakeIndex_)] = last;
        last->awakeIndex_ = b->awakeIndex_;
        w.awake.pop_back();
        b->awakeIndex_ = -1;
    }
    b->registered_ = false;
    // Its colliders stay, now static.
    for (ColliderShape* c : b->colliders_) c->body_ = nullptr;
    b->colliders_.clear();
    w.staticsDirty = true;
}

void PhysicsWorld::Wake(PhysicsBody* b) {
    b->calmSteps_ = 0;
    if (!b->registered_ || b->awakeIndex_ >= 0) return;
    Dim& w = WorldOf(b->flat_);
    b->awakeIndex_ = static_cast<int32_t>(w.awake.size());
    w.awake.push_back(b);
    if (!b->colliders_.empty()) w.staticsDirty = true;
}

void PhysicsWorld::PutToSleep(PhysicsBody* b) {
    if (!b->registered_ || b->awakeIndex_ < 0) return;
    Dim& w = WorldOf(b->flat_);
    PhysicsBody* last = w.awake.back();
    w.awake[static_cast<size_t>(b->awakeIndex_)] = last;
    last->awakeIndex_ = b->awakeIndex_;
    w.awake.pop_back();
    b->awakeIndex_ = -1;
    b->velocity_ = b->angularVelocity_ = b->force_ = b->torque_ = b->deltaV_ = b->deltaW_ = {};
    if (!b->colliders_.empty()) w.staticsDirty = true;
}

namespace {

// ---- step ------------------------------------------------------------------------------------

Quaternion Integrate(Quaternion q, Vector3 w, float dt) {
    Quaternion spin{w.x * dt / 2, w.y * dt / 2, w.z * dt / 2, 0};
    Quaternion d = spin * q;
    Quaternion r{q.x + d.x, q.y + d.y, q.z + d.z, q.w + d.w};
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return n > 0 ? Quaternion{r.x / n, r.y / n, r.z / n, r.w / n} : q;
}

} // namespace

class StepAccess {
public:
    static bool Moving(const ColliderShape* c) { return c->body_ && c->body_->awakeIndex_ >= 0; }
    static uint32_t Id(const ColliderShape* c) { return c->id_; }
    static uint32_t Order(const ColliderShape* c) { return c->order_; }
    static void RebuildStatics(Dim& w);

    static void IntegrateBodies(Dim& w, bool flat, float dt) {
        Vector3 g = flat ? Vector3{Physics2D::gravity.x, Physics2D::gravity.y, 0} : Physics::gravity;
        for (PhysicsBody* b : w.awake) {
            Transform* t = b->transform();
            if (b->kinematic_) {
                if (b->hasTarget_) {
                    t->set_position(b->targetPosition_);
                    b->hasTarget_ = false;
                }
                b->force_ = b->torque_ = b->deltaV_ = b->deltaW_ = {};
                continue;
            }
            float invMass = b->mass > 0 ? 1 / b->mass : 0;
            Vector3 v = b->velocity_ + b->deltaV_ + b->force_ * (invMass * dt);
            if (b->useGravity_) v += g * (b->gravityScale_ * dt);
            v = v * (1 / (1 + b->drag * dt));
            Vector3 av = b->angularVelocity_ + b->deltaW_;
            if (b->torque_.SqrMagnitude() > 0) av += b->torque_ * (dt / b->Inertia());
            av = av * (1 / (1 + b->angularDrag * dt));
            if (flat) {
                v.z = 0;
                av.x = av.y = 0;
            }
            float am = av.Magnitude();
            if (am > b->maxAngularVelocity_ && am > 0) av = av * (b->maxAngularVelocity_ / am);
            b->velocity_ = v;
            b->angularVelocity_ = av;
            b->force_ = b->torque_ = b->deltaV_ = b->deltaW_ = {};
            if (t->parent()) {
                t->set_position(t->position() + v * dt);
                t->set_rotation(Integrate(t->rotation(), av, dt));
            } else {
                t->localPosition += v * dt;
                if (am > 0) t->localRotation = Integrate(t->localRotation, av, dt);
            }
        }
    }

    static void GatherMoving(Dim& w) {
        w.moving.clear();
        w.movingOwners.clear();
        for (PhysicsBody* b : w.awake)
            for (ColliderShape* c : b->colliders_) {
                w.moving.emplace_back();
                PhysicsWorld::ComputeShape(c, w.moving.back());
                w.movingOwners.push_back(c);
            }
    }

    static bool Dynamic(const PhysicsBody* b) { return b && !b->kinematic_ && b->awakeIndex_ >= 0; }

    // Pushes the two apart along the contact and takes away the speed that closes it.
    static void Resolve(ColliderShape* a, ColliderShape* b, const Overlap& o) {
        PhysicsBody* ba = a->body_;
        PhysicsBody* bb = b->body_;
        float ia = Dynamic(ba) && ba->mass > 0 ? 1 / ba->mass : 0;
        float ib = Dynamic(bb) && bb->mass > 0 ? 1 / bb->mass : 0;
        float total = ia + ib;
        if (total <= 0) return;
        if (ia > 0) Nudge(ba, o.normal * (o.depth * ia / total));
        if (ib > 0) Nudge(bb, o.normal * (-o.depth * ib / total));
        // Rubbing slows a spin down, so pieces come to rest instead of turning on the spot.
        if (ia > 0) ba->angularVelocity_ = ba->angularVelocity_ * kContactSpin;
        if (ib > 0) bb->angularVelocity_ = bb->angularVelocity_ * kContactSpin;
        Vector3 va = ba ? ba->velocity_ : Vector3{}, vb = bb ? bb->velocity_ : Vector3{};
        Vector3 rel = va - vb;
        float closing = Vector3::Dot(rel, o.normal);
        if (closing >= 0) return;
        float j = -closing / total;
        Vector3 tangent = rel - o.normal * closing;
        float ts = tangent.Magnitude();
        Vector3 impulse = o.normal * j;
        if (ts > 1e-6f) impulse -= tangent * (std::min(ts / total, kFriction * j) / ts);
        if (ia > 0) ba->velocity_ += impulse * ia;
        if (ib > 0) bb->velocity_ -= impulse * ib;
    }

    static void Nudge(PhysicsBody* b, Vector3 by) {
        Transform* t = b->transform();
        if (t->parent())
            t->set_position(t->position() + by);
        else
            t->localPosition += by;
    }

    // A moving collider a meets b; records the contact, pushes solid pairs apart.
    static void Meet(ColliderShape* a, const WorldShape& sa, ColliderShape* b, const WorldShape& sb) {
        if (a->body_ && a->body_ == b->body_) return;
        Overlap o;
        if (!Touch(sa, sb, o)) return;
        bool trigger = a->isTrigger || b->isTrigger;
        if (!trigger) {
            // A resting body that is hit wakes; solid contacts need a body that forces move.
            if (b->body_ && !b->body_->kinematic_ && b->body_->awakeIndex_ < 0)
                PhysicsWorld::Wake(b->body_);
            bool movable = !a->body_->kinematic_ || (b->body_ && !b->body_->kinematic_);
            if (!movable) return;
            Resolve(a, b, o);
        }
        S().current.push_back({PairKey(a->id_, b->id_), trigger});
        S().began.push_back({a, b, trigger});
    }

    // Bodies move little between steps, so last step's order is nearly right: an insertion sort
    // mends it in about linear time, and a full sort takes over when it is far off.
    static void SortByLeftEdge(Dim& w) {
        const size_t n = w.moving.size();
        auto left = [&w](uint32_t i) { return w.moving[i].min.x; };
        if (w.order.size() != n) {
            w.order.resize(n);
            for (size_t i = 0; i < n; ++i) w.order[i] = static_cast<uint32_t>(i);
        }
        size_t moves = 0;
        for (size_t i = 1; i < n && moves <= 4 * n; ++i) {
            uint32_t v = w.order[i];
            size_t j = i;
            for (; j > 0 && left(w.order[j - 1]) > left(v); --j) w.order[j] = w.order[j - 1];
            w.order[j] = v;
            moves += i - j;
        }
        if (moves > 4 * n)
            std::sort(w.order.begin(), w.order.end(), [&](uint32_t x, uint32_t y) { return left(x) < left(y); });
    }

    static void FindContacts(Dim& w) {
        const size_t n = w.moving.size();
        SortByLeftEdge(w);
        // Moving against moving: sweep along x.
        for (size_t k = 0; k < n; ++k) {
            const WorldShape& sa = w.moving[w.order[k]];
            for (size_t m = k + 1; m < n && w.moving[w.order[m]].min.x <= sa.max.x; ++m) {
                const WorldShape& sb = w.moving[w.order[m]];
                if (BoxesOverlap(sa, sb)) Meet(w.movingOwners[w.order[k]], sa, w.movingOwners[w.order[m]], sb);
            }
        }
        // Moving against the statics and the floors.
        for (size_t i = 0; i < n; ++i) {
            ColliderShape* a = w.movingOwners[i];
            const WorldShape& sa = w.moving[i];
            w.grid.Query(sa, [&](uint32_t k) {
                if (BoxesOverlap(sa, w.statics[k])) Meet(a, sa, w.staticOwners[k], w.statics[k]);
            });
            for (uint32_t k : w.planes) Meet(a, sa, w.staticOwners[k], w.statics[k]);
        }
    }

    static void Settle(Dim& w) {
        for (size_t i = w.awake.size(); i-- > 0;) {
            PhysicsBody* b = w.awake[i];
            if (b->kinematic_) continue;
            float energy = 0.5f * (b->velocity_.SqrMagnitude() + b->angularVelocity_.SqrMagnitude());
            b->calmSteps_ = energy < kSleepEnergy ? b->calmSteps_ + 1 : 0;
            if (b->calmSteps_ >= kStepsBeforeSleep) PhysicsWorld::PutToSleep(b);
        }
    }

    // Contacts of the last step between two things that did not move carry over.
    static void CarryResting() {
        auto& s = S();
        for (const Pair& p : s.pairs) {
            ColliderShape* a = ById(static_cast<uint32_t>(p.key >> 32));
            ColliderShape* b = ById(static_cast<uint32_t>(p.key & 0xFFFFFFFFu));
            if (!a || !b) continue;
            if (Moving(a) || Moving(b)) continue;
            s.current.push_back(p);
        }
    }
};

// ---- statics ----------------------------------------------------------------------------------

void StepAccess::RebuildStatics(Dim& w) {
    w.staticsDirty = false;
    w.statics.clear();
    w.staticOwners.clear();
    w.binned.clear();
    w.planes.clear();
    for (ColliderShape* c : w.colliders) {
        if (Moving(c)) continue;
        auto i = static_cast<uint32_t>(w.statics.size());
        w.statics.emplace_back();
        PhysicsWorld::ComputeShape(c, w.statics.back());
        w.staticOwners.push_back(c);
        (w.statics.back().kind == ShapeKind::Plane ? w.planes : w.binned).push_back(i);
    }
    w.grid.Build(w.statics, w.binned);
}


namespace {

void Deliver(GameObject* target, GameObject* other, bool trigger) {
    Handle<GameObject> alive(target);
    // Disabled behaviours hear of contacts too, so one can switch itself on when touched.
    for (size_t i = 0; alive && i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (!c->IsAlive() || c->IsBeingDestroyed()) continue;
        if (trigger)
            c->OnTriggerEnter(other);
        else
            c->OnCollisionEnter(other);
    }
}

void RaiseBegun() {
    auto& s = S();
    std::sort(s.current.begin(), s.current.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    s.current.erase(std::unique(s.current.begin(), s.current.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    s.current.end());
    struct Event {
        Handle<GameObject> a, b;
        bool trigger;
    };
    std::vector<Event> events;
    for (const Contact& c : s.began) {
        uint64_t key = PairKey(StepAccess::Id(c.a), StepAccess::Id(c.b));
        auto seen = std::lower_bound(s.pairs.begin(), s.pairs.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
        if (seen == s.pairs.end() || seen->key != key) events.push_back({c.a->gameObject(), c.b->gameObject(), c.trigger});
    }
    s.pairs.swap(s.current);
    s.current.clear();
    s.began.clear();
    for (const Event& e : events) {
        if (GameObject* a = e.a.get(); a && e.b) Deliver(a, e.b.get(), e.trigger);
        if (GameObject* b = e.b.get(); b && e.a) Deliver(b, e.a.get(), e.trigger);
    }
}

void RunFixedHandlers() {
    auto& fixed = S().fixed;
    for (size_t i = 0; i < fixed.size(); ++i) {
        Component* host = fixed[i].host.get();
        if (!host) continue;
        if (host->isActiveAndEnabled()) {
            auto step = fixed[i].step;
            step();
        }
    }
    std::erase_if(S().fixed, [](const FixedHandler& h) { return !h.host; });
}

} // namespace

void SimulateStep(float dt) {
    auto& s = S();
    float frameDelta = Time::deltaTime;
    Time::deltaTime = dt;  // fixed-update handlers read the step as the frame time
    RunFixedHandlers();
    Time::deltaTime = frameDelta;
    int awake = 0;
    for (const Dim& w : s.worlds) awake += static_cast<int>(w.awake.size());
    s.awakeLastStep = awake;
    // With every body at rest no contact can begin or end: resting costs nothing.
    if (awake == 0) return;
    for (int d = 0; d < 2; ++d) {
        Dim& w = s.worlds[d];
        StepAccess::IntegrateBodies(w, d == 1, dt);
        if (w.staticsDirty) StepAccess::RebuildStatics(w);
        StepAccess::GatherMoving(w);
        StepAccess::FindContacts(w);
        StepAccess::Settle(w);
    }
    StepAccess::CarryResting();
    RaiseBegun();
}

// ---- queries ---------------------------------------------------------------------------------

namespace {

bool Passes(const ColliderShape* c, int32_t layerMask, QueryTriggerInteraction triggers) {
    if (!(layerMask & (1 << (c->gameObject()->layer & 31)))) return false;
    if (!c->isTrigger) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

// The 2D collider with the least key (see the callers) under a point, the latest enabled among
// equals: key gives false for a shape that does not count.
template <class Key>
ColliderShape* Least2D(int32_t layerMask, float& best, Key&& key) {
    ColliderShape* found = nullptr;
    for (ColliderShape* c : WorldOf(true).colliders) {
        if (!Passes(c, layerMask, QueryTriggerInteraction::UseGlobal)) continue;
        WorldShape s;
        PhysicsWorld::ComputeShape(c, s);
        float k;
        if (!key(s, k)) continue;
        if (!found || k < best || (k == best && StepAccess::Order(c) > StepAccess::Order(found))) {
            found = c;
            best = k;
        }
    }
    return found;
}

// The nearest 2D collider the ray meets where it crosses the collider's own depth.
ColliderShape* Nearest2D(const Ray& ray, int32_t layerMask, float& distance) {
    if (std::fabs(ray.direction.z) < 1e-6f) return nullptr;
    return Least2D(layerMask, distance, [&ray](const WorldShape& s, float& t) {
        t = (s.depth - ray.origin.z) / ray.direction.z;
        return t >= 0 && ContainsPoint(s, ray.GetPoint(t));
    });
}

void SendMouseDown(GameObject* go) {
    Handle<GameObject> alive(go);
    for (size_t i = 0; alive && i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (c->IsAlive() && c->isActiveAndEnabled()) c->OnMouseDown();
    }
}

// A press that no UI element took goes to the nearest collider under the pointer.
void RouteClicks() {
    // Frames that the window did not begin see the same input again: each press counts once.
    auto& s = S();
    if (s.clicksFrame == Input::FrameNumber()) return;
    s.clicksFrame = Input::FrameNumber();
    for (const PointerEvent& e : Input::PointerEvents()) {
        if (e.kind != PointerEvent::Kind::Down || e.button != 0) continue;
        if (EventSystem::RaycastTop(e.position)) continue;
        Ray ray = CameraView::MainOrDefault().ScreenPointToRay(e.position);
        RaycastHit hit;
        bool hit3 = Physics::Raycast(ray, hit, 1e30f, Physics::DefaultRaycastLayers);
        float d2 = 0;
        ColliderShape* flat = Nearest2D(ray, Physics::DefaultRaycastLayers, d2);
        ColliderShape* target = hit3 ? static_cast<ColliderShape*>(hit.collider) : nullptr;
        if (flat && (!target || d2 < hit.distance)) target = flat;
        if (target) SendMouseDown(target->gameObject());
    }
}

void FrameStep() {
    auto& s = S();
    if (Physics::autoSimulation && Time::fixedDeltaTime > 0) {
        s.accumulator += std::min(static_cast<double>(Time::deltaTime), static_cast<double>(Time::maximumDeltaTime));
        const double step = Time::fixedDeltaTime;
        while (s.accumulator + 1e-9 >= step) {
            s.accumulator -= step;
            SimulateStep(Time::fixedDeltaTime);
        }
    }
    RouteClicks();
}

} // namespace
} // namespace detail

// ---- public ----------------------------------------------------------------------------------

using detail::PhysicsWorld;
using detail::WorldShape;

Vector3 Physics::gravity{0, -9.81f, 0};
bool Physics::queriesHitTriggers = true;
bool Physics::autoSimulation = true;
Vector2 Physics2D::gravity{0, -9.81f};

void Physics::Simulate(float step) {
    detail::EnsureRunning();
    detail::SimulateStep(step);
}

void Physics::SyncTransforms() {
    detail::WorldOf(false).staticsDirty = true;
    detail::WorldOf(true).staticsDirty = true;
}

int Physics::AddFixedUpdate(Component* host, std::function<void()> step) {
    detail::EnsureRunning();
    int id = detail::S().nextFixedId++;
    detail::S().fixed.push_back({id, host, std::move(step)});
    return id;
}

void Physics::RemoveFixedUpdate(int id) {
    auto& f = detail::S().fixed;
    for (auto& h : f)
        if (h.id == id) h.host.reset();
}

int Physics::AwakeBodyCount() { return detail::S().awakeLastStep; }
int Physics::ContactCount() { return static_cast<int>(detail::S().pairs.size()); }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    for (ColliderShape* c : detail::WorldOf(false).colliders) {
        if (!detail::Passes(c, layerMask, triggers)) continue;
        WorldShape s;
        PhysicsWorld::ComputeShape(c, s);
        float d;
        Vector3 n;
        if (!detail::RayHit(s, ray, d, n) || d > maxDistance || (found && d >= hit.distance)) continue;
        found = true;
        hit.collider = static_cast<Collider*>(c);
        hit.distance = d;
        hit.point = ray.GetPoint(d);
        hit.normal = n;
    }
    return found;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    for (ColliderShape* c : detail::WorldOf(false).colliders) {
        if (!detail::Passes(c, layerMask, triggers)) continue;
        WorldShape s;
        PhysicsWorld::ComputeShape(c, s);
        if (detail::OverlapsSphere(s, center, radius)) out.push_back(static_cast<Collider*>(c));
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    // Seen along the view axis, the lowest z lies on top.
    float depth = 0;
    Vector3 p{point.x, point.y, 0};
    return static_cast<Collider2D*>(detail::Least2D(layerMask, depth, [p](const WorldShape& s, float& k) {
        k = s.depth;
        return detail::ContainsPoint(s, p);
    }));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    RaycastHit2D out;
    if (direction.SqrMagnitude() < 1e-12f) {
        if (Collider2D* c = OverlapPoint(origin, layerMask)) out = {c, origin, 0};
        return out;
    }
    Vector2 dir = direction / direction.Magnitude();
    Ray ray{{origin.x, origin.y, 0}, {dir.x, dir.y, 0}};
    for (ColliderShape* c : detail::WorldOf(true).colliders) {
        if (!detail::Passes(c, layerMask, QueryTriggerInteraction::UseGlobal)) continue;
        WorldShape s;
        PhysicsWorld::ComputeShape(c, s);
        float d;
        Vector3 n;
        if (!detail::RayHit(s, ray, d, n) || d > distance || (out.collider && d >= out.distance)) continue;
        Vector3 p = ray.GetPoint(d);
        out = {static_cast<Collider2D*>(c), {p.x, p.y}, d};
    }
    return out;
}

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

// ---- components ------------------------------------------------------------------------------

void ColliderShape::OnEnable() { PhysicsWorld::AddCollider(this); }
void ColliderShape::OnDisable() { PhysicsWorld::RemoveCollider(this); }
Rigidbody* Collider::attachedRigidbody() const { return static_cast<Rigidbody*>(body()); }
Rigidbody2D* Collider2D::attachedRigidbody() const { return static_cast<Rigidbody2D*>(body()); }

void PhysicsBody::OnEnable() { PhysicsWorld::AddBody(this); }
void PhysicsBody::OnDisable() { PhysicsWorld::RemoveBody(this); }

// ---- layers ----------------------------------------------------------------------------------

namespace {
// The project's layers; the empty ones are free.
constexpr const char* kLayerNames[32] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
} // namespace

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32 || !kLayerNames[layer]) return "";
    return kLayerNames[layer];
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (kLayerNames[i] && name == kLayerNames[i]) return i;
    return -1;
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

} // namespace engine
