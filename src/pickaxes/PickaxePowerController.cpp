#include "pickaxes/PickaxePowerController.h"

#include "core/StandInCalls.h"
#include "core/TimerController.h"

void PickaxePowerController::StopTimer() {
    TW_STAND_IN("PickaxePowerController.StopTimer");
    TimerController::Stop("PickaxePowerController");
}

void PickaxePowerController::UpdateCooldownFromResume(engine::DateTime /*lastResume*/) {
    TW_STAND_IN("PickaxePowerController.UpdateCooldownFromResume");
}

void PickaxePowerController::SetState(PowerState state) {
    state_ = state;
    IsActive = state == PowerState::Active;
}

void PickaxePowerController::ResetProgressionAndPower() {
    // The meter's charge and its progression signal come with the meter itself.
    TW_STAND_IN("PickaxePowerController.ResetProgressionAndPower");
    if (state_ == PowerState::Active) SetState(PowerState::End);
    if (state_ != PowerState::Cooldown) SetState(PowerState::Ready);
}

void PickaxePowerController::ResetForTests() {
    state_ = PowerState::Ready;
    IsActive = false;
    InstantBlockBreakEnabled = false;
    CurrentDuration = 0.0f;
}
