/*
 * Passes its set values to a camera shaker as one shake, from a delayed coroutine at the start or
 * directly from StartShake.
 */
#include "fx/CameraShakeHelper.h"

#include "pickaxes/PickaxePowerController.h"

using namespace engine;

void CameraShakeHelper::Start() {
    if (!CameraShakerReference) CameraShakerReference = CameraShaker::Instance();
    if (ShouldStartImmediately) StartCoroutine(ShakeAfterDelay());
}

Routine CameraShakeHelper::ShakeAfterDelay() {
    co_await WaitForSeconds{DelaySeconds};
    Fire();
}

void CameraShakeHelper::StartShake() {
    if (ShouldUsePickaxePowerDuration) {
        // The set fade times are overwritten, so shakes fired later no longer use them.
        FadeInTime = PickaxePowerController::CurrentDuration;
        FadeOutTime = PickaxePowerController::CurrentDuration;
    }
    Fire();
}

void CameraShakeHelper::Fire() {
    // The shared shaker is asked again at each shake while no reference is held; with none,
    // nothing happens.
    CameraShaker* shaker = CameraShakerReference ? CameraShakerReference.get() : CameraShaker::Instance();
    if (shaker) shaker->ShakeOnce(Magnitude, Roughness, FadeInTime, FadeOutTime, PositionInfluence, RotationInfluence);
}
