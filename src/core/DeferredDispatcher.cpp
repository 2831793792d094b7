/*
 * Holds scheduled actions in a list and passes them, oldest first, to the main-thread queue, one
 * per timer tick. The timer is started only once the dispatcher is active and the list has
 * something in it, and a tick that finds the list empty stops it. Work for a worker thread
 * bypasses the list and goes straight to the engine.
 */
#include "core/DeferredDispatcher.h"

#include "core/TimerController.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

bool DeferredDispatcher::hasSceneLoaded = false;
const std::string DeferredDispatcher::timerName = "DeferredDispatcher";
std::vector<DeferredDispatcher::Action> DeferredDispatcher::actionsToProcess;

namespace {
bool g_initialised = false;
void OnTimer() { DeferredDispatcher::CheckActionsForProcessing(); }
} // namespace

void DeferredDispatcher::EnsureInitialised() {
    if (g_initialised) return;
    g_initialised = true;
    actionsToProcess.clear();
    TimerController::AddTimer(timerName, 500.0f, true, 0.0f);
    TimerController::SubscribeToTimer(timerName, engine::Action(&OnTimer));
}

void DeferredDispatcher::Schedule(Action actionToSchedule) {
    // Must come before the push: the first initialisation empties the list and would drop the new
    // action.
    EnsureInitialised();
    actionsToProcess.push_back(std::move(actionToSchedule));
    CheckActionsForTimer();
}

void DeferredDispatcher::SetActive() {
    EnsureInitialised();
    hasSceneLoaded = true;
    CheckActionsForTimer();
}

void DeferredDispatcher::CheckActionsForTimer() {
    EnsureInitialised();
    // Actions scheduled before activation wait in the list; SetActive comes through here too and
    // starts the timer for them.
    if (hasSceneLoaded && !actionsToProcess.empty()) TimerController::StartTimer(timerName);
}

void DeferredDispatcher::CheckActionsForProcessing() {
    EnsureInitialised();
    if (actionsToProcess.empty()) {
        // Reached one tick after the last action was handed over; the next Schedule starts the
        // timer again.
        TimerController::Stop(timerName);
        return;
    }
    // A hand-over the queue refuses keeps the action at the front for the next run instead of
    // losing it.
    if (!engine::MainThreadQueue::Enqueue(actionsToProcess.front())) {
        engine::Debug::LogWarning("DeferredDispatcher: the main-thread queue refused an action; it stays queued");
        return;
    }
    actionsToProcess.erase(actionsToProcess.begin());
}

void DeferredDispatcher::ResetForTests() {
    hasSceneLoaded = false;
    actionsToProcess.clear();
    g_initialised = false;
}

void ThreadController::QueueThread(std::function<void()> actionToPerform,
                                   std::function<void(const std::string& error)> onFailure) {
    engine::WorkerThreads::Run(std::move(actionToPerform), std::move(onFailure));
}
