/*
 * Turns moments of the fight into scene events, after checking boss health, win record or pickaxe,
 * and leaves the response to their listeners; only the time scale and intro music are driven
 * directly.
 */
#include "bosses/ChronosBossScript.h"

#include "core/AudioManager.h"
#include "core/TimeScaleController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/RecordsController.h"

void ChronosBossScript::OnClockSlowdown() {
    TimeScaleController::SetTimeScale(1.0f, kSlowTimeScale, kSlowSeconds, kSlowTransition);
    OnSlowDownTime.Invoke();
}

void ChronosBossScript::StartBossSpinRoutine() {
    CheckForFirstTimePlaying();
    StartCoroutine(SpinAfterASecond());
}

engine::Routine ChronosBossScript::SpinAfterASecond() {
    co_await engine::WaitForSeconds{1.0f};
    // The boss may have been beaten during the wait; at zero health no spin is raised.
    if (CurrentBossHealth > 0) OnSpinAction.Invoke();
}

void ChronosBossScript::CheckForFirstTimePlaying() {
    // Counts as first time at 0 or 1 recorded wins, and stops at 2.
    if (RecordsController::GetIntRecord(Record::BossChronosWins) <= 1) OnFirstTimeSeeingBoss.Invoke();
}

void ChronosBossScript::CheckPickaxeEquipped() {
    // Being equipped is enough for Time, while AntiChronos must also have its power active.
    if (PickaxeController::ActivePickaxe == Pickaxe::Time) OnChronosPickaxeEquipped.Invoke();
    else if (PickaxeController::ActivePickaxe == Pickaxe::AntiChronos &&
             PickaxePowerController::CurrentPowerState() == PickaxePowerController::PowerState::Active)
        OnAntiChronosPickaxePower.Invoke();
}

void ChronosBossScript::CheckIntroMusic() {
    if (BossBackgroundMusic && IntroMusic) AudioManager::Play(IntroMusic, 0.0f);
}

void ChronosBossScript::OnDestroy() {
    // A slow-down may still run: the game goes on at normal speed.
    TimeScaleController::ResetTimeScale();
}
