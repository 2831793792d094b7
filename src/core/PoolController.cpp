#include "core/PoolController.h"

#include <algorithm>

#include "core/CoroutineUtility.h"
#include "engine/Log.h"

namespace M8 {

std::unique_ptr<std::map<std::string, engine::Handle<PoolController>>> PoolController::mControllers;

namespace {
using Copies = std::vector<engine::Handle<PoolDataController>>;

void DropDeadCopies(Copies& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !h; }), list.end());
}

int LiveCount(const Copies& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& h) { return static_cast<bool>(h); }));
}

void DestroyCopies(const Copies& list) {
    for (const auto& c : list)
        if (c) engine::Object::DestroyImmediate(c->gameObject());
}

engine::Routine DespawnLater(float delay, PoolDespawnDelay* self) {
    co_await engine::WaitForSeconds{delay};
    self->despawnCallback.Invoke(self->gameObject());
    PoolController::ReleaseAuto(self->transform());
}
} // namespace

void PoolDespawnDelay::OnMessage(std::string_view message) {
    if (message == PoolController::OnSpawnMessage) StartCoroutine(DespawnLater(delay, this));
}

// ---- registry ----------------------------------------------------------------------------------

PoolController* PoolController::CreatePool(const std::string& group) {
    if (PoolController* p = GetPool(group)) return p;
    auto* go = engine::GameObject::Create(group);
    return go->AddComponent<PoolController>();
}

PoolController* PoolController::GetPool(const std::string& group) {
    if (!mControllers) return nullptr;
    auto it = mControllers->find(group);
    return it == mControllers->end() ? nullptr : it->second.get();
}

size_t PoolController::GroupCount() { return mControllers ? mControllers->size() : 0; }

engine::Transform* PoolController::Spawn(const std::string& group, const std::string& type, const std::string& name,
                                         engine::Transform* toParent) {
    PoolController* p = GetPool(group);
    return p ? p->Spawn(type, name, toParent) : nullptr;
}

engine::Transform* PoolController::Spawn(const std::string& group, const std::string& type, const std::string& name,
                                         engine::Transform* toParent, engine::Vector3 position) {
    PoolController* p = GetPool(group);
    return p ? p->Spawn(type, name, toParent, position) : nullptr;
}

engine::Transform* PoolController::Spawn(const std::string& group, const std::string& type, const std::string& name,
                                         engine::Transform* toParent, engine::Vector3 position,
                                         engine::Quaternion rotation) {
    PoolController* p = GetPool(group);
    return p ? p->Spawn(type, name, toParent, position, rotation) : nullptr;
}

engine::Transform* PoolController::Spawn2D(const std::string& group, const std::string& type, const std::string& name,
                                           engine::Transform* toParent, engine::Vector2 position) {
    engine::Transform* t = Spawn(group, type, name, toParent, {position.x, position.y, 0});
    if (t) t->localPosition.z = 0;
    return t;
}

engine::Transform* PoolController::Spawn2D(const std::string& group, const std::string& type, const std::string& name,
                                           engine::Transform* toParent, engine::Vector2 position,
                                           engine::Quaternion rotation) {
    engine::Transform* t = Spawn(group, type, name, toParent, {position.x, position.y, 0}, rotation);
    if (t) t->localPosition.z = 0;
    return t;
}

void PoolController::ReleaseAuto(engine::Transform* entity) {
    if (!entity) return;
    auto* data = entity->GetComponent<PoolDataController>();
    if (data) {
        if (PoolController* p = GetPool(data->group)) {
            p->Release(entity);
            return;
        }
    }
    entity->gameObject()->SetActive(false);
}

void PoolController::ReleaseByGroup(const std::string& group, engine::Transform* entity) {
    if (PoolController* p = GetPool(group)) p->Release(entity);
}

void PoolController::Expand(const std::string& group, const std::string& type, int amount) {
    if (PoolController* p = GetPool(group)) p->Expand(type, amount);
}

void PoolController::DestroyAllGroup() {
    if (!mControllers) return;
    // One pool's destruction may take another with it (a pool under a pool).
    std::vector<engine::Handle<PoolController>> pools;
    for (auto& [name, pool] : *mControllers) pools.push_back(pool);
    for (auto& p : pools)
        if (p) DestroyImmediate(p->gameObject());
    mControllers.reset();
}

void PoolController::ReleaseAllGroup() {
    if (!mControllers) return;
    for (auto& [name, pool] : *mControllers)
        if (pool) pool->ReleaseAll();
}

// ---- one pool ----------------------------------------------------------------------------------

void PoolController::Awake() {
    if (group.empty()) group = gameObject()->name();
    if (!mControllers) mControllers = std::make_unique<std::map<std::string, engine::Handle<PoolController>>>();
    if (auto it = mControllers->find(group); it != mControllers->end() && it->second) {
        engine::Debug::Log("PoolController for: " + group + " already exists!");
        DestroyImmediate(gameObject());
        return;
    }
    (*mControllers)[group] = this;
    registered_ = true;
    if (_persistent) DontDestroyOnLoad(gameObject());
    if (!poolHolder) poolHolder = engine::GameObject::Create("holder", transform())->transform();
    poolHolder->gameObject()->SetActive(false);
    for (auto& f : factory) {
        if (!f.templ || mFactory.count(f.templ->name)) continue;
        FactoryData& data = mFactory[f.templ->name] = f;
        SetupType(data);
    }
}

void PoolController::OnDestroy() {
    for (auto& [key, data] : mFactory) {
        DestroyCopies(data.mActives);
        DestroyCopies(data.mAvailable);
    }
    mFactory.clear();
    if (!registered_ || !mControllers) return;
    auto it = mControllers->find(group);
    if (it != mControllers->end() && it->second == this) mControllers->erase(it);
    if (mControllers->empty()) mControllers.reset();
}

void PoolController::SetupType(FactoryData& data) {
    data.mInactiveHolder = poolHolder;
    data.mNameHolder = 0;
    data.mActives.clear();
    data.mAvailable.clear();
    data.mActives.reserve(static_cast<size_t>(std::max(0, data.maxCapacity)));
    data.mAvailable.reserve(static_cast<size_t>(std::max(0, data.maxCapacity)));
    data.mCapacity = 0;
    Grow(data, data.startCapacity);
}

void PoolController::Grow(FactoryData& data, int n) {
    if (n <= 0) return;
    data.mCapacity += n;
    if (data.maxCapacity < data.mCapacity) data.maxCapacity = data.mCapacity;
    for (int i = 0; i < n; ++i) {
        engine::Transform* holder = data.mInactiveHolder.get();
        engine::GameObject* copy = data.templ->build ? data.templ->build(holder) : nullptr;
        if (!copy) copy = engine::GameObject::Create(data.templ->name, holder);
        if (copy->transform()->parent() != holder) copy->transform()->SetParent(holder, false);
        copy->set_name(data.templ->name);
        copy->transform()->localPosition = engine::Vector3::Zero();
        auto* pdc = copy->GetComponent<PoolDataController>();
        if (!pdc) pdc = copy->AddComponent<PoolDataController>();
        pdc->group = group;
        pdc->factoryKey = data.templ->name;
        pdc->claimed = true;
        data.mAvailable.push_back(pdc);
    }
}

bool PoolController::AddType(std::shared_ptr<engine::Template> templ, int startCapacity, int maxCapacity,
                             engine::Transform* defaultParent) {
    if (!templ || mFactory.count(templ->name)) return false;
    FactoryData& data = mFactory[templ->name];
    data.templ = std::move(templ);
    data.startCapacity = startCapacity;
    data.maxCapacity = maxCapacity;
    data.defaultParent = defaultParent;
    SetupType(data);
    return true;
}

void PoolController::RemoveType(const std::string& type) {
    auto it = mFactory.find(type);
    if (it == mFactory.end()) return;
    DestroyCopies(it->second.mActives);
    DestroyCopies(it->second.mAvailable);
    mFactory.erase(it);
}

PoolController::FactoryData* PoolController::FindType(const std::string& type) {
    auto it = mFactory.find(type);
    return it == mFactory.end() ? nullptr : &it->second;
}

const PoolController::FactoryData* PoolController::FindType(const std::string& type) const {
    auto it = mFactory.find(type);
    return it == mFactory.end() ? nullptr : &it->second;
}

engine::Transform* PoolController::Spawn(const std::string& type, const std::string& name,
                                         engine::Transform* toParent) {
    FactoryData* data = FindType(type);
    if (!data) {
        engine::Debug::LogWarning("No such type: " + type + " attempt to allocate: " + name);
        return nullptr;
    }
    engine::Transform* parent = toParent ? toParent : data->defaultParent ? data->defaultParent.get() : transform();
    // Only the copy handed out must be alive: dead ones are dropped from the end as they come up,
    // and the handed-out list is counted only when the pool must grow.
    while (!data->mAvailable.empty() && !data->mAvailable.back()) data->mAvailable.pop_back();
    if (data->mAvailable.empty()) {
        DropDeadCopies(data->mActives);
        if (static_cast<int>(data->mActives.size()) + 1 <= data->maxCapacity) {
            Grow(*data, 1);
        } else {
            engine::Debug::LogWarning(data->templ->name + " is expanding beyond max capacity: " +
                                      std::to_string(data->maxCapacity));
            Grow(*data, data->maxCapacity > 0 ? data->maxCapacity : 1);
        }
    }
    if (data->mAvailable.empty()) {
        engine::Debug::LogWarning("Failed to allocate type: " + type + " for: " + name);
        return nullptr;
    }
    PoolDataController* pdc = data->mAvailable.back().get();
    data->mAvailable.pop_back();
    pdc->claimed = false;
    engine::GameObject* go = pdc->gameObject();
    if (name.empty()) {
        go->set_name(data->templ->name + std::to_string(data->mNameHolder));
        ++data->mNameHolder;
    } else {
        go->set_name(name);
    }
    engine::Transform* t = go->transform();
    t->SetParent(parent, false);
    t->localPosition = engine::Vector3::Zero();
    t->localRotation = engine::Quaternion::Identity();
    t->localScale = engine::Vector3::One();
    go->SetActive(true);
    data->mActives.push_back(pdc);
    go->SendMessage(OnSpawnMessage);
    return t;
}

engine::Transform* PoolController::Spawn(const std::string& type, const std::string& name,
                                         engine::Transform* toParent, engine::Vector3 position) {
    engine::Transform* t = Spawn(type, name, toParent);
    if (t) t->set_position(position);
    return t;
}

engine::Transform* PoolController::Spawn(const std::string& type, const std::string& name,
                                         engine::Transform* toParent, engine::Vector3 position,
                                         engine::Quaternion rotation) {
    engine::Transform* t = Spawn(type, name, toParent);
    if (t) {
        t->set_position(position);
        t->set_rotation(rotation);
    }
    return t;
}

void PoolController::Release(engine::Transform* entity) {
    if (!entity || !entity->IsAlive()) return;
    engine::GameObject* go = entity->gameObject();
    auto* pdc = go->GetComponent<PoolDataController>();
    // A copy that is already free is not released again: putting it twice in the free list would
    // hand the same object out twice.
    if (pdc && pdc->claimed) return;
    go->SendMessage(OnDespawnMessage);
    if (!pdc) {
        Destroy(go);
        return;
    }
    FactoryData* data = FindType(pdc->factoryKey);
    if (!data) {
        engine::Debug::LogWarning("Unable to find type: " + pdc->factoryKey + " in " + group + ", failed to release.");
        return;
    }
    pdc->claimed = true;
    entity->SetParent(data->mInactiveHolder.get(), false);
    entity->localPosition = engine::Vector3::Zero();
    DropDeadCopies(data->mActives);
    auto it = std::find(data->mActives.begin(), data->mActives.end(), pdc);
    if (it != data->mActives.end()) data->mActives.erase(it);
    data->mAvailable.emplace_back(pdc);
}

void PoolController::ReleaseAllOf(FactoryData& data) {
    Copies actives;
    actives.swap(data.mActives);
    for (const auto& copy : actives) {
        // Destroyed with a parent it was handed out under, or by a despawn handler before it.
        PoolDataController* pdc = copy.get();
        if (!pdc) continue;
        pdc->gameObject()->SendMessage(OnDespawnMessage);
        if (!copy) continue;
        pdc->claimed = true;
        pdc->transform()->SetParent(data.mInactiveHolder.get(), false);
        pdc->transform()->localPosition = engine::Vector3::Zero();
        data.mAvailable.push_back(copy);
    }
}

void PoolController::ReleaseAll() {
    for (auto& [key, data] : mFactory) ReleaseAllOf(data);
}

void PoolController::ReleaseAllByType(const std::string& type) {
    FactoryData* data = FindType(type);
    if (!data) {
        engine::Debug::LogWarning("Unable to find type: " + type);
        return;
    }
    ReleaseAllOf(*data);
}

int PoolController::GetActiveCount(const std::string& type) const {
    const FactoryData* d = FindType(type);
    return d ? LiveCount(d->mActives) : 0;
}

int PoolController::AvailableCount(const std::string& type) const {
    const FactoryData* d = FindType(type);
    return d ? LiveCount(d->mAvailable) : 0;
}

int PoolController::CapacityCount(const std::string& type) const {
    const FactoryData* d = FindType(type);
    return d ? d->mCapacity : 0;
}

engine::Transform* PoolController::GetDefaultParent(const std::string& type) const {
    const FactoryData* d = FindType(type);
    return d ? d->defaultParent.get() : nullptr;
}

std::string PoolController::GetFactoryType(engine::GameObject* entity) const {
    if (!entity) return "";
    auto* pdc = entity->GetComponent<PoolDataController>();
    if (!pdc || pdc->group != group || !FindType(pdc->factoryKey)) return "";
    return pdc->factoryKey;
}

void PoolController::Expand(const std::string& type, int amount) {
    if (FactoryData* d = FindType(type)) Grow(*d, amount);
}

} // namespace M8
