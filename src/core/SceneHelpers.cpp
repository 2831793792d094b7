/*
 * Small components that pass scene, animation and physics events on to the light, camera and
 * transform code. Light fades go through MasterLightScript and camera switches through
 * CameraController, while collisions become events filtered by tag or layer.
 */
#include "core/SceneHelpers.h"

#include "engine/Routine.h"
#include "engine/physics/Physics.h"
#include "fx/MasterLightScript.h"

namespace {
engine::Routine DelayedGeneric(float seconds, GenericHelper* self) {
    co_await engine::WaitForSeconds{seconds};
    self->OnGenericEvent();
}
} // namespace

void GenericHelper::OnDelayGenericEvent(float seconds) { StartCoroutine(DelayedGeneric(seconds, this)); }

engine::Handle<engine::Light> LightHelper::MainLight;

// MainLight is shared by all LightHelpers, so with several updating, the last one to run in a
// frame decides the intensity.
void LightHelper::Update() {
    if (ShouldUpdateLighting && MainLight) MainLight->intensity = PercentLightIntensity;
}

// The argument is ignored: any value leads to the master light's own reset.
void LightHelper::SetLightIntensity(float) {
    if (MasterLightScript::Instance) MasterLightScript::Instance->ResetLightIntensity();
}
void LightHelper::FadeInLightIntensity() {
    if (MasterLightScript::Instance) MasterLightScript::Instance->FadeLightIntensity(0.3f, 1.0f, false);
}
void LightHelper::FadeOutLightIntensity() {
    if (MasterLightScript::Instance) MasterLightScript::Instance->FadeLightIntensity(1.0f, 0.3f, false);
}
// Fades between this component's own fields; with their defaults, 0.3 to 1.0, it matches
// FadeInLightIntensity.
void LightHelper::FadeInLightIntensityToValue() {
    if (MasterLightScript::Instance) MasterLightScript::Instance->FadeLightIntensity(OffPercent, OnPercent, false);
}
void LightHelper::FadeOutLightIntensityToValue() {
    if (MasterLightScript::Instance) MasterLightScript::Instance->FadeLightIntensity(OnPercent, OffPercent, false);
}

// Without a transform at this point, originalScale keeps its default of one on each axis.
void TransformHelper::Start() {
    if (TransformInstance) originalScale = TransformInstance->localScale;
}
// Sets all axes alike: SetScale(2) turns (1, 3, 1) into (2, 2, 2), and ResetScale brings the
// proportions back.
void TransformHelper::SetScale(float value) {
    if (TransformInstance) TransformInstance->localScale = {value, value, value};
}
void TransformHelper::ResetScale() {
    if (TransformInstance) TransformInstance->localScale = originalScale;
}

// Remembers whether the camera was enabled, for OnDestroy to restore; a missing camera counts as
// disabled.
void CameraHelper::Start() {
    engine::Camera* cam = CameraController::GetCameraOfType(cameraTypeToUse);
    DefaultStateOfCamera = cam && cam->enabled();
}
void CameraHelper::SetStateOfCamera(bool state) { CameraController::SetCameraState(cameraTypeToUse, state); }
void CameraHelper::OnDestroy() {
    if (CameraController::GetCameraOfType(cameraTypeToUse))
        CameraController::SetCameraState(cameraTypeToUse, DefaultStateOfCamera);
}

void ColliderHelper::OnCollisionEnter(engine::GameObject* other) {
    if (other) OnCollisionWithTag.Invoke(other->tag);
}
void ColliderHelper::OnTriggerEnter(engine::GameObject* other) {
    if (other) OnTriggerWithTag.Invoke(other->tag);
}

std::string OnCollisionHelper::LayerToName(int layer) { return engine::LayerMask::LayerToName(layer); }
void OnCollisionHelper::OnCollisionEnter(engine::GameObject* other) {
    // An empty LayerNameToCollide fires nothing, even when the other object's layer has an empty
    // name too.
    if (other && !LayerNameToCollide.empty() && LayerToName(other->layer) == LayerNameToCollide)
        OnCollisionEnterEvent.Invoke();
}
// No filter here: every trigger entry raises the event, whatever entered.
void OnTriggerHelper::OnTriggerEnter(engine::GameObject*) { OnTriggerEvent.Invoke(); }
