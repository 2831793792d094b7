#include "engine/OrderedWorker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Entry {
    OrderedWorker::Job job;
    std::function<void(const std::string&)> onFailure;
    int32_t due = 0;  // frame of the hand-over on the manual clock
    bool finished = false;
    std::function<void()> result;
};

struct OrderedWorkerState {
    std::mutex mutex;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Entry>> given;   // in order, until handed over
    std::deque<std::shared_ptr<Entry>> waiting;  // not yet started
    bool working = false;                        // a thread runs the waiting jobs
    std::atomic<size_t> pending{0};
};
// Never destroyed: the thread is detached and may still be leaving when the program ends.
OrderedWorkerState& TheOrderedWorker() {
    static OrderedWorkerState* s = new OrderedWorkerState;
    return *s;
}

std::function<void()> Perform(Entry& e) {
    std::string failure;
    try {
        return e.job();
    } catch (const std::exception& ex) {
        failure = ex.what();
    } catch (...) {
        failure = "unknown error";
    }
    Debug::LogError("Worker thread failed: " + failure);
    return [onFailure = e.onFailure, failure] {
        if (onFailure) onFailure(failure);
    };
}

void Work() {
    auto& s = TheOrderedWorker();
    std::unique_lock lock(s.mutex);
    while (!s.waiting.empty()) {
        std::shared_ptr<Entry> e = std::move(s.waiting.front());
        s.waiting.pop_front();
        lock.unlock();
        std::function<void()> result = Perform(*e);
        e->job = nullptr;  // what it was given goes now, not at the hand-over
        lock.lock();
        e->result = std::move(result);
        e->finished = true;
        s.finished.notify_all();
    }
    s.working = false;
}

// Under the lock: the front entry's result goes to the main-thread queue.
void HandOverFront(OrderedWorkerState& s) {
    std::function<void()> result = std::move(s.given.front()->result);
    s.given.pop_front();
    s.pending.fetch_sub(1, std::memory_order_relaxed);
    if (result) MainThreadQueue::Enqueue(std::move(result));
}

} // namespace

void OrderedWorker::Run(Job job, std::function<void(const std::string& error)> onFailure) {
    auto& s = TheOrderedWorker();
    auto e = std::make_shared<Entry>();
    e->job = std::move(job);
    e->onFailure = std::move(onFailure);
    e->due = Time::frameCount + kFramesOnManualClock;
    std::lock_guard lock(s.mutex);
    s.given.push_back(e);
    s.waiting.push_back(std::move(e));
    s.pending.fetch_add(1, std::memory_order_relaxed);
    if (s.working) return;
    s.working = true;
    std::thread(&Work).detach();
}

void OrderedWorker::HandOverDue(bool manualClock) {
    auto& s = TheOrderedWorker();
    if (s.pending.load(std::memory_order_relaxed) == 0) return;
    std::unique_lock lock(s.mutex);
    while (!s.given.empty()) {
        Entry& e = *s.given.front();
        if (manualClock) {
            if (e.due > Time::frameCount) break;
            s.finished.wait(lock, [&e] { return e.finished; });
        } else if (!e.finished) {
            break;
        }
        HandOverFront(s);
    }
}

void OrderedWorker::Finish() {
    auto& s = TheOrderedWorker();
    if (s.pending.load(std::memory_order_relaxed) == 0) return;
    std::unique_lock lock(s.mutex);
    while (!s.given.empty()) {
        Entry& e = *s.given.front();
        s.finished.wait(lock, [&e] { return e.finished; });
        HandOverFront(s);
    }
}

void OrderedWorker::WaitForJobs(int32_t givenBeforeFrame) {
    auto& s = TheOrderedWorker();
    if (s.pending.load(std::memory_order_relaxed) == 0) return;
    std::unique_lock lock(s.mutex);
    // Jobs run in order, so the last one given before the frame ends after all the others.
    for (auto it = s.given.rbegin(); it != s.given.rend(); ++it) {
        if ((*it)->due - kFramesOnManualClock >= givenBeforeFrame) continue;
        const std::shared_ptr<Entry> last = *it;
        s.finished.wait(lock, [&last] { return last->finished; });
        return;
    }
}

size_t OrderedWorker::Pending() { return TheOrderedWorker().pending.load(std::memory_order_relaxed); }

} // namespace engine
