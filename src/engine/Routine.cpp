#include "engine/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct RoutineEntry {
    uint64_t id;
    Routine::Handle handle;
    Component* host;
    LivenessToken hostAlive;
    bool stopped = false;
    bool running = false;  // inside resume: must not be destroyed now
};

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    // Finished entries kept for the next starts: a break starts a dozen routines at once.
    std::vector<std::unique_ptr<RoutineEntry>> spare;
    // Entries per host, so that stopping the routines of a host that has none (most components
    // of a destroyed subtree) looks at no entry.
    std::unordered_map<const Component*, size_t> perHost;
    uint64_t nextId = 1;
    int phase = 0;
    RoutineEntry* current = nullptr;
};

SchedulerState& TheRoutine() {
    static SchedulerState s;
    return s;
}

RoutineEntry* Find(uint64_t id) {
    for (auto& e : TheRoutine().entries)
        if (e->id == id) return e.get();
    return nullptr;
}

bool Finished(const RoutineEntry& e) { return e.stopped || !e.handle || e.handle.done(); }

void Resume(RoutineEntry& e) {
    auto& s = TheRoutine();
    RoutineEntry* prev = s.current;
    s.current = &e;
    e.running = true;
    e.handle.promise().wait = WaitState{};
    e.handle.resume();
    e.running = false;
    s.current = prev;
    if (!e.handle.done()) return;
    // A routine that awaited this one continues in the same frame, as soon as it has finished.
    uint64_t id = e.id;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        RoutineEntry& waiter = *s.entries[i];
        if (Finished(waiter) || waiter.running || !IsLive(waiter.hostAlive)) continue;
        const WaitState& w = waiter.handle.promise().wait;
        if (w.kind == WaitKind::Routine && w.routine == id) Resume(waiter);
    }
}

// One pass over the list: erasing the finished routines one at a time moved the rest each time,
// which made a pass over many routines quadratic.
bool Keeps(const RoutineEntry& e) { return e.running || !(Finished(e) || !IsLive(e.hostAlive)); }

void Compact() {
    auto& s = TheRoutine();
    auto& entries = s.entries;
    // Most passes finish nothing: the list is only read until the first entry to let go.
    size_t kept = 0;
    while (kept < entries.size() && Keeps(*entries[kept])) ++kept;
    if (kept == entries.size()) return;
    for (size_t i = kept; i < entries.size(); ++i) {
        RoutineEntry& e = *entries[i];
        if (Keeps(e)) {
            std::swap(entries[kept], entries[i]);
            ++kept;
            continue;
        }
        if (e.handle) e.handle.destroy();
        e.handle = {};
        // A live host keeps its place at none: pooled effects start a routine at every use.
        if (auto h = s.perHost.find(e.host); h != s.perHost.end() && --h->second == 0 && !IsLive(e.hostAlive))
            s.perHost.erase(h);
        e.hostAlive.reset();
    }
    // Past the kept ones lie the finished entries; a few dozen wait for the next starts.
    constexpr size_t kSpare = 64;
    for (size_t i = kept; i < entries.size() && s.spare.size() < kSpare; ++i) s.spare.push_back(std::move(entries[i]));
    entries.resize(kept);
}

bool Ready(const RoutineEntry& e, bool endOfFrame) {
    const WaitState& w = e.handle.promise().wait;
    auto& s = TheRoutine();
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame && w.phase < s.phase;
    switch (w.kind) {
        case WaitKind::None: return false;  // not yet suspended on anything (running)
        case WaitKind::NextFrame: return w.frame < Time::frameCount;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::ScaledSeconds: return w.phase < s.phase && Time::timeAsDouble >= w.until;
        case WaitKind::RealSeconds: return w.phase < s.phase && Time::realtimeSinceStartupAsDouble() >= w.until;
        case WaitKind::Until: return w.phase < s.phase && (!w.predicate || w.predicate());
        case WaitKind::Routine: {
            const RoutineEntry* child = Find(w.routine);
            return w.phase < s.phase && (!child || Finished(*child));
        }
    }
    return false;
}

void Pass(bool endOfFrame) {
    auto& s = TheRoutine();
    ++s.phase;
    size_t n = s.entries.size();
    for (size_t i = 0; i < n && i < s.entries.size(); ++i) {
        RoutineEntry& e = *s.entries[i];
        if (Finished(e) || e.running || !IsLive(e.hostAlive)) continue;
        if (Ready(e, endOfFrame)) Resume(e);
    }
    Compact();
}

Routine::promise_type::Awaiter Suspend(WaitState w) {
    auto& s = TheRoutine();
    if (!s.current) return {};
    w.frame = Time::frameCount;
    w.phase = s.phase;
    s.current->handle.promise().wait = std::move(w);
    return {};
}

} // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Routine failed: ") + ex.what());
    } catch (...) {
        Debug::LogError("Routine failed with an unknown error");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return Suspend({WaitKind::ScaledSeconds, Time::timeAsDouble + w.seconds, 0, 0, 0, {}});
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Suspend({WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + w.seconds, 0, 0, 0, {}});
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    return Suspend({WaitKind::NextFrame, 0, 0, 0, 0, {}});
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Suspend({WaitKind::EndOfFrame, 0, 0, 0, 0, {}});
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const WaitUntil& w) {
    return Suspend({WaitKind::Until, 0, 0, 0, 0, w.predicate});
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineRef r) {
    return Suspend({WaitKind::Routine, 0, 0, 0, r.id, {}});
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child) {
    uint64_t id = RoutineScheduler::Start(host, std::move(child));
    return Suspend({WaitKind::Routine, 0, 0, 0, id, {}});
}

uint64_t RoutineScheduler::Start(Component* host, Routine routine) {
    // A host on its way out (inside its OnDisable or OnDestroy) starts nothing: the routine could
    // never be resumed, and its frame would outlive everything that owns it.
    if (!routine || !host || !host->IsAlive() || host->IsBeingDestroyed() || !host->gameObject()->activeInHierarchy()) {
        if (host && routine) Debug::LogWarning("Coroutine couldn't be started because the object is inactive: " + host->name());
        return 0;
    }
    auto& s = TheRoutine();
    std::unique_ptr<RoutineEntry> e;
    if (!s.spare.empty()) {
        e = std::move(s.spare.back());
        s.spare.pop_back();
        e->stopped = e->running = false;
    } else {
        e = std::make_unique<RoutineEntry>();
    }
    e->id = s.nextId++;
    e->handle = routine.Release();
    e->handle.promise().host = host;
    e->host = host;
    e->hostAlive = host->AliveToken();
    RoutineEntry* raw = e.get();
    s.entries.push_back(std::move(e));
    ++s.perHost[host];
    uint64_t id = raw->id;
    Resume(*raw);
    return id;
}

void RoutineScheduler::Stop(uint64_t id) {
    if (RoutineEntry* e = Find(id)) e->stopped = true;
}

void RoutineScheduler::StopHost(Component* host) {
    auto& s = TheRoutine();
    auto h = s.perHost.find(host);
    if (h == s.perHost.end()) return;
    if (h->second == 0) {
        // Asked on the way out, too: a host that goes gives its place up here.
        if (host->IsBeingDestroyed()) s.perHost.erase(h);
        return;
    }
    for (auto& e : s.entries)
        if (e->host == host) e->stopped = true;
}

bool RoutineScheduler::IsRunning(uint64_t id) {
    const RoutineEntry* e = Find(id);
    return e && !Finished(*e) && IsLive(e->hostAlive);
}

size_t RoutineScheduler::RunningCount() {
    size_t n = 0;
    for (auto& e : TheRoutine().entries)
        if (!Finished(*e) && IsLive(e->hostAlive)) ++n;
    return n;
}

void RoutineScheduler::RunFramePass() { Pass(false); }
void RoutineScheduler::RunEndOfFramePass() { Pass(true); }

void RoutineScheduler::Reset() {
    auto& s = TheRoutine();
    for (auto& e : s.entries) e->stopped = true;
    Compact();
    s.entries.clear();
    s.spare.clear();
    s.perHost.clear();
    s.phase = 0;
}

uint64_t Component::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Component::StopCoroutine(uint64_t routineId) { RoutineScheduler::Stop(routineId); }
void Component::StopAllCoroutines() { RoutineScheduler::StopHost(this); }

} // namespace engine
