/*
 * Runs the power meter as static state that two inputs drive: the timer's tick enters through
 * CheckStateEvent, a counted block break through RecordBlockBreak. Both can reach
 * UpdateProgressEvent, which turns new breaks into charge and picks the state from it. State
 * changes pass through SetState, which does the entry work, stores the state and raises the event,
 * so subscribers find the new values in place. Init has to run before ticks or breaks arrive.
 */
#include "pickaxes/PickaxePowerController.h"

#include <algorithm>
#include <cmath>

#include "core/TimerController.h"
#include "engine/Log.h"
#include "fx/cameraAnimation.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "pickaxes/PickaxePowerGUI.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "state/StatController.h"
#include "tutorials/TutorialController.h"
#include "ui/UIPickCount.h"

using PS = PickaxePowerController::PowerState;
using PST = PickaxePowerController::PowerStateTransition;

void PickaxePowerController::Init() {
    TimerController::AddStartTimer(timerName, 0.0f, 1.0f, true, engine::Action(&CheckStateEvent));
    // Reset as a pair: CalculateProgress takes a difference between them as a break not yet turned
    // into charge.
    CurrentBlocksBrokenCount = 0;
    UpdatedBlocksBrokenCount = 0;
    if (BlockLevelManager* manager = BlockLevelManager::Instance.get()) {
        // Removing first keeps a second Init from subscribing twice, which would count each break
        // double.
        manager->BlockInteractiveChange.Remove(engine::Action(&RecordBlockBreak));
        manager->BlockInteractiveChange.Add(engine::Action(&RecordBlockBreak));
    }
}

void PickaxePowerController::StopTimer() { TimerController::Stop(timerName); }

// Writes the state and IsActive together so the two agree; it raises no event.
void PickaxePowerController::StoreState(PowerState state) {
    currentPowerState_ = state;
    IsActive = state == PS::Active;
}

void PickaxePowerController::SetState(PowerState powerState) {
    if (PickaxeGO_Controller::isSwitchingPickaxe) return;
    // Must run before StoreState, since it compares the new state with the old one. Only a climb
    // of one step signals, the general LevelUp first and then its own level; falling from LevelTwo
    // to LevelOne by decay signals nothing.
    if (powerState == PS::LevelOne && currentPowerState_ == PS::Ready) {
        SignalPickaxePowerTransitionEvent(PST::LevelUp);
        SignalPickaxePowerTransitionEvent(PST::LevelUpOne);
    } else if (powerState == PS::LevelTwo && currentPowerState_ == PS::LevelOne) {
        SignalPickaxePowerTransitionEvent(PST::LevelUp);
        SignalPickaxePowerTransitionEvent(PST::LevelUpTwo);
    }
    switch (powerState) {
    case PS::Active:
        // The stat lengthens only a power that has a base duration. A base of 0 stays 0, and the
        // next tick then ends the power.
        TotalDuration = BaseDuration > 0.0f ? BaseDuration + StatController::CalculatedStats[Stat::PickPowerDuration]
                                            : BaseDuration;
        // Set before the event is raised, because the HUD reads CurrentDuration in its handler to
        // time the bar's drain.
        CurrentDuration = FTEDurationOverride ? DurationOverride : TotalDuration;
        StoreState(PS::Active);
        SignalPickaxePowerEvent(PS::Active);
        // The cooldown that follows is fixed now, so a quit during the power still owes it.
        CurrentCooldown = GetBaseCoolDown();
        if (InstantBlockBreakEnabled) UIPickCount::PPSMulitplierEnabled = true;
        RecordsController::IncrementRecord(Record::PickaxePowerUses);
        // Active has already been stored and signalled above; falling through to the common end
        // would raise its event twice.
        return;
    case PS::End: CleanUp(); break;
    case PS::CooldownComplete: CurrentCooldown = 0.0f; break;
    default: break;
    }
    StoreState(powerState);
    SignalPickaxePowerEvent(powerState);
}

void PickaxePowerController::SetCoolDown(float coolDownSeconds) {
    if (!std::isfinite(coolDownSeconds)) {
        engine::Debug::LogWarning("PickaxePowerController: a cooldown that is not a number of seconds is read as 0");
        coolDownSeconds = 0.0f;
    }
    CurrentCooldown = coolDownSeconds;
    // Changes the state at once instead of at the next tick. Zero or less is only stored, and a
    // meter already in Cooldown then completes at its next tick.
    if (CurrentCooldown > 0.0f && currentPowerState_ != PS::Active) SetState(PS::Cooldown);
}

void PickaxePowerController::UpdateCooldownFromResume(engine::DateTime lastResume) {
    const engine::DateTime now = engine::DateTime::UtcNow();
    // A clock that stands still or was set back takes nothing off; otherwise the negative time
    // would lengthen the cooldown.
    if (!(now > lastResume)) return;
    // Parts of a second are dropped: 300 s left and 90.7 s away give 210 s. A longer absence gives
    // a negative value, which ends a running cooldown at the next tick.
    const double away = std::trunc((now - lastResume).TotalSeconds());
    SetCoolDown(static_cast<float>(static_cast<double>(CurrentCooldown) - away));
}

void PickaxePowerController::ResetProgressionAndPower() {
    // Stays set until UpdateProgressEvent next runs, so a reset made during a power or a cooldown
    // is still applied when charging resumes.
    signalResetProgression = true;
    PercentCompleteThreshold = 0.0f;
    if (currentPowerState_ == PS::Active)
        SetState(PS::End);
    else if (currentPowerState_ != PS::Cooldown)
        SetState(PS::Ready);
}

void PickaxePowerController::ResetCoolDown() {
    SetState(PS::Ready);
    PickaxePowerDurationChangeEvent.Invoke();
}

void PickaxePowerController::SetInstantBlockBreakSetting(bool enableBlockBreak) {
    InstantBlockBreakEnabled = enableBlockBreak;
}

void PickaxePowerController::SetBaseDuration(int32_t durationSeconds) {
    // Anything under one second counts as no power.
    BaseDuration = durationSeconds >= 1 ? static_cast<float>(durationSeconds) : 0.0f;
}

void PickaxePowerController::BoostActiveDuration(float seconds) {
    if (currentPowerState_ != PS::Active) return;
    // TotalDuration keeps its value, so the HUD shows the boosted time as a share of the original
    // length. The HUD must be told, because its drain runs on its own clock.
    CurrentDuration += seconds;
    if (PickaxePowerGUI* hud = PickaxePowerGUI::Instance.get()) hud->RefreshDurationAnimation();
}

float PickaxePowerController::GetBaseCoolDown() {
    // In doubles: a stat of any size (or not a number) must not overflow an integer.
    const double stat = StatController::CalculatedStats[Stat::PickPowerCooldown];
    const double reduced = std::floor(static_cast<double>(BaseCoolDown) - stat);
    // A stat of 45.5 gives 554.5, floored to 554; a stat of 400 gives 200, raised to the limit of
    // 300. The limit has to be the first argument: comparing with a NaN is false, so std::max then
    // returns the limit.
    return static_cast<float>(std::max(static_cast<double>(BaseCoolDown / 2), reduced));
}

void PickaxePowerController::SignalPickaxePowerEvent(PowerState state) {
    if (PickaxePowerEvent.HasSubscribers()) PickaxePowerEvent.Invoke(state);
}

void PickaxePowerController::SignalPickaxePowerTransitionEvent(PowerStateTransition transition) {
    if (PickaxePowerTransitionEvent.HasSubscribers()) PickaxePowerTransitionEvent.Invoke(transition);
}

void PickaxePowerController::CheckStateEvent() {
    // Comes before the switch because it may change the state the switch reads. After a power with
    // its cooldown already fixed, End becomes Cooldown here and loses its first second in the same
    // tick, 600 to 599.
    ValidateCoolDownState();
    switch (currentPowerState_) {
    case PS::Ready:
    case PS::LevelOne:
    case PS::LevelTwo: UpdateProgressEvent(); break;
    case PS::Active: UpdateDurationEvent(); break;
    case PS::End: UpdateEndEvent(); break;
    case PS::Cooldown: UpdateCoolDownEvent(); break;
    case PS::CooldownComplete: SetState(PS::Ready); break;
    }
}

// Brings a positive cooldown, such as a restored one, into force from the other states. Active is
// left out because the cooldown that follows the power is already stored while it runs.
void PickaxePowerController::ValidateCoolDownState() {
    if (CurrentCooldown > 0.0f && currentPowerState_ != PS::Cooldown && currentPowerState_ != PS::Active)
        SetState(PS::Cooldown);
}

void PickaxePowerController::UpdateProgressEvent() {
    // A pending reset takes this whole call: the charge is cleared and no break is turned into
    // charge until the next call.
    if (signalResetProgression) {
        PercentCompleteThreshold = 0.0f;
        SetState(PS::Ready);
        signalResetProgression = false;
        return;
    }
    CalculateProgress();
    const float charge = PercentCompleteThreshold;
    // Without decay, 9 breaks (0.36) reach LevelOne, 17 (0.68) reach LevelTwo and about 25 fill
    // the meter. The charge is cleared before Active is set, so the event's subscribers already
    // read 0.
    if (charge >= 1.0f) {
        PercentCompleteThreshold = 0.0f;
        SetState(PS::Active);
        Analytics::LogEvent(TunnelwightAnalyticsEvent::PickaxePowerEvent,
                            {{"content", std::string("Activate")},
                             {"type", std::string(engine::EnumName(PickaxeController::ActivePickaxe))}});
    } else if (charge >= 0.66f) {
        SetState(PS::LevelTwo);
    } else if (charge >= 0.33f) {
        SetState(PS::LevelOne);
    } else {
        // The state is set again on each call, so decay also lowers the level, and subscribers
        // hear the same state repeatedly.
        SetState(PS::Ready);
    }
}

void PickaxePowerController::CalculateProgress() {
    // Frozen means neither gain nor decay. Breaks still raise the count meanwhile, and the first
    // call after the freeze turns them into one step of charge.
    if (ProgressDisabledOverride) return;
    if (CurrentBlocksBrokenCount > UpdatedBlocksBrokenCount) {
        // Drawing level in one go adds a single BlockThreshold however many breaks are waiting.
        // RecordBlockBreak calls straight after counting, so normally one is.
        UpdatedBlocksBrokenCount = CurrentBlocksBrokenCount;
        PercentCompleteThreshold += BlockThreshold;
        PickaxePowerBlockUpdateEvent.Invoke();
    } else if (!TutorialController::IsTutorialEnabled(TutorialType::FTE11_fire)) {
        // One break's 0.04 is worn off by four ticks without a break. The fire tutorial suspends
        // the decay, and the charge stops at 0.
        PercentCompleteThreshold = std::max(0.0f, PercentCompleteThreshold - DecayPercentPerSecond);
    }
}

void PickaxePowerController::UpdateDurationEvent() {
    CurrentDuration -= 1.0f;
    // Parts of a second round up to a whole tick: 2.5 s runs 1.5, 0.5, -0.5 and ends on the third
    // tick.
    if (CurrentDuration <= 0.0f) SetState(PS::End);
}

// Reached when End was entered without a positive cooldown stored; otherwise ValidateCoolDownState
// has already moved the meter on.
void PickaxePowerController::UpdateEndEvent() {
    CurrentCooldown = GetBaseCoolDown();
    SetState(PS::Cooldown);
}

void PickaxePowerController::UpdateCoolDownEvent() {
    CurrentCooldown -= 1.0f;
    if (CurrentCooldown <= 0.0f) SetState(PS::CooldownComplete);
}

// Runs on entering End, before its event is raised, so subscribers see the block break bonus
// already off.
void PickaxePowerController::CleanUp() {
    UIPickCount::PPSMulitplierEnabled = false;
    if (cameraAnimation* cam = cameraAnimation::Current()) cam->EndQuake();
}

// Breaks during the power, its end or the cooldown are not counted, so they leave no charge for
// later. A counted break is evaluated at once, so a level or the power starts without waiting for
// the tick.
void PickaxePowerController::RecordBlockBreak() {
    if (currentPowerState_ != PS::Ready && currentPowerState_ != PS::LevelOne && currentPowerState_ != PS::LevelTwo)
        return;
    ++CurrentBlocksBrokenCount;
    UpdateProgressEvent();
}

void PickaxePowerController::ResetForTests() {
    // Stores the state directly, so no event is raised and a pickaxe switch cannot block the
    // reset.
    StoreState(PS::Ready);
    PercentCompleteThreshold = 0.0f;
    CurrentCooldown = 0.0f;
    BaseDuration = TotalDuration = CurrentDuration = 0.0f;
    InstantBlockBreakEnabled = false;
    CurrentBlocksBrokenCount = UpdatedBlocksBrokenCount = 0;
    FTEDurationOverride = false;
    DurationOverride = 10.0f;
    BaseCoolDown = 600;
    signalResetProgression = false;
    ProgressDisabledOverride = false;
    // Drops the subscribers too; a test has to add its own again.
    PickaxePowerEvent.Clear();
    PickaxePowerTransitionEvent.Clear();
    PickaxePowerBlockUpdateEvent.Clear();
    PickaxePowerDurationChangeEvent.Clear();
}
