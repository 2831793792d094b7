/*
 * Carries one fight from its start through its clock to a win or a loss, then hands back what it
 * borrowed. StartBoss fills in time and health and fires onBossActivate; the template's listener
 * on that event calls ShowBossTimer, which starts TimerRoutine. Neither end removes the boss
 * itself: listeners of onBossSuccess and onBossFailure schedule CleanUpBoss.
 */
#include "bosses/BossScript.h"

#include "bosses/BossControllerNew.h"
#include "bosses/BossData.h"
#include "bosses/UIBossTimer.h"
#include "core/AudioManager.h"
#include "core/CoroutineUtility.h"
#include "core/GameLogic.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void BossScript::StartBoss(std::shared_ptr<BossData> bData, float timerOverride) {
    BossDataObj = std::move(bData);
    if (timerOverride > 0) {
        // An override sets only the time left; the total stays the rush's start time, so 40 means
        // 40 seconds left of the whole run. Zero or less takes the boss's own limit for both.
        CurrentBossTimer = timerOverride;
        TotalBossTimer = BossControllerNew::BossRushStartTime;
    } else if (BossDataObj) {
        CurrentBossTimer = TotalBossTimer = BossDataObj->TimerLimit;
    }
    if (BossDataObj) TotalBossHealth = CurrentBossHealth = BossDataObj->TotalHealth;
    // Fired after health is set, because listeners may change it: Radiv's sets it to 0 here.
    onBossActivate.Invoke();
    if (BossBackgroundMusic) {
        if (AudioSource* channel = AudioManager::GetInterruptableAudioSource()) {
            // Kept so that CleanUpBoss can return the channel; with none free the fight runs
            // without this music.
            audioSourceToUse = channel;
            channel->set_clip(BossBackgroundMusic);
            channel->set_loop(true);
            channel->Play();
        }
    }
}

Routine BossScript::TimerRoutine() {
    float last = Time::time;
    for (;;) {
        const float now = Time::time;
        if (m_timerIsTicking) CurrentBossTimer -= now - last;
        // Moves on even while paused, so a pause from 10 s to 13 s doesn't take 3 seconds off at
        // the first tick after it.
        last = now;
        OnBossTimer.Invoke();
        onBossTimerTick.Invoke();
        if (CurrentBossTimer <= 0 && !Success) EndBossFailure();
        co_await NextFrame{};
    }
}

void BossScript::EndBossSuccess() {
    Win();
    onBossSuccess.Invoke();
}

void BossScript::EndBossSuccess(float delay) {
    // Won now, so the clock can no longer lose the fight while the delay runs.
    Win();
    // The cast picks the overload without a delay. It calls Win again, which winRecorded makes
    // harmless.
    AfterDelay(delay, static_cast<void (BossScript::*)()>(&BossScript::EndBossSuccess));
}

void BossScript::Win() {
    Success = true;
    RecordWinNow();
}

void BossScript::RecordWinNow() {
    if (winRecorded) return;
    winRecorded = true;
    if (BossControllerNew* controller = BossControllerNew::Instance.get()) controller->RecordWin(this);
}

void BossScript::EndBossFailure() {
    // Ends the loop that may have called this, so a clock at zero doesn't report the loss again
    // next frame.
    if (timerRoutineInstance) StopCoroutine(timerRoutineInstance);
    timerRoutineInstance = 0;
    Success = false;
    lost = true;
    onBossFailure.Invoke();
}

void BossScript::CleanUpBoss() {
    // Several delayed calls may arrive; only the first finishes the boss and returns the channel.
    if (hasCleanedUp) return;
    hasCleanedUp = true;
    if (BossControllerNew* controller = BossControllerNew::Instance.get()) controller->FinishBoss(this);
    if (AudioSource* channel = audioSourceToUse.get()) AudioManager::ReturnInterruptableAudioSource(channel);
    audioSourceToUse = {};
}

void BossScript::CleanUpBossWithDelay(float delay) { AfterDelay(delay, &BossScript::CleanUpBoss); }

void BossScript::AfterDelay(float delay, void (BossScript::*call)()) {
    Handle<BossScript> self(this);
    AfterDelay(delay, [self, call] {
        if (BossScript* boss = self.get()) (boss->*call)();
    });
}

void BossScript::AfterDelay(float delay, std::function<void()> run) {
    if (GameLogic* host = GameLogic::Instance()) host->StartCoroutineWithDelay(run, delay);
    else StartCoroutine(CoroutineUtility::SimpleTimer(delay, run));
}

void BossScript::_DebugTakeDamage() { OnBossHealthDamage.Invoke(); }

void BossScript::OnPlayerTakeDamage() {
    onPlayerHurt.Invoke();
    OnBossTimerDamage.Invoke();
}

void BossScript::ShowBossTimer() {
    // A second call would start a second clock and drain the time twice as fast.
    if (m_timerInstance || !timerPrefab) return;
    UIBossTimer* widget = nullptr;
    if (BossControllerNew::isBossRush) {
        widget = BossControllerNew::bossRushTimer.get();
    } else {
        GameObject* copy = nullptr;
        widget = UIBossTimer::CreateUnder(*timerPrefab, UIParent.get(), &copy);
        timerInstance = copy;
    }
    // Starts even when no widget was found, so time can still run out.
    timerRoutineInstance = StartCoroutine(TimerRoutine());
    m_timerInstance = widget;
    if (widget) {
        BossControllerNew* controller = BossControllerNew::Instance.get();
        widget->InitializeWithBoss(controller ? controller->CurrentBossSpawned.get() : this);
        widget->Show();
    }
}

void BossScript::FadeBossTimer(float fadeTime) {
    if (UIBossTimer* widget = m_timerInstance.get()) widget->Hide(fadeTime);
}
