/*
 * SetShadows enables one of the two lights and makes it mainLight, which the fades then drive.
 * Start records both default intensities, and fades and resets compute from those instead of the
 * current values. Fades and resets run as coroutines on this component, so stopping them all
 * cancels whatever is pending.
 */
#include "fx/MasterLightScript.h"

#include "core/PlatformController.h"
#include "core/ResourceManager.h"
#include "engine/Time.h"

engine::SingleInstance<MasterLightScript> MasterLightScript::Instance;
bool MasterLightScript::hasLoadSceneShadows = false;
bool MasterLightScript::loadSceneShadows = true;

void MasterLightScript::Awake() { Instance.ClaimLast(this); }

void MasterLightScript::Start() {
    // Must be read before a fade runs, or a dimmed value would become the default.
    if (engine::Light* light = ShadowLightObject.get()) defaultShadowIntensity = light->intensity;
    if (engine::Light* light = NonShadowLightObject.get()) defaultNonShadowIntensity = light->intensity;
    if (hasLoadSceneShadows) SetShadows(loadSceneShadows);
    if (PlatformController::IsLowEndGraphicsDevice()) {
        if (engine::Light* light = NonShadowLightObject.get()) light->set_enabled(false);
        if (engine::Light* light = ShadowLightObject.get()) light->set_enabled(true);
    }
}

void MasterLightScript::OnDestroy() { Instance.Release(this); }

void MasterLightScript::ResetLightIntensity() {
    // Stopped first, so no running fade can write over the restored intensities.
    StopAllCoroutines();
    if (engine::Light* light = ShadowLightObject.get()) light->intensity = defaultShadowIntensity;
    if (engine::Light* light = NonShadowLightObject.get()) light->intensity = defaultNonShadowIntensity;
}

void MasterLightScript::FadeLightIntensity(float startPercent, float endPercent, bool shouldReset) {
    StopAllCoroutines();
    const bool shadowIsMain = mainLight && mainLight.get() == ShadowLightObject.get();
    // With a default of 0.9, shares 1 and 0.5 fade from 0.9 to 0.45, however dim the light is now.
    const float base = shadowIsMain ? defaultShadowIntensity : defaultNonShadowIntensity;
    StartCoroutine(Fade(base * startPercent, base * endPercent));
    if (shouldReset) StartCoroutine(ResetAfter(1.0f));
}

// Ends when the second is up without a last write: the reset (when asked) sets the light then.
engine::Routine MasterLightScript::Fade(float from, float to) {
    float t = 0;
    if (mainLight) mainLight->intensity = from;
    while (true) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime;
        if (t >= 1.0f) co_return;
        // mainLight is looked up each frame, so after a switch by SetShadows the rest of the fade
        // drives the newly chosen light.
        if (mainLight) mainLight->intensity = from + (to - from) * t;
    }
}

engine::Routine MasterLightScript::ResetAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // This also stops the coroutine it is called from, so it has to stay the last step.
    ResetLightIntensity();
}

void MasterLightScript::SetShadows(bool isOn) {
    const bool useShadowLight = isOn || PlatformController::IsLowEndGraphicsDevice();
    if (engine::Light* light = ShadowLightObject.get()) light->set_enabled(useShadowLight);
    if (engine::Light* light = NonShadowLightObject.get()) light->set_enabled(!useShadowLight);
    mainLight = useShadowLight ? ShadowLightObject : NonShadowLightObject;
    ResourceManager::MainLight = mainLight;
}
