// The scene's two lights: the shadow setting and the weak device, fades measured against the
// intensities the scene gave, the reset, and the camera's field of view per store build.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Components.h"
#include "engine/Device.h"
#include "engine/Object.h"
#include "fx/ChangeSettingPerPlatform.h"
#include "fx/MasterLightScript.h"
#include "support/EngineTest.h"

namespace {

// Builds a small scene in code, lets the fx scripts run on the test clock, then reads back the
// light or camera state they left. Lights() keeps the two lights in the fixture's shadow and plain
// fields, so it has to run before a test reads them, and it runs the frame in which the script
// takes over the lights. The light tests go through saved settings, device name, fades and resets.
// The camera test builds its own objects and uses neither field.
class SceneLightsTest : public tw::test::EngineTest {
protected:
    // The scene's lights at their own intensities and switch states, started.
    MasterLightScript* Lights(bool shadowOn, bool plainOn) {
        // Intensities, switch states and both references are in place before the one frame at the
        // end. The script takes its default intensities from these lights, so values set later
        // would not count as the scene's own.
        engine::GameObject* root = engine::GameObject::Create("MasterLight");
        shadow = engine::GameObject::Create("ShadowLight", root->transform())->AddComponent<engine::Light>();
        shadow->intensity = 2.0f;
        shadow->set_enabled(shadowOn);
        plain = engine::GameObject::Create("Light", root->transform())->AddComponent<engine::Light>();
        plain->intensity = 0.8f;
        plain->set_enabled(plainOn);
        auto* master = root->AddComponent<MasterLightScript>();
        master->ShadowLightObject = shadow;
        master->NonShadowLightObject = plain;
        Frames(1);
        return master;
    }
    engine::Light* shadow = nullptr;
    engine::Light* plain = nullptr;
};

TEST_F(SceneLightsTest, ASavedSettingIsAppliedAtStartAndAWeakDeviceAlwaysKeepsTheShadowLight) {
    struct Case {
        const char* name;
        bool saved, savedShadows, weak;
        bool shadowOn, plainOn;
    };
    const Case cases[] = {
        {"no saved setting: the scene's states", false, false, false, false, true},
        {"saved shadows on", true, true, false, true, false},
        {"saved shadows off", true, false, false, false, true},
        {"weak device, saved off", true, false, true, true, false},
        {"weak device, nothing saved", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGame();
        // These are statics of the script, so they must be written after the fresh game and before
        // Lights(), whose frame applies them.
        MasterLightScript::hasLoadSceneShadows = c.saved;
        MasterLightScript::loadSceneShadows = c.savedShadows;
        engine::Device::graphicsDeviceName = c.weak ? "Adreno GC1000" : "Desktop";
        // The scene itself always starts with the shadow light off and the plain one on, so a case
        // that expects the reverse proves that the script switched them.
        MasterLightScript* master = Lights(false, true);
        EXPECT_EQ(shadow->enabled(), c.shadowOn);
        EXPECT_EQ(plain->enabled(), c.plainOn);
        // Even an explicit request for no shadows leaves the shadow light as the main one on the
        // weak device; elsewhere the plain light takes over.
        master->SetShadows(false);
        EXPECT_EQ(master->mainLight.get(), c.weak ? shadow : plain);
    }
    // The device name is static, so the last case's value would otherwise reach later tests.
    engine::Device::graphicsDeviceName = "Desktop";
}

TEST_F(SceneLightsTest, AFadeWithResetDimsTheMainLightAndSnapsBothBackAtTheSecond) {
    MasterLightScript* master = Lights(true, false);
    master->SetShadows(true);
    EXPECT_FLOAT_EQ(master->defaultShadowIntensity, 2.0f) << "read from the scene's light";
    // Set after the defaults were read. The 0.8 at the end therefore shows that the reset writes
    // both lights, not only the one that was dimmed.
    plain->intensity = 0.1f;
    master->FadeLightIntensity(1.0f, 0.2f, true);
    // The call alone changes nothing yet; the dimming comes with the frames that follow.
    EXPECT_FLOAT_EQ(shadow->intensity, 2.0f);
    RunFor(0.5, 0.1);
    // The target is a fraction of the default: halfway to 0.2 the factor is 1 - 0.8 * 0.5 = 0.6,
    // so 2.0 becomes 1.2.
    EXPECT_NEAR(shadow->intensity, 2.0f * (1.0f - 0.8f * 0.5f), 0.05f);
    RunFor(0.45, 0.05);
    // At 0.95 s the factor is 1 - 0.8 * 0.95 = 0.24, which gives 0.48 just before the reset.
    EXPECT_NEAR(shadow->intensity, 2.0f * 0.24f, 0.1f);
    RunFor(0.1, 0.05);
    EXPECT_FLOAT_EQ(shadow->intensity, 2.0f) << "back at the 1-s mark";
    EXPECT_FLOAT_EQ(plain->intensity, 0.8f);
}

TEST_F(SceneLightsTest, ASecondFadeCancelsTheFirstAndItsResetAndAResetSkipsAMissingLight) {
    MasterLightScript* master = Lights(true, false);
    master->SetShadows(true);
    master->FadeLightIntensity(1.0f, 0.5f, true);
    RunFor(0.5, 0.1);
    // The first fade has reached about 1.5 here. The new target is half of the default 2.0, not
    // half of the dimmed value, so the light ends at 1.0 and not at 0.75.
    master->FadeLightIntensity(0.5f, 0.5f, false);
    // Long enough to pass the moment at which the first fade would have ended and put back 2.0.
    RunFor(1.5, 0.1);
    EXPECT_FLOAT_EQ(shadow->intensity, 1.0f) << "no reset came";
    engine::Object::DestroyImmediate(plain->gameObject());
    master->ResetLightIntensity();
    EXPECT_FLOAT_EQ(shadow->intensity, 2.0f);
}

TEST_F(SceneLightsTest, TheFieldOfViewChangesOnTheGooglePlayBuildOnlyAtOnceOrOverHalfASecond) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    engine::GameObject* go = engine::GameObject::Create("PerPlatform");
    // Kept inactive while the fields are filled, so that activation already finds the camera and
    // the store flags.
    go->SetActive(false);
    auto* change = go->AddComponent<ChangeSettingPerPlatform>();
    change->CameraInstance = camera;
    change->FieldOfView = 40;
    change->activeSteam = true;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60) << "not this store's build";
    change->activeGooglePlay = true;
    change->ApplyChange();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    change->FieldOfView = 80;
    change->ShouldAnimate = true;
    // With animation on, the change from 40 to 80 takes 0.5 s: 60 is the midpoint at 0.25 s, and
    // 0.6 s in total lies past the end.
    change->UpdateChange();
    RunFor(0.25, 0.05);
    EXPECT_NEAR(camera->fieldOfView, 60, 2.5f);
    RunFor(0.35, 0.05);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

} // namespace
