/*
 * Carries work between threads: actions queued from anywhere run in Drain, and tracked worker
 * threads run actions of their own. The two meet when a worker fails, as its error goes back
 * through the queue to onFailure. Each side has its own mutex, and neither is held while a queued
 * action runs or a thread is joined, so actions may call back into both.
 */
#include "engine/MainThreadQueue.h"

#include <atomic>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "engine/OrderedWorker.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    bool accepting = true;
};
QueueState& Q() {
    static QueueState q;
    return q;
}

// The flag is shared with the running thread, which sets it as its last step; the list entry is
// what gets joined.
struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
};
struct WorkerState {
    std::mutex mutex;
    std::list<Worker> workers;
};
WorkerState& WS() {
    static WorkerState w;
    return w;
}

} // namespace

bool MainThreadQueue::Enqueue(std::function<void()> action) {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    // An empty function is refused as well, so Drain has only callable actions.
    if (!q.accepting || !action) return false;
    q.actions.push_back(std::move(action));
    return true;
}

void MainThreadQueue::Drain() {
    {
        // Most frames find nothing, and an empty deque still allocates.
        std::lock_guard lock(Q().mutex);
        if (Q().actions.empty()) return;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        // The swap takes the whole batch and frees the lock, so an action can call Enqueue without
        // deadlock; what it adds waits for the next Drain.
        batch.swap(Q().actions);
    }
    for (auto& a : batch) {
        // Caught per action, so one that throws a std::exception does not stop those after it.
        try {
            a();
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("Main-thread action failed: ") + ex.what());
        }
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(Q().mutex);
    return Q().actions.size();
}

void MainThreadQueue::SetAccepting(bool accepting) {
    std::lock_guard lock(Q().mutex);
    Q().accepting = accepting;
}

void MainThreadQueue::ResetForTests() {
    std::lock_guard lock(Q().mutex);
    Q().actions.clear();
    Q().accepting = true;
}

void WorkerThreads::Run(std::function<void()> action, std::function<void(const std::string& error)> onFailure) {
    auto& w = WS();
    // Held until the thread is stored, so ReapFinished cannot meet an entry whose thread is not
    // set yet.
    std::lock_guard lock(w.mutex);
    Worker& worker = w.workers.emplace_back();
    auto done = worker.done;
    worker.thread = std::thread([action = std::move(action), onFailure = std::move(onFailure), done]() {
        std::optional<std::string> failure;
        try {
            action();
        } catch (const std::exception& ex) {
            failure = ex.what();
        } catch (...) {
            failure = "unknown error";
        }
        if (failure) {
            Debug::LogError("Worker thread failed: " + *failure);
            // If the queue has stopped accepting, onFailure is not called and the log line is the
            // only trace.
            if (onFailure) MainThreadQueue::Enqueue([onFailure, error = *failure] { onFailure(error); });
        }
        done->store(true);
    });
}

void WorkerThreads::ReapFinished() {
    std::list<Worker> finished;
    {
        auto& w = WS();
        std::lock_guard lock(w.mutex);
        for (auto it = w.workers.begin(); it != w.workers.end();) {
            // Taken before the splice, which moves this node into the other list.
            auto next = std::next(it);
            if (it->done->load()) finished.splice(finished.end(), w.workers, it);
            it = next;
        }
    }
    // These threads have set their flag, so each join is short.
    for (auto& f : finished) f.thread.join();
}

void WorkerThreads::JoinAll() {
    OrderedWorker::Finish();
    JoinThreads();
}

void WorkerThreads::JoinThreads() {
    // A worker may call Run while it is being joined, so the list is checked again until it is
    // empty. If A starts B, the first pass joins A and the next joins B.
    for (;;) {
        std::list<Worker> all;
        {
            auto& w = WS();
            std::lock_guard lock(w.mutex);
            if (w.workers.empty()) return;
            all.swap(w.workers);
        }
        for (auto& f : all) f.thread.join();
    }
}

// Includes threads that have finished but are not joined yet.
size_t WorkerThreads::Count() {
    std::lock_guard lock(WS().mutex);
    return WS().workers.size();
}

} // namespace engine
