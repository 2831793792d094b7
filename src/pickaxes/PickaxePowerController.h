#pragma once
// The pickaxe power meter: a class-level state machine driven by a one-second timer in real
// seconds and by the breaks of blocks the player touched. Counted breaks fill a charge through two
// levels; a full charge runs the power for its duration, then a cooldown of minutes follows. It
// decides only the state and its timing: what a power does belongs to the subscribers of its
// events. Only the remaining cooldown is saved.
#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "pickaxes/PickaxePowerState.h"

class PickaxePowerController : public PickaxePowerStates {
public:
    static inline const std::string timerName = "PickaxePowerController";
    static constexpr float BlockThreshold = 0.04f;        // charge per counted break
    static constexpr float DecayPercentPerSecond = 0.01f;  // charge lost per tick without a break

    // True exactly in Active (SetState keeps it with the state).
    static inline bool IsActive = false;
    static PowerState CurrentPowerState() { return currentPowerState_; }

    static inline float PercentCompleteThreshold = 0.0f;  // the charge, 0 to 1
    static inline float CurrentCooldown = 0.0f;           // seconds left; saved
    static inline float BaseDuration = 0.0f;              // the equipped model's power; 0 without one
    static inline float TotalDuration = 0.0f;
    static inline float CurrentDuration = 0.0f;  // seconds of the running power left
    static inline bool InstantBlockBreakEnabled = false;
    static inline int32_t CurrentBlocksBrokenCount = 0;
    static inline int32_t UpdatedBlocksBrokenCount = 0;  // breaks already turned into charge
    static inline bool FTEDurationOverride = false;      // the fire tutorial's short power
    static inline float DurationOverride = 10.0f;
    static inline int32_t BaseCoolDown = 600;
    static inline bool signalResetProgression = false;
    static inline bool ProgressDisabledOverride = false;  // freezes the charge (chest opening)

    // Raised by every accepted SetState with the new state, also when it did not change.
    static inline engine::Event<PowerState> PickaxePowerEvent;
    // Raised when the meter climbs a level, before the new state is stored.
    static inline engine::Event<PowerStateTransition> PickaxePowerTransitionEvent;
    // A counted break raised the charge (before the state is re-evaluated).
    static inline engine::Event<> PickaxePowerBlockUpdateEvent;
    // Asks the equipped model's power object to send its base duration again.
    static inline engine::Event<> PickaxePowerDurationChangeEvent;

    // Starts the one-second timer and listens to the breaks of touched blocks, once.
    static void Init();
    static void StopTimer();
    // Dropped while a pickaxe model is being switched or spun; otherwise stores the state with its
    // entry actions and raises PickaxePowerEvent.
    static void SetState(PowerState powerState);
    // A positive cooldown moves every state but Active to Cooldown at the next tick. A value that
    // is not a finite number would hold the meter in Cooldown for good: it is read as 0.
    static void SetCoolDown(float coolDownSeconds);
    // Takes the whole seconds since lastResume off the cooldown (a running power is not shortened).
    static void UpdateCooldownFromResume(engine::DateTime lastResume);
    // The charge starts over, a running power ends and the meter is ready unless it cools down.
    static void ResetProgressionAndPower();
    static void ResetCoolDown();
    static void SetInstantBlockBreakSetting(bool enableBlockBreak);
    static void SetBaseDuration(int32_t durationSeconds);
    // Only while the power runs: lengthens it and restarts the HUD bar's drain.
    static void BoostActiveDuration(float seconds);
    // The cooldown that follows a power: 600 s less the cooldown stat, never under 300 s.
    static float GetBaseCoolDown();

    static void SignalPickaxePowerEvent(PowerState state);
    static void SignalPickaxePowerTransitionEvent(PowerStateTransition transition);

    // The one-second tick (the timer's callback).
    static void CheckStateEvent();

    static void ResetForTests();

private:
    static void RecordBlockBreak();
    static void UpdateProgressEvent();
    static void CalculateProgress();
    static void ValidateCoolDownState();
    static void UpdateDurationEvent();
    static void UpdateEndEvent();
    static void UpdateCoolDownEvent();
    static void CleanUp();
    static void StoreState(PowerState state);

    static inline PowerState currentPowerState_ = PowerState::Ready;
};
