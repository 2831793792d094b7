/*
 * Turns the camera's fire wobble on after a delay when the power becomes active, and off at any
 * other reported state. The id in starting_ links the two paths: it is nonzero while a delayed
 * start is pending, so the end of the power can cancel it.
 */
#include "pickaxes/PickaxePowerFireCamera.h"

#include "fx/cameraAnimation.h"
#include "engine/Delegate.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void PickaxePowerFireCamera::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerFireCamera::OnPowerState));
}

void PickaxePowerFireCamera::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerFireCamera::OnPowerState));
    SetFireShake(false);
}

void PickaxePowerFireCamera::OnPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        starting_ = StartCoroutine(StartAfterDelay());
        return;
    }
    // A wobble still waiting to start must not start after the power ended.
    if (starting_) StopCoroutine(starting_);
    starting_ = 0;
    SetFireShake(false);
}

engine::Routine PickaxePowerFireCamera::StartAfterDelay() {
    co_await engine::WaitForSeconds{delayStartSeconds};
    // Cleared before the wobble starts, so a later state does not try to stop this finished
    // routine.
    starting_ = 0;
    SetFireShake(true);
}

void PickaxePowerFireCamera::SetFireShake(bool on) {
    if (cameraAnimation* cam = cameraAnimation::Current()) cam->pickaxePowerFireShake(on);
}
