#include "fx/MasterLightScript.h"

#include "core/PlatformController.h"
#include "engine/Time.h"

engine::SingleInstance<MasterLightScript> MasterLightScript::Instance;
bool MasterLightScript::hasLoadSceneShadows = false;
bool MasterLightScript::loadSceneShadows = false;

void MasterLightScript::Awake() { Instance.ClaimLast(this); }

void MasterLightScript::OnDestroy() {
    Instance.Release(this);
}

void MasterLightScript::ResetLightIntensity() {
    StopCoroutine(fade_);
    if (shadowLight) shadowLight->intensity = shadowLightDefault;
    if (nonShadowLight) nonShadowLight->intensity = nonShadowLightDefault;
}

void MasterLightScript::FadeLightIntensity(float startPercent, float endPercent, bool shouldReset) {
    StopCoroutine(fade_);
    float base = (mainLight && mainLight.get() == shadowLight.get()) ? shadowLightDefault : nonShadowLightDefault;
    fade_ = StartCoroutine(Fade(base * startPercent, base * endPercent, shouldReset));
}

engine::Routine MasterLightScript::Fade(float from, float to, bool shouldReset) {
    float elapsed = 0;
    while (elapsed < 1.0f) {
        if (mainLight) mainLight->intensity = from + (to - from) * elapsed;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
    }
    if (mainLight) mainLight->intensity = to;
    if (shouldReset) ResetLightIntensity();
}

void MasterLightScript::SetShadows(bool isOn) {
    const bool useShadowLight = isOn || PlatformController::IsLowEndGraphicsDevice();
    if (shadowLight) shadowLight->set_enabled(useShadowLight);
    if (nonShadowLight) nonShadowLight->set_enabled(!useShadowLight);
    mainLight = useShadowLight ? shadowLight : nonShadowLight;
}
