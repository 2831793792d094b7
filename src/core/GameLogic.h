#pragma once
// The root object of the game. It lives in "LoadingScene" and for the rest of the run: it brings
// the single instances of the other subsystems up in order, starts the save system and the load,
// installs the game-wide named timers, hands over to the backend login and from there to the main
// scene; then it adds the passive income every frame, lets the idle damage hit the block, saves on
// a timer, at pause and at quit, and pays the time away on resume. It also hosts the delayed
// actions of other subsystems (StartCoroutineWithDelay).
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class GameLogic : public engine::Component {
public:
    static constexpr float SAVEINTERVAL = 31.0f;
    static constexpr float ACHIEVEMENTINTERVAL = 60.0f;
    static constexpr float ACHIEVEMENTBLOCKPICKINTERVAL = 30.0f;
    static constexpr float PASSIVE_HIT_INTERVAL_S = 0.25f;
    static constexpr float PLAYFAB_CHECKS_DELAY = 3.0f;
    static constexpr float PLAYFAB_PERIODIC_SAVE_INTERVAL = 300.0f;
    static constexpr int kTweenCapacity = 3000;

    static GameLogic* Instance() { return _instance.get(); }

    engine::Stopwatch PPS_stopwatch;             // real time since the previous frame
    engine::DateTime lastResumeTime;             // UTC; set at start and at every pause
    bool hasAppStarted = false;                  // the main scene has started
    std::optional<engine::DateTime> lastPFAuthVersionCheck;  // UTC; throttles the start-up check

    // Runs the action once after `delay` seconds of scaled game time, never inside this call.
    uint64_t StartCoroutineWithDelay(std::function<void()> actionCall, float delay);

    void Save(bool isClosing);
    void SaveRoutine();
    void Load();
    void AchievementCheck();
    static void MultiPassScreenOrientationCheck();
    static void ScreenOrientationCheck();
    engine::Routine BiomeSwitchPopupChecks();
    void GetPlayfabCatalog();
    void PlayFabInit(bool forceLogin, bool doVersionCheck);
    void PlayFabChecks();
    void AttemptFBLogin();
    void AttemptPFLogin();

    // Timer callbacks.
    void EventCheck();
    void AchievementPickBlock();
    void PFSaveRoutine();
    void SecondsPlayedTick();
    void Idle_blockhit();

    // Save-system and scene hand-offs.
    void OnLoadComplete();
    void OnLoadedSceneSave();
    void InitLogic();
    void DelayedIdleDelayLogic();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    static void ResetForTests() { _instance.Reset(); }

private:
    // What the player earned and still waits on screen is paid before the game is left, so that
    // the save of the pause or the quit holds it: the welcome-back view, the discovery wheel's
    // prize (at a pause not while the wheel's own video plays, which pauses the game too).
    static void SettleBeforeLeaving(bool quitting);
    void OnPause();
    void OnResume();
    void OnLoginFailed();
    // The cached balance at once, the server's copy 3 s later.
    engine::Routine BalanceLoading();

    static inline engine::SingleInstance<GameLogic> _instance;
};
