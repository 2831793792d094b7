#pragma once
// Actions that must run later on the main thread, released one at a time through the named timer
// "DeferredDispatcher" (every 500 real seconds) once the root object has activated the dispatcher.
#include <functional>
#include <string>
#include <vector>

class DeferredDispatcher {
public:
    using Action = std::function<void()>;

    static bool hasSceneLoaded;
    static const std::string timerName;
    static std::vector<Action> actionsToProcess;

    static void Schedule(Action actionToSchedule);
    static void SetActive();
    static void CheckActionsForTimer();
    // The timer's callback.
    static void CheckActionsForProcessing();

    static void ResetForTests();

private:
    static void EnsureInitialised();
};

// Runs an action on a new worker thread; the engine joins it at shutdown. Results go back to the
// main thread through engine::MainThreadQueue; when the action throws, `onFailure` runs there with
// the error instead.
class ThreadController {
public:
    static void QueueThread(std::function<void()> actionToPerform,
                            std::function<void(const std::string& error)> onFailure = {});
};
