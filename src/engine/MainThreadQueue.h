#pragma once
// Actions enqueued from any thread run on the main thread, in order, when the frame loop drains
// the queue at the start of a frame. An action enqueued while the queue drains runs next frame.
#include <functional>
#include <string>

namespace engine {

class MainThreadQueue {
public:
    // False when the queue no longer takes actions (after shutdown); the action is not kept.
    static bool Enqueue(std::function<void()> action);
    static void Drain();
    static size_t Pending();
    // Stops taking actions (program shutdown) or takes them again.
    static void SetAccepting(bool accepting);
    static void ResetForTests();
};

// Worker threads that the engine tracks: each action runs on a new thread; finished threads are
// joined at the next frame and all of them at shutdown (with the OrderedWorker's jobs). An action hands its result back itself
// (MainThreadQueue::Enqueue); when it throws instead, `onFailure` gets the error on the main
// thread, so whoever waits for the result hears of the failure rather than waiting for ever.
class WorkerThreads {
public:
    static void Run(std::function<void()> action, std::function<void(const std::string& error)> onFailure = {});
    static void ReapFinished();
    // Every thread started by Run, and every job of the OrderedWorker with its result handed over.
    static void JoinAll();
    // Every thread started by Run only (what a frame on the manual clock waits for).
    static void JoinThreads();
    static size_t Count();
};

} // namespace engine
