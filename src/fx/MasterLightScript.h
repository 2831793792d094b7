#pragma once
// The mining scene's two main lights, one casting shadows and one not: the shadow setting picks
// the main light (a weak graphics device always uses the shadow light). Fades and resets measure
// against the intensities the lights had when the scene started, so repeated fades never drift. A
// saved shadow setting waits in loadSceneShadows until the lights start.
#include "engine/Components.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class MasterLightScript : public engine::Component {
public:
    static engine::SingleInstance<MasterLightScript> Instance;
    static bool hasLoadSceneShadows;
    static bool loadSceneShadows;

    engine::Handle<engine::Light> ShadowLightObject;
    engine::Handle<engine::Light> NonShadowLightObject;
    // The lights' intensities as the scene set them, read when the component starts.
    float defaultShadowIntensity = 1.0f;
    float defaultNonShadowIntensity = 1.0f;
    // The light the fades drive (also ResourceManager::MainLight); SetShadows chooses it.
    engine::Handle<engine::Light> mainLight;

    // Stops every fade and pending reset and puts both lights back at their scene intensities.
    void ResetLightIntensity();
    // Fades the main light between two shares of its scene intensity over 1 s; with shouldReset
    // both lights go back 1 s after the start.
    void FadeLightIntensity(float startPercent, float endPercent, bool shouldReset);
    void SetShadows(bool isOn);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Fade(float from, float to);
    engine::Routine ResetAfter(float seconds);
};
