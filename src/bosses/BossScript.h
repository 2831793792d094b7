#pragma once
// The base of every boss behaviour: one fight's data, health and clock, the boss's HUD widget,
// and its end: a win is handed to BossControllerNew::RecordWin the moment it is decided, the end
// to BossControllerNew::FinishBoss by CleanUpBoss once its look has played. The spawn routine
// calls StartBoss one frame after the boss object is made; ShowBossTimer starts the clock. The
// object template wires the editor-set events below to its looks and end calls. Delayed calls run
// on the root object and hold the boss by handle, so a boss that is gone is never called.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"

class BossData;
class UIBossTimer;
namespace engine {
class AudioClip;
class AudioSource;
class Template;
}

class BossScript : public engine::Component {
public:
    std::shared_ptr<BossData> BossDataObj;
    std::shared_ptr<engine::AudioClip> BossBackgroundMusic;
    engine::Handle<engine::AudioSource> audioSourceToUse;
    engine::Handle<engine::Transform> UIParent;
    std::shared_ptr<engine::Template> timerPrefab;
    engine::Handle<engine::GameObject> timerInstance;
    int32_t TotalBossHealth = 10;
    int32_t CurrentBossHealth = 10;
    bool Success = false;
    float CurrentBossTimer = 0;
    float TotalBossTimer = 60;
    float BossFailDelay = 0;
    engine::Event<> OnBossHealthDamage;
    engine::Event<> OnBossTimer;
    engine::Event<> OnBossTimerDamage;
    engine::SceneEvent<> onBossActivate, onBossSuccess, onBossFailure, onBossHit, onPlayerHurt, onBossTimerTick;
    bool DisableBackgroundMusic = false;

    virtual void StartBoss(std::shared_ptr<BossData> bData, float timerOverride);
    virtual void EndBossSuccess();
    virtual void EndBossSuccess(float delay);
    virtual void EndBossFailure();
    virtual void CleanUpBoss();
    virtual void CleanUpBossWithDelay(float delay);
    virtual void _DebugTakeDamage();
    virtual void OnPlayerTakeDamage();
    virtual void PauseTimer() { m_timerIsTicking = false; }
    virtual void ResumeTimer() { m_timerIsTicking = true; }
    virtual void ShowBossTimer();
    virtual void FadeBossTimer(float fadeTime);

    engine::Routine TimerRoutine();
    void RaiseOnBossHealthDamageEvent() { OnBossHealthDamage.Invoke(); }
    void RaiseOnBossTimerEvent() { OnBossTimer.Invoke(); }

    bool TimerIsTicking() const { return m_timerIsTicking; }
    UIBossTimer* TimerWidget() const { return m_timerInstance.get(); }
    bool HasCleanedUp() const { return hasCleanedUp; }
    // The fight ended lost (EndBossFailure ran): nothing that follows can win it.
    bool IsLost() const { return lost; }
    // The fight is won and what it pays is recorded (BossControllerNew::RecordWin), whatever
    // comes after: its end's look, a late failure.
    bool WinRecorded() const { return winRecorded; }
    // The fight is won now and its end comes later (a death of its own before EndBossSuccess):
    // what it pays is recorded at once, so a kill meanwhile loses none of it. Once per fight;
    // EndBossSuccess does it too.
    void RecordWinNow();

protected:
    bool WantsUpdate() const override { return false; }
    // Runs the virtual call after `delay` scaled seconds on the root object, unless this boss is gone by then.
    void AfterDelay(float delay, void (BossScript::*call)());
    // Runs `run` after `delay` scaled seconds; `run` itself checks that what it reaches is still there.
    void AfterDelay(float delay, std::function<void()> run);

    bool m_timerIsTicking = true;
    engine::Handle<UIBossTimer> m_timerInstance;
    uint64_t timerRoutineInstance = 0;
    bool hasCleanedUp = false;
    bool lost = false;

private:
    // Success, and the win recorded.
    void Win();
    bool winRecorded = false;
};
