#pragma once
// The scene's master light: default intensities and fades of the main light. Until the lighting
// effects exist it keeps the calls' effect on the light's intensity only.
#include "engine/Components.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class MasterLightScript : public engine::Component {
public:
    static engine::SingleInstance<MasterLightScript> Instance;
    static bool hasLoadSceneShadows;
    static bool loadSceneShadows;

    engine::Handle<engine::Light> shadowLight;
    engine::Handle<engine::Light> nonShadowLight;
    float shadowLightDefault = 1.0f;
    float nonShadowLightDefault = 1.0f;
    // The light whose intensity the fades drive (the scene's main light).
    engine::Handle<engine::Light> mainLight;

    void ResetLightIntensity();
    void FadeLightIntensity(float startPercent, float endPercent, bool shouldReset);
    // The shadow-casting light as the main light and the other off when isOn, the reverse
    // otherwise; a low-end graphics device always keeps the shadow light. No scene holds the
    // master light yet, so the settings' switch only reaches it once one does.
    void SetShadows(bool isOn);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Fade(float from, float to, bool shouldReset);
    uint64_t fade_ = 0;
};
