#pragma once
// The scene object model: GameObject (name, active flag, hierarchy through its Transform, a list of
// components, the scene it belongs to) and Component with the lifecycle the game relies on:
//   Awake      when the component comes into being on an active object (or when its object first
//              becomes active in the hierarchy)
//   OnEnable   after Awake, and whenever it becomes active and enabled again
//   Start      once, before its first Update (at the start of the next frame)
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  when it is destroyed: Destroy() takes effect at the end of the frame,
//              DestroyImmediate() at once; destroying twice is harmless
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   application notifications
// Memory of destroyed objects is released at the end of the frame, so a component may destroy its
// own object and return normally. Handle<T> is a weak reference that reads null once the object
// is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ClassIndex.h"
#include "engine/Liveness.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;
class Component;
class Routine;
class Template;
GameObject* CreateGameObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);

class Object {
public:
    Object() : alive_(std::make_shared<std::atomic<bool>>(true)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const;
    void set_name(std::string n);

    bool IsAlive() const { return alive_->load(std::memory_order_relaxed); }
    const LivenessToken& AliveToken() const { return alive_; }
    uint64_t InstanceId() const { return id_; }

    // Destroys a game object (with its children) or a single component at the end of the frame;
    // with a delay in scaled seconds, at the end of the first frame after it.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* obj);
    // Keeps the root of the object's hierarchy across scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Active objects only, in creation order. They read the live components of the classes that
    // are, or derive from, T (kept per class by the world), not every component.
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    static GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

protected:
    friend class World;
    friend GameObject* CreateGameObjectWithTransform(std::string, Transform*, std::unique_ptr<Transform>);
    LivenessToken alive_;
    uint64_t id_ = 0;
    std::string name_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) : ptr_(obj), alive_(obj ? obj->AliveToken() : nullptr) {}  // NOLINT
    T* get() const { return IsLive(alive_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    T* ptr_ = nullptr;
    LivenessToken alive_;
};

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    // The index of the component's own class (see ClassIndex.h), stamped when it was added.
    detail::ClassIndex classIndex() const { return classIndex_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    // Behaviour's enabled flag; components that are not behaviours ignore it for updates.
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;
    // True from the moment its destruction began (OnDisable/OnDestroy are running or ran).
    bool IsBeingDestroyed() const { return destroying_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine hosted by this component: its first step runs now, inside this call; every
    // later step is resumed by the frame loop, never inside this call. It stops when the host is
    // destroyed or its object becomes inactive.
    uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(uint64_t routineId);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A named notification sent to every component of an object (GameObject::SendMessage).
    virtual void OnMessage(std::string_view /*message*/) {}
    // Physics relays: a contact that began in this fixed step (other is the other collider's
    // object), and a click on this object's collider that no UI element took.
    virtual void OnCollisionEnter(GameObject* /*other*/) {}
    virtual void OnTriggerEnter(GameObject* /*other*/) {}
    virtual void OnMouseDown() {}

protected:
    // Components without per-frame work can say so to keep them out of the update lists.
    virtual bool WantsUpdate() const { return true; }

private:
    friend class World;
    friend class GameObject;
    friend class ComponentRegistry;
    // Which per-frame calls the class overrides; only those put it on the frame's update lists.
    enum FrameWork : uint8_t { kNoFrameWork = 0, kUpdates = 1, kLateUpdates = 2 };
    template <class T>
    static constexpr uint8_t FrameWorkOf();
    template <class T>
    static void Stamp(T* c) {
        c->classIndex_ = detail::ClassIndexOf<T>();
        c->frameWork_ = FrameWorkOf<T>();
    }

    GameObject* gameObject_ = nullptr;
    detail::ClassIndex classIndex_ = detail::kNoClass;
    uint32_t classSlot_ = 0;  // place in its class's list (ComponentRegistry)
    uint8_t frameWork_ = kUpdates | kLateUpdates;
    bool startQueued_ = false;  // waiting in the world's list for its Start
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable seen without a matching OnDisable
    bool destroying_ = false;
};

class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world position (position only; rotation and scale are local).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name, or by a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    Vector3 position() const;
    void set_position(Vector3 world);
    // World points in this transform's own space, its pose taken once: children placed together
    // (a break's pieces) walk from the root once instead of once each. Valid until a transform
    // at or above this one moves.
    class Space {
    public:
        Vector3 ToLocal(Vector3 world) const;

    private:
        friend class Transform;
        Vector3 origin_;
        Quaternion back_;
        Vector3 scale_ = Vector3::One();
    };
    Space space() const;
    Quaternion rotation() const;
    void set_rotation(Quaternion world);
    Vector3 lossyScale() const;

    // Moves whenever the shape of this subtree changes: an object joins, leaves or moves among its
    // siblings, is activated, deactivated or destroyed, or one of its components is added, enabled,
    // disabled or destroyed. What a subtree's shape decides can be kept until it moves (a canvas
    // keeps its draw order so); positions, sizes and other fields do not move it.
    uint64_t treeStamp() const { return treeStamp_; }
    // The newest stamp given to any transform: while it stays, no subtree anywhere changed shape.
    static uint64_t ShapeClock();

protected:
    bool WantsUpdate() const override { return false; }
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class World;
    // Moves the stamp of t and of every transform above it.
    static void TreeChanged(Transform* t);
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t treeStamp_ = 0;
};

class GameObject : public Object {
public:
    // Creates an active object in the active scene (or under parent), with a plain Transform, or
    // with a transform of type T (a RectTransform for UI objects).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    template <class TransformT>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    // An active object by name (of any depth), or a path "A/B/C" from a root.
    static GameObject* Find(std::string_view name);

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    int sceneHandle() const { return scene_; }

    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Component::Stamp(raw);
        Attach(std::move(owned));
        return raw;
    }
    // A short walk over the object's components comparing class indices.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Calls OnMessage(message) on every component of this object.
    void SendMessage(std::string_view message);
    // The same for this object and all its descendants.
    void BroadcastMessage(std::string_view message);

    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }
    // The class index of that component, read without touching the component.
    detail::ClassIndex ComponentClassAt(size_t i) const { return components_[i].classIndex; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend GameObject* CreateGameObjectWithTransform(std::string, Transform*, std::unique_ptr<Transform>);
    void Attach(std::unique_ptr<Component> c);

    // Each component beside its class index, so a lookup by type reads one array.
    struct Slot {
        std::unique_ptr<Component> owned;
        detail::ClassIndex classIndex;
        Component* get() const { return owned.get(); }
        Component* operator->() const { return owned.get(); }
    };
    Transform* transform_ = nullptr;
    std::vector<Slot> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    int scene_ = 0;
};

// ---- templates -----------------------------------------------------------------------------

namespace detail {
std::vector<Component*> AllComponents();
void CollectChildren(const Transform* t, std::vector<const Transform*>& out);
// See ComponentRegistry.
const std::vector<ClassIndex>& ClassesOf(ClassIndex asked, KinTest test);
const std::vector<Component*>& ComponentsOfClass(ClassIndex k);
void SortByCreation(std::vector<Component*>& list);
} // namespace detail

namespace detail {
// The table path, kept out of line so the exact-class test inlines small.
template <class U>
[[gnu::noinline]] bool IsOfClassByTable(const Component* c) {
    return IsOfClass(ClassIndexOf<U>(), c->classIndex(), c, &IsKin<U>);
}
} // namespace detail

// c as a T (a component class or an interface that component classes implement), or null.
template <class T>
inline T* ComponentCast(Component* c) {
    using U = std::remove_cv_t<T>;
    if (!c) return nullptr;
    if constexpr (std::is_base_of_v<Component, U>) {
        if (c->classIndex() == detail::ClassIndexOf<U>()) return static_cast<T*>(c);  // the usual case
        return detail::IsOfClassByTable<U>(c) ? static_cast<T*>(c) : nullptr;
    } else {
        return detail::IsOfClassByTable<U>(c) ? dynamic_cast<T*>(c) : nullptr;
    }
}
template <class T>
inline const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

template <class T>
constexpr uint8_t Component::FrameWorkOf() {
    // A class that does not declare Update (nor does any class between it and Component) names
    // Component's own; one that cannot be asked (a protected override) counts as overriding.
    uint8_t work = kNoFrameWork;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) work |= kUpdates;
    } else {
        work |= kUpdates;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) work |= kLateUpdates;
    } else {
        work |= kLateUpdates;
    }
    return work;
}

GameObject* CreateGameObjectWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);

template <class TransformT>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TransformT>);
    auto t = std::make_unique<TransformT>();
    Component::Stamp(t.get());
    return CreateGameObjectWithTransform(std::move(name), parent, std::move(t));
}

template <class T>
T* GameObject::GetComponent() const {
    using U = std::remove_cv_t<T>;
    detail::KinLookup isKin(detail::ClassIndexOf<U>(), &detail::IsKin<U>);
    const Slot* const end = components_.data() + components_.size();
    // Components of other classes are passed by a loop of its own, one table read each, so its
    // speed does not hang on how the compiler lays out the rarer cases below.
    for (const Slot* s = components_.data();; ++s) {
        const uint8_t* row = isKin.Row();
        while (s != end && row[s->classIndex] == detail::kKinNo) ++s;
        if (s == end) return nullptr;
        Component* c = s->get();
        if (!isKin(s->classIndex, c) || c->destroying_) continue;
        if constexpr (std::is_base_of_v<Component, U>) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const Slot& slot : components_)
        if (!slot->destroying_)
            if (T* t = ComponentCast<T>(slot.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const Transform*> all;
    detail::CollectChildren(transform_, all);
    for (auto* t : all) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const Transform*> all;
    detail::CollectChildren(transform_, all);
    std::vector<T*> out;
    for (auto* t : all) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

inline Transform* Component::transform() const { return gameObject_->transform(); }

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

template <class T>
T* Object::FindObjectOfType() {
    using U = std::remove_cv_t<T>;
    // The first active one of each class; of those, the oldest.
    Component* first = nullptr;
    for (detail::ClassIndex k : detail::ClassesOf(detail::ClassIndexOf<U>(), &detail::IsKin<U>))
        for (Component* c : detail::ComponentsOfClass(k)) {
            if (first && c && c->InstanceId() > first->InstanceId()) break;
            if (c && c->IsAlive() && c->gameObject()->activeInHierarchy()) {
                first = c;
                break;
            }
        }
    return ComponentCast<T>(first);
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    using U = std::remove_cv_t<T>;
    std::vector<Component*> found;
    int classesFound = 0;
    for (detail::ClassIndex k : detail::ClassesOf(detail::ClassIndexOf<U>(), &detail::IsKin<U>)) {
        size_t before = found.size();
        for (Component* c : detail::ComponentsOfClass(k))
            if (c && c->IsAlive() && (includeInactive || c->gameObject()->activeInHierarchy())) found.push_back(c);
        if (found.size() > before) ++classesFound;
    }
    if (classesFound > 1) detail::SortByCreation(found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(ComponentCast<T>(c));
    return out;
}

} // namespace engine
