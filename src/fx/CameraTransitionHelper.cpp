/*
 * Switches cameras by enabling and disabling them, looking the main one up by role when it is
 * unset. Wipes and delays run as coroutines, so those calls return before the switch is complete.
 */
#include "fx/CameraTransitionHelper.h"

#include "engine/Camera.h"
#include "fx/CameraController.h"
#include "fx/FadeGUI.h"

void CameraTransitionHelper::Start() { FillMainCamera(); }

void CameraTransitionHelper::GetMainCamera() { MainCamera = CameraController::GetCameraOfType(CameraController::CameraType::Main); }

void CameraTransitionHelper::FillMainCamera() {
    // A camera already set is kept; the registry is asked only when there is none, and again on
    // the next call if it had none.
    if (!MainCamera) GetMainCamera();
}

void CameraTransitionHelper::TransitionToNewCamera() {
    FillMainCamera();
    StartCoroutine(Wipe(MainCamera, SceneCameraToTransitionTo));
}

void CameraTransitionHelper::TransitionToMainCamera() {
    FillMainCamera();
    if (engine::Camera* main = MainCamera.get()) main->set_enabled(true);
}

void CameraTransitionHelper::TransitionToMainCameraWithWipe() {
    TransitionToMainCamera();
    StartCoroutine(Wipe(SceneCameraToTransitionTo, MainCamera));
}

void CameraTransitionHelper::TransitionToMainCameraWithDelay(float secondsToWait) {
    StartCoroutine(AfterDelay(secondsToWait, false));
}

void CameraTransitionHelper::TransitionToMainCameraWithDelayAndWipe(float secondsToWait) {
    StartCoroutine(AfterDelay(secondsToWait, true));
}

engine::Routine CameraTransitionHelper::AfterDelay(float seconds, bool wipe) {
    co_await engine::WaitForSeconds{seconds};
    if (wipe) TransitionToMainCameraWithWipe();
    else TransitionToMainCamera();
}

// The old view shows until the curtain covers it; then only the new camera draws.
engine::Routine CameraTransitionHelper::Wipe(engine::Handle<engine::Camera> from, engine::Handle<engine::Camera> to) {
    FadeGUI::FadeIn(kWipeSeconds);
    co_await engine::WaitForSeconds{kWipeSeconds};
    if (engine::Camera* c = to.get()) c->set_enabled(true);
    // Skipped when both are the same camera, which would otherwise end up disabled. The handles
    // are asked after the wait, so a camera destroyed meanwhile is passed over.
    if (engine::Camera* c = from.get(); c && c != to.get()) c->set_enabled(false);
    FadeGUI::FadeOut(kWipeSeconds);
}
