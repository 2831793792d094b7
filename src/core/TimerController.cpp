#include "core/TimerController.h"

#include <algorithm>
#include <limits>

#include "engine/Time.h"

engine::SingleInstance<TimerController> TimerController::Instance;
std::unordered_map<std::string, TimerController::TimerClass> TimerController::timers;
std::vector<std::string> TimerController::timerKeys;

namespace {
// The registry visits timers in the order of their first registration; an unordered map has no
// order of its own, so the order is kept beside it. Timers are never removed and a map's elements
// stay where they are when it grows, so the step holds them by address: no name is looked up per
// frame.
std::vector<std::string> g_registrationOrder;
std::vector<TimerController::TimerClass*> g_stepOrder;

float Now() { return engine::Time::realtimeSinceStartup(); }

// The interval of a scaled timer in real seconds; infinite at time scale 0, so nothing is due.
float ScaledInterval(const TimerController::TimerClass& t) {
    if (engine::Time::timeScale == 0.0f) return std::numeric_limits<float>::infinity();
    return t.interval / engine::Time::timeScale;
}
} // namespace

void TimerController::AddTimer(const std::string& timerName, float interval, bool realSeconds, float delaySeconds) {
    if (timers.count(timerName)) return;
    TimerClass t;
    t.interval = interval;
    t.shouldUseRealSeconds = realSeconds;
    t.lastRanTime = Now();
    t.startDelay = delaySeconds;
    g_stepOrder.push_back(&timers.emplace(timerName, std::move(t)).first->second);
    g_registrationOrder.push_back(timerName);
    timerKeys = g_registrationOrder;
}

void TimerController::SubscribeToTimer(const std::string& timerName, const Action& callback) {
    if (!timers.count(timerName)) AddTimer(timerName, 1.0f, false, 0.0f);
    auto& list = timers[timerName].ListOfActions;
    engine::DropDead(list);
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
}

void TimerController::StartTimer(const std::string& timerName) {
    auto it = timers.find(timerName);
    if (it != timers.end()) it->second.isRunning = true;
}

void TimerController::AddStartTimer(const std::string& timerName, float delayInSeconds, float intervalInSeconds,
                                    bool realSeconds, const Action& callback) {
    AddTimer(timerName, intervalInSeconds, realSeconds, delayInSeconds);
    SubscribeToTimer(timerName, callback);
    StartTimer(timerName);
}

void TimerController::Stop(const std::string& timerName) {
    auto it = timers.find(timerName);
    if (it != timers.end()) it->second.isRunning = false;
}

void TimerController::UnsubscribeToTimer(const std::string& timerName, const Action& callback) {
    auto it = timers.find(timerName);
    if (it == timers.end()) return;
    auto& list = it->second.ListOfActions;
    engine::DropDead(list);
    auto found = std::find(list.begin(), list.end(), callback);
    if (found != list.end()) list.erase(found);
}

void TimerController::StopAndUnsubscribe(const std::string& timerName, const Action& callback) {
    Stop(timerName);
    UnsubscribeToTimer(timerName, callback);
}

bool TimerController::IsRunning(const std::string& timerName) {
    auto it = timers.find(timerName);
    return it != timers.end() && it->second.isRunning;
}

void TimerController::ResetForTests() {
    timers.clear();
    timerKeys.clear();
    g_registrationOrder.clear();
    g_stepOrder.clear();
    Instance.Reset();
}

void TimerController::Awake() {
    if (!Instance.ClaimFirst(this)) {
        Destroy(gameObject());
        return;
    }
}

void TimerController::OnDestroy() {
    Instance.Release(this);
}

void TimerController::Update() {
    if (Instance == this) Step();
}

void TimerController::Step() {
    // Callbacks may add timers and change callback lists: every index is checked against the
    // current length. Reading the clock takes a lock, so it is read once and again only after a
    // timer's callbacks ran (they may take time or move the manual clock); between two timers
    // the manual clock stands and the real one moves by a few nanoseconds.
    float now = Now();
    for (size_t i = 0; i < g_stepOrder.size(); ++i) {
        TimerClass& t = *g_stepOrder[i];
        if (t.startDelay > 0) {
            if (t.shouldUseRealSeconds) {
                if (now < t.startDelay + t.lastRanDelayTime) continue;
            } else if (now < t.lastRanTime + ScaledInterval(t)) {
                continue;
            }
            t.lastRanDelayTime = now;
        }
        if (!t.isRunning) continue;
        bool due = t.shouldUseRealSeconds ? now >= t.interval + t.lastRanTime : now >= t.lastRanTime + ScaledInterval(t);
        if (!due) continue;
        t.lastRanTime = now;
        // The timer itself stays unless a callback resets the registry.
        for (size_t k = 0; i < g_stepOrder.size() && g_stepOrder[i] == &t && k < t.ListOfActions.size(); ++k) {
            Action callback = t.ListOfActions[k];
            // A subscriber destroyed without unsubscribing stays listed until the next change of
            // the list; it is never called.
            if (callback.IsLive()) callback();
        }
        now = Now();
    }
}
