// The camera's looks: filters that follow flags outliving cameras and a newer camera effect that
// hands the place back; the Retro pickaxe's pixelation, at once at the lowest quality and back to
// full resolution for any other power state; the rain layers' fade and scale.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/ScreenOverlay.h"
#include "engine/Texture.h"
#include "engine/ui/RawImage.h"
#include "fx/CameraEffect.h"
#include "fx/CameraImageEffects.h"
#include "fx/Pixelation.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameData.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using PPC = PickaxePowerController;

class CameraLooksTest : public tw::test::EngineTest {
protected:
    static CameraEffect* MakeEffect(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* effect = go->AddComponent<CameraEffect>();
        for (auto* slot : {&effect->GlitchScript, &effect->PaperCameraScript}) {
            auto* overlay = GameObject::Create("Filter", go->transform())->AddComponent<engine::ScreenOverlay>();
            overlay->set_enabled(false);
            *slot = overlay;
        }
        go->SetActive(true);
        return effect;
    }
};

TEST_F(CameraLooksTest, FiltersFollowFlagsThatOutliveCamerasAndTheOlderEffectComesBack) {
    CameraEffect* first = MakeEffect("First");
    Frames(1);
    first->SetGlitchEffect(true);
    EXPECT_TRUE(first->GlitchScript->enabled());
    EXPECT_FALSE(first->PaperCameraScript->enabled());

    CameraEffect* second = MakeEffect("Second");
    EXPECT_TRUE(second->GlitchScript->enabled()) << "a camera effect enabled later applies the flags at once";
    EXPECT_EQ(CameraEffect::Instance.get(), second);
    CameraEffect::ShouldEnableGlitch = false;
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(CameraEffect::Instance.get(), first) << "the place is handed back";
    EXPECT_FALSE(first->GlitchScript->enabled()) << "the refresh on the way out re-reads the flags";
}

class PixelationTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        retro = RetroImageEffectReference::Create();
        GameObject* cam = GameObject::Create("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        pixelation = cam->AddComponent<Pixelation>();
        pixelation->isMainCamera = true;
        PickaxeController::ActivePickaxe = Pickaxe::Retro;
        Frames(1);
    }
    bool ImageOn() const { return retro->RetroImageEffect->enabled(); }
    RetroImageEffectReference* retro = nullptr;
    engine::Camera* camera = nullptr;
    Pixelation* pixelation = nullptr;
};

TEST_F(PixelationTest, AtTheLowestQualityThePowerSwitchesItAtOnce) {
    GameData::gfxQualitySetting = 0;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width, 540 / 15);
    EXPECT_EQ(camera->targetTexture->height, 960 / 15);
    EXPECT_EQ(camera->targetTexture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(retro->RetroImageEffect->texture, camera->targetTexture);
    EXPECT_TRUE(ImageOn());
    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);
    EXPECT_FALSE(camera->targetTexture) << "back to the screen, without a bounce";
    EXPECT_FALSE(ImageOn());
}

TEST_F(PixelationTest, TheBounceEndsAtTheBlockSizeAndOtherStatesGoBackToFullResolution) {
    GameData::gfxQualitySetting = 2;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    EXPECT_TRUE(ImageOn());
    RunFor(2.1);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width, 36) << "540 / 15 after the two bounces";
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Cooldown);
    EXPECT_FALSE(camera->targetTexture);

    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    RunFor(2.1);
    PickaxeController::ActivePickaxe = Pickaxe::Wood;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);
    EXPECT_FALSE(camera->targetTexture) << "the end with another pickaxe: full resolution";
}

TEST_F(CameraLooksTest, RainLayersFadeToNothingAndScaleToTheScreen) {
    auto* rain = GameObject::Create("MainCamera")->AddComponent<RainEffect>();
    rain->FitToScreen = true;
    rain->IntervalMin = rain->IntervalMax = 30;  // no restart during the test
    Frames(1);
    for (auto& layer : rain->normals) layer.intensity = 0.7f, layer.timeLeft = 30, layer.fadeSpeed = 0.09f;
    float before = 1;
    for (int s = 0; s < 20; ++s) {
        RunFor(1);
        const float now = rain->normals[0].intensity;
        EXPECT_LE(now, before);
        EXPECT_GE(now, 0.0f);
        before = now;
    }
    EXPECT_FLOAT_EQ(rain->normals[0].intensity, 0.0f) << "it keeps fading until the layer restarts";
    rain->RenderImage(nullptr);
    const auto scale = rain->mat->GetVector("_NormalOffsetScale1");
    EXPECT_FLOAT_EQ(scale[2], 0.625f);
    EXPECT_FLOAT_EQ(scale[3], 0.625f);
    EXPECT_FLOAT_EQ(rain->mat->GetFloat("_Distortion"), -0.6f);

    rain->IntervalMin = 2;
    rain->IntervalMax = 1;  // out of order: put right before use
    Frames(1);
    EXPECT_FLOAT_EQ(rain->IntervalMin, 1);
    EXPECT_FLOAT_EQ(rain->IntervalMax, 2);
}

} // namespace
