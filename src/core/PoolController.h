#pragma once
// Object pools by group name: per template ("type", keyed by the template's name) a factory with
// a list of free copies and a list of copies handed out. Copies get "OnSpawned" and "OnDespawned".
// A handed-out copy may be destroyed with whatever it was parented to, so the lists hold handles
// and pass over copies that have died.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace M8 {

class PoolDataController : public engine::Component {
public:
    std::string group;
    std::string factoryKey;
    bool claimed = false;  // true while the copy is free

protected:
    bool WantsUpdate() const override { return false; }
};

// Optional on a template: returns the copy to its pool a while after it was spawned.
class PoolDespawnDelay : public engine::Component {
public:
    float delay = 1.0f;
    engine::Event<engine::GameObject*> despawnCallback;

    void OnMessage(std::string_view message) override;
    void OnDestroy() override { despawnCallback.Clear(); }

protected:
    bool WantsUpdate() const override { return false; }
};

class PoolController : public engine::Component {
public:
    static constexpr const char* OnSpawnMessage = "OnSpawned";
    static constexpr const char* OnDespawnMessage = "OnDespawned";

    struct FactoryData {
        std::shared_ptr<engine::Template> templ;
        int startCapacity = 0;
        int maxCapacity = 0;
        engine::Handle<engine::Transform> defaultParent;
        std::vector<engine::Handle<PoolDataController>> mActives;
        std::vector<engine::Handle<PoolDataController>> mAvailable;
        engine::Handle<engine::Transform> mInactiveHolder;
        int mNameHolder = 0;
        int mCapacity = 0;
    };

    std::string group;
    bool _persistent = false;
    std::vector<FactoryData> factory;  // types configured in the scene
    engine::Handle<engine::Transform> poolHolder;

    // ---- by group ----
    static PoolController* CreatePool(const std::string& group);
    static PoolController* GetPool(const std::string& group);
    static engine::Transform* Spawn(const std::string& group, const std::string& type, const std::string& name,
                                    engine::Transform* toParent);
    static engine::Transform* Spawn(const std::string& group, const std::string& type, const std::string& name,
                                    engine::Transform* toParent, engine::Vector3 position);
    static engine::Transform* Spawn(const std::string& group, const std::string& type, const std::string& name,
                                    engine::Transform* toParent, engine::Vector3 position, engine::Quaternion rotation);
    static engine::Transform* Spawn2D(const std::string& group, const std::string& type, const std::string& name,
                                      engine::Transform* toParent, engine::Vector2 position);
    static engine::Transform* Spawn2D(const std::string& group, const std::string& type, const std::string& name,
                                      engine::Transform* toParent, engine::Vector2 position, engine::Quaternion rotation);
    static void ReleaseAuto(engine::Transform* entity);
    static void ReleaseByGroup(const std::string& group, engine::Transform* entity);
    static void Expand(const std::string& group, const std::string& type, int amount);
    static void DestroyAllGroup();
    static void ReleaseAllGroup();
    static size_t GroupCount();

    // ---- one pool ----
    bool AddType(std::shared_ptr<engine::Template> templ, int startCapacity, int maxCapacity,
                 engine::Transform* defaultParent = nullptr);
    void RemoveType(const std::string& type);
    engine::Transform* Spawn(const std::string& type, const std::string& name, engine::Transform* toParent);
    engine::Transform* Spawn(const std::string& type, const std::string& name, engine::Transform* toParent,
                             engine::Vector3 position);
    engine::Transform* Spawn(const std::string& type, const std::string& name, engine::Transform* toParent,
                             engine::Vector3 position, engine::Quaternion rotation);
    void Release(engine::Transform* entity);
    void ReleaseAll();
    void ReleaseAllByType(const std::string& type);
    int GetActiveCount(const std::string& type) const;
    int AvailableCount(const std::string& type) const;
    int CapacityCount(const std::string& type) const;
    engine::Transform* GetDefaultParent(const std::string& type) const;
    std::string GetFactoryType(engine::GameObject* entity) const;
    void Expand(const std::string& type, int amount);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetupType(FactoryData& data);
    void Grow(FactoryData& data, int n);
    void ReleaseAllOf(FactoryData& data);
    FactoryData* FindType(const std::string& type);
    const FactoryData* FindType(const std::string& type) const;

    static std::unique_ptr<std::map<std::string, engine::Handle<PoolController>>> mControllers;
    std::map<std::string, FactoryData> mFactory;
    bool registered_ = false;
};

} // namespace M8
