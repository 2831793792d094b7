// Per-class component lists and what has been learnt about classes. A class asked for the first
// time is checked against every class that has live components; a class that had none then is
// checked when its next component arrives (the component is the sample dynamic_cast needs), so
// each pair of classes is worked out once.
#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <mutex>

#include "engine/Object.h"

namespace engine {

namespace detail {

std::vector<std::vector<uint8_t>> kinship;
std::atomic<ClassIndex> classCount{1};  // 0 is kNoClass

ClassIndex AssignClassIndex(std::atomic<ClassIndex>& slot) {
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    ClassIndex i = slot.load(std::memory_order_relaxed);
    if (i == kNoClass) {
        i = classCount.fetch_add(1, std::memory_order_relaxed);
        slot.store(i, std::memory_order_release);
    }
    return i;
}

void GrowKinship(ClassIndex asked) {
    ClassIndex n = classCount.load(std::memory_order_relaxed);
    if (kinship.size() <= asked) kinship.resize(asked + 1);
    if (kinship[asked].size() < n) kinship[asked].resize(n, kKinUnknown);
}

bool LearnKinship(ClassIndex asked, ClassIndex concrete, const Component* c, KinTest test) {
    bool yes = test(c);
    if (concrete == kNoClass) return yes;
    GrowKinship(asked);
    kinship[asked][concrete] = yes ? kKinYes : kKinNo;
    return yes;
}

const std::vector<ClassIndex>& ClassesOf(ClassIndex asked, KinTest test) { return ComponentRegistry::ClassesOf(asked, test); }
const std::vector<Component*>& ComponentsOfClass(ClassIndex k) { return ComponentRegistry::Of(k); }

void SortByCreation(std::vector<Component*>& list) {
    std::sort(list.begin(), list.end(), [](Component* a, Component* b) { return a->InstanceId() < b->InstanceId(); });
}

} // namespace detail

namespace {

using detail::ClassIndex;

struct ClassEntry {
    std::vector<Component*> live;  // creation order; null where destroyed this frame
    size_t askedChecked = 0;       // how many of the asked classes were checked against this one
    bool hasGaps = false;
};

struct Asked {
    bool known = false;
    detail::KinTest test = nullptr;
    std::vector<ClassIndex> classes;
};

struct RegistryState {
    std::vector<ClassEntry> classes;  // by class index
    std::vector<Asked> asked;         // by class index
    std::vector<ClassIndex> askedOrder;
    std::vector<ClassIndex> withGaps;
    const std::vector<Component*> none{};
};

RegistryState& R() {
    static RegistryState r;
    return r;
}

Component* LiveSample(const ClassEntry& e) {
    for (Component* c : e.live)
        if (c && c->IsAlive()) return c;
    return nullptr;
}

// Checks the asked classes the entry has not met yet against its class, on the sample.
void CatchUp(ClassIndex k, ClassEntry& e, Component* sample) {
    auto& r = R();
    for (; e.askedChecked < r.askedOrder.size(); ++e.askedChecked) {
        Asked& a = r.asked[r.askedOrder[e.askedChecked]];
        if (detail::IsOfClass(r.askedOrder[e.askedChecked], k, sample, a.test)) a.classes.push_back(k);
    }
}

} // namespace

void ComponentRegistry::Add(Component* c) {
    auto& r = R();
    ClassIndex k = c->classIndex_;
    if (r.classes.size() <= k) r.classes.resize(k + 1);
    ClassEntry& e = r.classes[k];
    c->classSlot_ = static_cast<uint32_t>(e.live.size());
    e.live.push_back(c);
    if (e.askedChecked < r.askedOrder.size()) CatchUp(k, e, c);
}

void ComponentRegistry::Remove(Component* c) {
    auto& r = R();
    ClassIndex k = c->classIndex_;
    if (k >= r.classes.size()) return;
    ClassEntry& e = r.classes[k];
    if (c->classSlot_ >= e.live.size() || e.live[c->classSlot_] != c) return;
    e.live[c->classSlot_] = nullptr;
    if (!e.hasGaps) {
        e.hasGaps = true;
        r.withGaps.push_back(k);
    }
}

void ComponentRegistry::Compact() {
    auto& r = R();
    for (ClassIndex k : r.withGaps) {
        ClassEntry& e = r.classes[k];
        e.live.erase(std::remove(e.live.begin(), e.live.end(), nullptr), e.live.end());
        for (size_t i = 0; i < e.live.size(); ++i) e.live[i]->classSlot_ = static_cast<uint32_t>(i);
        e.hasGaps = false;
    }
    r.withGaps.clear();
}

void ComponentRegistry::Clear() {
    auto& r = R();
    for (ClassEntry& e : r.classes) {
        e.live.clear();
        e.hasGaps = false;
    }
    r.withGaps.clear();
}

const std::vector<ClassIndex>& ComponentRegistry::ClassesOf(ClassIndex asked, detail::KinTest test) {
    auto& r = R();
    if (r.asked.size() <= asked) r.asked.resize(asked + 1);
    if (!r.asked[asked].known) {
        r.asked[asked].known = true;
        r.asked[asked].test = test;
        r.askedOrder.push_back(asked);
        // Classes without a live component now are checked when their next one comes.
        for (ClassIndex k = 0; k < r.classes.size(); ++k)
            if (Component* sample = LiveSample(r.classes[k])) CatchUp(k, r.classes[k], sample);
    }
    return r.asked[asked].classes;
}

const std::vector<Component*>& ComponentRegistry::Of(ClassIndex k) {
    auto& r = R();
    return k < r.classes.size() ? r.classes[k].live : r.none;
}

} // namespace engine
