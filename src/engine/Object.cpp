#include "engine/Object.h"

#include <algorithm>
#include <iterator>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct PendingDestroy {
    Object* obj;
    LivenessToken alive;
    double due;
};

// The components of one frame phase (Update or LateUpdate) that are active and enabled, in
// creation order, so a pass touches only what has work. Ids are kept in the entries: one that is
// disabled or destroyed reads null until the end of the frame, and is still found by its id.
class FrameList {
public:
    void Insert(Component* c, uint64_t id) {
        auto it = Find(id);
        if (it != entries_.end() && it->id == id) {
            it->c = c;  // enabled again before its gap was closed
            return;
        }
        entries_.insert(it, {id, c});
        ++changes_;
    }
    void Erase(uint64_t id) {
        auto it = Find(id);
        if (it == entries_.end() || it->id != id || !it->c) return;
        it->c = nullptr;
        hasGaps_ = true;
    }
    void Compact() {
        if (!hasGaps_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
        hasGaps_ = false;
        ++changes_;
    }
    void Clear() {
        entries_.clear();
        hasGaps_ = false;
        ++changes_;
    }
    // Calls step on each entry in order. One enabled during the pass takes its turn if it comes
    // later in creation order. Only an insertion, a compaction or a clear moves the entries (an
    // erase leaves a gap in place), and each is counted, so the pass walks the array by pointer
    // and finds its place again by id only after one. The rare cases are marked so, which keeps
    // the usual step to one taken branch besides the call.
    template <class Step>
    void Run(Step step) {
        uint64_t seen = changes_;
        const Entry* at = entries_.data();
        const Entry* end = at + entries_.size();
        while (at != end) {
            const uint64_t id = at->id;
            Component* const c = at->c;
            ++at;
            if (c == nullptr) [[unlikely]]
                continue;
            step(c);
            if (changes_ != seen) [[unlikely]] {
                seen = changes_;
                at = std::upper_bound(entries_.data(), entries_.data() + entries_.size(), id,
                                      [](uint64_t v, const Entry& x) { return v < x.id; });
                end = entries_.data() + entries_.size();
            }
        }
    }

private:
    struct Entry {
        uint64_t id;
        Component* c;
    };
    std::vector<Entry>::iterator Find(uint64_t id) {
        return std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& x, uint64_t v) { return x.id < v; });
    }
    std::vector<Entry> entries_;
    uint64_t changes_ = 0;  // insertions, compactions and clears: the moves of the entries
    bool hasGaps_ = false;
};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;  // creation order
    // The component lists keep a destroyed component (its alive flag false) until the end of the
    // frame, when they are compacted before any memory is freed: looking each one up to take it
    // out at once made destroying a large subtree quadratic.
    std::vector<Component*> components;                 // creation order
    FrameList updaters;                                 // started, active and enabled, with an Update
    FrameList lateUpdaters;                             // started, active and enabled, with a LateUpdate
    std::vector<Component*> pendingStart;               // enabled, not started yet
    std::vector<PendingDestroy> destroyQueue;
    std::vector<GameObject*> dirtyObjects;  // objects holding destroyed components
    bool haveDeadComponents = false;        // the lists above need compacting
    bool haveDeadObjects = false;
    uint64_t nextId = 1;
    int activeScene = 0;
};

// Inlined: the activation walk asks for it twice per component it enables.
[[gnu::always_inline]] inline WorldState& W() {
    static WorldState w;
    return w;
}

void ForSubtree(GameObject* go, const std::function<void(GameObject*)>& fn) {
    fn(go);
    // Children may be reparented by callbacks; walk a copy.
    auto kids = go->transform()->children();
    for (Transform* t : kids) ForSubtree(t->gameObject(), fn);
}

void Enable(Component* c) {
    if (!c->IsAlive()) return;
    c->OnEnable();
}

} // namespace

namespace detail {
std::vector<Component*> AllComponents() {
    std::vector<Component*> out;
    out.reserve(W().components.size());
    for (Component* c : W().components)
        if (c->IsAlive()) out.push_back(c);
    return out;
}

void CollectChildren(const Transform* t, std::vector<const Transform*>& out) {
    out.push_back(t);
    for (Transform* child : t->children()) CollectChildren(child, out);
}
} // namespace detail

// ---- Object ----------------------------------------------------------------------------------

const std::string& Object::name() const { return name_; }
void Object::set_name(std::string n) { name_ = std::move(n); }

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || !obj->IsAlive()) return;
    World::DestroyLater(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    World::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    World::MarkPersistent(go->transform()->root()->gameObject());
}

GameObject* Object::Instantiate(const Template& tmpl, Transform* parent) {
    if (!tmpl.build) return nullptr;
    return tmpl.build(parent);
}

// ---- Component -------------------------------------------------------------------------------

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World::ComponentEnabledChanged(this);
}

// ---- Transform -------------------------------------------------------------------------------

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation within their scene.
        int i = 0;
        for (auto& o : W().objects) {
            if (o.get() == gameObject()) return i;
            if (o->IsAlive() && !o->transform()->parent_) ++i;
        }
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    TreeChanged(parent_);
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (!c->IsAlive() || c->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

namespace {
uint64_t g_treeClock = 0;  // never goes back, so a cache never meets an old stamp again
} // namespace

uint64_t Transform::ShapeClock() { return g_treeClock; }

void Transform::TreeChanged(Transform* t) {
    const uint64_t stamp = ++g_treeClock;
    for (; t; t = t->parent_) t->treeStamp_ = stamp;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

namespace {
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose BelowOf(const Pose& p, const Transform* c) {
    return {p.position + p.rotation.Rotate(c->localPosition.Scale(p.scale)), p.rotation * c->localRotation,
            p.scale.Scale(c->localScale)};
}

// The world position, rotation and scale of t in one walk from the root: each asked alone walks
// up again for the parent's rotation and scale at every level, which is quadratic in the depth.
// The products are taken in the order the one-at-a-time forms take them, so the numbers are the same.
Pose WorldPose(const Transform* t) {
    const Transform* chain[64];
    size_t n = 0;
    const Transform* at = t;
    for (; at && n < std::size(chain); at = at->parent()) chain[n++] = at;
    Pose pose;
    if (at) {
        pose = WorldPose(at);  // deeper than any scene builds: what lies above comes from its own walk
    } else {
        const Transform* root = chain[--n];
        pose = {root->localPosition, root->localRotation, root->localScale};
    }
    while (n > 0) pose = BelowOf(pose, chain[--n]);
    return pose;
}
} // namespace

Vector3 Transform::position() const { return parent_ ? WorldPose(this).position : localPosition; }

void Transform::set_position(Vector3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    localPosition = parent_->space().ToLocal(world);
}

Transform::Space Transform::space() const {
    const Pose pose = WorldPose(this);
    Space s;
    s.origin_ = pose.position;
    s.back_ = pose.rotation.Inverse();
    s.scale_ = pose.scale;
    return s;
}

Vector3 Transform::Space::ToLocal(Vector3 world) const {
    // The usual holder is neither turned nor scaled (a break's pieces are placed under one): no
    // turn and a division by one leave the offset as it is (but for the sign of a zero).
    if (back_ == Quaternion::Identity() && scale_ == Vector3::One()) return world - origin_;
    const Vector3 d = back_.Rotate(world - origin_);
    const Vector3 s = scale_;
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation;
    return parent_->rotation() * localRotation;
}

void Transform::set_rotation(Quaternion world) {
    if (!parent_) {
        localRotation = world;
        return;
    }
    localRotation = parent_->rotation().Inverse() * world;
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    return parent_->lossyScale().Scale(localScale);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make a transform a child of its own descendant: " + gameObject()->name());
        return;
    }
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // An object that becomes a root keeps the scene of the root it was under.
    const int oldScene = newParent ? 0 : root()->gameObject()->scene_;
    // Only a move that keeps the world position needs it: asking walks from the root.
    const Vector3 world = worldPositionStays ? position() : Vector3{};
    if (parent_) {
        TreeChanged(parent_);
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        go->scene_ = oldScene;
    }
    TreeChanged(this);
    if (worldPositionStays) set_position(world);
    OnParentChanged();
    World::ActivationChanged(go, wasActive);
}

// ---- GameObject ------------------------------------------------------------------------------

GameObject* CreateGameObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
    auto go = std::make_unique<GameObject>();
    GameObject* raw = go.get();
    raw->name_ = std::move(name);
    raw->scene_ = W().activeScene;
    W().objects.push_back(std::move(go));
    World::Register(raw);
    Transform* tr = t.get();
    raw->Attach(std::move(t));
    if (parent) tr->SetParent(parent, false);
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto t = std::make_unique<Transform>();
    Component::Stamp(t.get());
    return CreateGameObjectWithTransform(std::move(name), parent, std::move(t));
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        for (auto& o : W().objects) {
            if (!o->IsAlive() || o->transform()->parent() || o->name() != head) continue;
            if (Transform* t = o->transform()->Find(path.substr(slash + 1)); t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
        return nullptr;
    }
    for (auto& o : W().objects)
        if (o->IsAlive() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    Transform::TreeChanged(transform_);
    World::ActivationChanged(this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->id_ = W().nextId++;
    if (!transform_) transform_ = ComponentCast<Transform>(raw);
    components_.push_back({std::move(c), raw->classIndex_});
    Transform::TreeChanged(transform_);
    World::ComponentAdded(raw);
}

void GameObject::SendMessage(std::string_view message) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsAlive()) c->OnMessage(message);
    }
}

void GameObject::BroadcastMessage(std::string_view message) {
    ForSubtree(this, [message](GameObject* g) { g->SendMessage(message); });
}

// ---- World -----------------------------------------------------------------------------------

int World::ActiveScene() { return W().activeScene; }
void World::SetActiveScene(int handle) { W().activeScene = handle; }

void World::Register(GameObject* go) { go->id_ = W().nextId++; }

void World::AdoptRoot(GameObject* go) { go->scene_ = W().activeScene; }

void World::ComponentAdded(Component* c) {
    auto& w = W();
    w.components.push_back(c);
    ComponentRegistry::Add(c);
    if (!c->WantsUpdate()) c->frameWork_ = Component::kNoFrameWork;
    GameObject* go = c->gameObject();
    if (go->activeInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        if (c->IsAlive() && c->enabled_ && go->activeInHierarchy() && !c->enabledCalled_) {
            MarkEnabled(c);
            Enable(c);
        }
    }
}

// A component joins the frame lists once it has started, so the passes need not ask. Inlined:
// pooled pieces turn on by the dozen, and most of their components have no frame work.
[[gnu::always_inline]] inline void World::MarkEnabled(Component* c) {
    c->enabledCalled_ = true;
    if (c->started_) {
        if (c->frameWork_ != Component::kNoFrameWork) JoinFrameLists(c);
    } else if (!c->startQueued_) {
        c->startQueued_ = true;
        W().pendingStart.push_back(c);
    }
}

void World::JoinFrameLists(Component* c) {
    auto& w = W();
    if (c->frameWork_ & Component::kUpdates) w.updaters.Insert(c, c->id_);
    if (c->frameWork_ & Component::kLateUpdates) w.lateUpdaters.Insert(c, c->id_);
}

void World::MarkDisabled(Component* c) {
    auto& w = W();
    c->enabledCalled_ = false;
    if (c->frameWork_ & Component::kUpdates) w.updaters.Erase(c->id_);
    if (c->frameWork_ & Component::kLateUpdates) w.lateUpdaters.Erase(c->id_);
}

namespace {
// Each object's children as they were when the walk reached it (callbacks may add, move or remove
// children), all in one buffer reused by every walk: pieces turn on by the dozen in a frame.
std::vector<Transform*>& ActivationChildren() {
    static std::vector<Transform*> children;
    return children;
}
} // namespace

void World::ActivationWalk(GameObject* g, bool nowActive, bool knownActive) {
    if (!g->activeSelf_ || !g->IsAlive()) return;  // its subtree did not change
    // Any callback below may switch g or a parent off, but only a change of the tree can, and every
    // such change moves the tree clock: g is asked again (a walk to the root) only after one.
    bool active = knownActive;
    uint64_t askedAt = g_treeClock;
    auto stillActive = [&] {
        if (askedAt != g_treeClock || !active) {
            active = g->activeInHierarchy();
            askedAt = g_treeClock;
        }
        return active;
    };
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (!c->IsAlive()) continue;
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
                if (!c->IsAlive()) continue;
            }
            if (c->enabled_ && !c->enabledCalled_ && stillActive()) {
                MarkEnabled(c);
                c->OnEnable();  // alive: nothing ran since it was asked
            }
        } else {
            if (c->enabledCalled_) {
                MarkDisabled(c);
                c->OnDisable();
            }
            RoutineScheduler::StopHost(c);
        }
    }
    auto& kids = ActivationChildren();
    const size_t first = kids.size();
    const auto& now = g->transform_->children();
    kids.insert(kids.end(), now.begin(), now.end());
    const size_t end = kids.size();
    // By index: the buffer grows as the walk goes deeper.
    for (size_t i = first; i < end; ++i) ActivationWalk(kids[i]->gameObject(), nowActive, false);
    kids.resize(first);
}

void World::ActivationChanged(GameObject* go, bool wasActive) {
    bool nowActive = go->activeInHierarchy();
    if (wasActive == nowActive) return;
    // The object itself may have activeSelf false when it was just deactivated.
    if (!nowActive && !go->activeSelf_) {
        bool saved = go->activeSelf_;
        go->activeSelf_ = true;
        ActivationWalk(go, nowActive, false);
        go->activeSelf_ = saved;
    } else {
        ActivationWalk(go, nowActive, nowActive);
    }
}

void World::ComponentEnabledChanged(Component* c) {
    Transform::TreeChanged(c->gameObject_->transform_);
    if (!c->gameObject_->activeInHierarchy() || c->destroying_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        MarkEnabled(c);
        Enable(c);
    } else if (!c->enabled_ && c->enabledCalled_) {
        MarkDisabled(c);
        c->OnDisable();
    }
}

void World::MarkPersistent(GameObject* root) { root->scene_ = PersistentScene; }

void World::DestroyLater(Object* obj, double delaySeconds) {
    W().destroyQueue.push_back({obj, obj->AliveToken(), Time::timeAsDouble + std::max(0.0, delaySeconds)});
}

// Takes a destroyed component off the world's lists; the gaps close at the end of the frame.
void World::Unlist(Component* c) {
    auto& w = W();
    if (c->enabledCalled_) MarkDisabled(c);  // its OnDisable ran before; this is for the frame lists only
    ComponentRegistry::Remove(c);
    w.haveDeadComponents = true;
}

void World::DestroyNow(Object* obj) {
    auto& w = W();
    if (!obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroying_) return;
        std::vector<GameObject*> subtree;
        ForSubtree(go, [&](GameObject* g) {
            if (!g->destroying_) subtree.push_back(g);
        });
        for (GameObject* g : subtree) g->destroying_ = true;
        // A callback may hand a part of the tree to a living owner (a borrowed panel given back):
        // what is no longer under the object when its turn comes lives on where it went.
        std::vector<GameObject*> spared;
        const auto takenAway = [go, &spared](GameObject*& g) {
            if (g == go || g->transform_->IsChildOf(go->transform_)) return false;
            g->destroying_ = false;
            spared.push_back(g);
            g = nullptr;
            return true;
        };
        for (GameObject*& g : subtree) {
            if (takenAway(g)) continue;
            for (auto& cp : g->components_) {
                Component* c = cp.get();
                if (c->destroying_) continue;
                if (c->enabledCalled_) {
                    MarkDisabled(c);
                    c->OnDisable();
                }
                RoutineScheduler::StopHost(c);
            }
        }
        for (GameObject*& g : subtree) {
            if (!g || takenAway(g)) continue;
            for (auto& cp : g->components_) {
                Component* c = cp.get();
                if (c->destroying_) continue;
                c->destroying_ = true;
                if (c->awoken_) c->OnDestroy();
                RoutineScheduler::StopHost(c);
                c->alive_->store(false, std::memory_order_release);
                Unlist(c);
            }
        }
        // After the callbacks: a canvas that looked at the tree during them must look again.
        Transform::TreeChanged(go->transform_);
        // Nothing destroyed stays listed under a living parent (the object itself, or a part
        // moved away once its own callbacks had run).
        for (GameObject* g : subtree) {
            Transform* p = g ? g->transform_->parent_ : nullptr;
            if (!p || (g != go && p->gameObject()->destroying_)) continue;
            Transform::TreeChanged(p);
            auto& sib = p->children_;
            sib.erase(std::find(sib.begin(), sib.end(), g->transform_));
            g->transform_->parent_ = nullptr;
        }
        for (GameObject* g : subtree)
            if (g) g->alive_->store(false, std::memory_order_release);
        w.haveDeadObjects = true;
        // A spared part whose components were switched off before it was taken away comes on
        // again where it now is.
        for (GameObject* g : spared)
            if (g->IsAlive() && g->activeInHierarchy()) ActivationWalk(g, true, true);
        return;
    }
    auto* c = dynamic_cast<Component*>(obj);
    if (!c || c->destroying_) return;
    if (dynamic_cast<Transform*>(c) == c->gameObject_->transform_) {
        Debug::LogWarning("A transform cannot be destroyed on its own; destroy its object instead.");
        return;
    }
    if (c->enabledCalled_) {
        MarkDisabled(c);
        c->OnDisable();
    }
    c->destroying_ = true;
    if (c->awoken_) c->OnDestroy();
    RoutineScheduler::StopHost(c);
    c->alive_->store(false, std::memory_order_release);
    Unlist(c);
    Transform::TreeChanged(c->gameObject_->transform_);  // after the callbacks, as above
    w.dirtyObjects.push_back(c->gameObject_);
}

// Only components that became active and enabled wait here; one disabled again before its turn
// leaves and comes back when it is next enabled. Starts run in creation order.
void World::RunStarts() {
    auto& w = W();
    if (w.pendingStart.empty()) return;
    std::vector<Component*> pending;
    pending.swap(w.pendingStart);
    detail::SortByCreation(pending);
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        // Destroyed by an earlier Start in this pass, or before: the lists keep it to the frame's end.
        if (!c->IsAlive()) continue;
        c->startQueued_ = false;
        if (c->started_) continue;
        if (c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
            if (c->enabledCalled_) JoinFrameLists(c);  // unless Start switched it off
        }
    }
}

// Components added during a pass wait for the next frame (they have not started yet).
void World::RunUpdates() {
    W().updaters.Run([](Component* c) { c->Update(); });
}

void World::RunLateUpdates() {
    W().lateUpdaters.Run([](Component* c) { c->LateUpdate(); });
}

void World::ProcessDestroyQueue() {
    auto& w = W();
    if (!w.destroyQueue.empty()) {
        std::vector<PendingDestroy> queue;
        queue.swap(w.destroyQueue);
        for (auto& d : queue) {
            if (!IsLive(d.alive)) continue;
            if (d.due > Time::timeAsDouble) {
                w.destroyQueue.push_back(d);
                continue;
            }
            DestroyNow(d.obj);
        }
    }
    // The lists let go of destroyed components before any of them is freed.
    if (w.haveDeadComponents) {
        w.haveDeadComponents = false;
        auto compact = [](std::vector<Component*>& list) {
            list.erase(std::remove_if(list.begin(), list.end(), [](Component* c) { return !c->IsAlive(); }), list.end());
        };
        compact(w.components);
        compact(w.pendingStart);
        w.updaters.Compact();
        w.lateUpdaters.Compact();
        ComponentRegistry::Compact();
    }
    for (GameObject* g : w.dirtyObjects) {
        if (!g->IsAlive()) continue;
        auto& comps = g->components_;
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return !c->IsAlive(); }), comps.end());
    }
    w.dirtyObjects.clear();
    if (w.haveDeadObjects) {
        w.haveDeadObjects = false;
        // Take the dead objects out first, then free them, so destructors see a consistent world.
        std::vector<std::unique_ptr<GameObject>> dead;
        auto it = std::stable_partition(w.objects.begin(), w.objects.end(), [](auto& o) { return o->IsAlive(); });
        std::move(it, w.objects.end(), std::back_inserter(dead));
        w.objects.erase(it, w.objects.end());
        dead.clear();
    }
}

void World::UnloadScene(int handle) {
    auto& w = W();
    std::vector<GameObject*> roots;
    for (auto& o : w.objects)
        if (o->IsAlive() && !o->transform()->parent() && o->scene_ == handle) roots.push_back(o.get());
    for (GameObject* g : roots) DestroyNow(g);
}

void World::BroadcastPause(bool paused) {
    for (Component* c : detail::AllComponents())
        if (c->IsAlive() && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void World::BroadcastFocus(bool focused) {
    for (Component* c : detail::AllComponents())
        if (c->IsAlive() && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

void World::BroadcastQuit() {
    for (Component* c : detail::AllComponents())
        if (c->IsAlive() && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

size_t World::LiveObjectCount() {
    size_t n = 0;
    for (auto& o : W().objects)
        if (o->IsAlive()) ++n;
    return n;
}

void World::Reset() {
    auto& w = W();
    std::vector<GameObject*> roots;
    for (auto& o : w.objects)
        if (o->IsAlive() && !o->transform()->parent()) roots.push_back(o.get());
    for (GameObject* g : roots) DestroyNow(g);
    w.destroyQueue.clear();
    ProcessDestroyQueue();
    w.objects.clear();
    w.components.clear();
    w.updaters.Clear();
    w.lateUpdaters.Clear();
    w.pendingStart.clear();
    ComponentRegistry::Clear();
    w.dirtyObjects.clear();
    w.activeScene = 0;
}

} // namespace engine
