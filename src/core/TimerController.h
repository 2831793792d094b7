#pragma once
// The game-wide registry of named repeating timers. The registry is class-level: it exists before
// any runner, survives scene switches, and timers are never removed. One runner object per scene
// looks at every timer once per frame and runs the callbacks of the due ones.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class TimerController : public engine::Component {
public:
    using Action = engine::Action;

    class TimerClass {
    public:
        std::vector<Action> ListOfActions;
        bool isRunning = false;
        bool shouldUseRealSeconds = false;
        float interval = 0;
        float lastRanTime = 0;  // real seconds since program start
        float startDelay = 0;
        float lastRanDelayTime = 0;
    };

    static engine::SingleInstance<TimerController> Instance;
    static std::unordered_map<std::string, TimerClass> timers;
    static std::vector<std::string> timerKeys;

    static void AddTimer(const std::string& timerName, float interval, bool realSeconds, float delaySeconds);
    static void SubscribeToTimer(const std::string& timerName, const Action& callback);
    static void StartTimer(const std::string& timerName);
    static void AddStartTimer(const std::string& timerName, float delayInSeconds, float intervalInSeconds,
                              bool realSeconds, const Action& callback);
    static void Stop(const std::string& timerName);
    static void UnsubscribeToTimer(const std::string& timerName, const Action& callback);
    static void StopAndUnsubscribe(const std::string& timerName, const Action& callback);
    static bool IsRunning(const std::string& timerName);

    // Forgets every timer and the runner; for tests.
    static void ResetForTests();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The per-frame step of the runner.
    static void Step();
};
