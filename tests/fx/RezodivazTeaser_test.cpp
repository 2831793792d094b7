// The teaser on the manual clock: the light dims, the picture comes up after the pause, flickers
// and ends on the silhouette, a tap sends it back below the screen it was laid out for, and the
// light comes back when the teaser is switched off.
#include <gtest/gtest.h>

#include <string>

#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Components.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "fx/RezodivazTeaser.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class RezodivazTeaserTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        light = GameObject::Create("MainLight")->AddComponent<engine::Light>();
        light->intensity = 2;
        ResourceManager::MainLight = light;
    }
    // Placed in a scene: its settings are there before it is enabled.
    RezodivazTeaser* Place(float lowIntensity) {
        GameObject* go = GameObject::Create("Teaser");
        go->SetActive(false);
        auto* teaser = go->AddComponent<RezodivazTeaser>();
        teaser->fadeSpeed = 2;
        teaser->lowIntensity = lowIntensity;
        teaser->RezodivazBlackTexture = "Textures/Rezodivaz_Black";
        teaser->RezodivazRegularTexture = "Textures/Rezodivaz";
        go->SetActive(true);
        return teaser;
    }
    engine::Light* light = nullptr;
};

TEST_F(RezodivazTeaserTest, ThePictureComesUpFlickersToItsSilhouetteAndATapSendsItBack) {
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    RezodivazTeaser* teaser = Place(0);
    EXPECT_FLOAT_EQ(light->intensity, 1);
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.y, h * 1.125f) << "laid out just below the screen";
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.width, w * 0.75f);
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.height, w * 1.5f);

    RunFor(2);
    EXPECT_LE(light->intensity, 0.2f);
    EXPECT_FALSE(teaser->State) << "the entering effect has played";
    engine::Screen::width = static_cast<int>(w) * 2;  // a later change of screen size moves nothing
    RunFor(13.5);
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.y, h * 1.125f) << "still waiting out the pause";
    RunFor(0.6);
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.y, h * 0.3f) << "at rest";
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.x, w * 0.125f) << "where the screen it was laid out for puts it";
    engine::Screen::width = static_cast<int>(w);
    int toggles = 0;
    for (std::string last = teaser->ActiveTexture; toggles < 8 && engine::Time::time < 17; last = teaser->ActiveTexture) {
        Frames(1);
        toggles += teaser->ActiveTexture != last;
    }
    EXPECT_EQ(toggles, 4) << "the first four flickers";
    EXPECT_EQ(teaser->ActiveTexture, "Textures/Rezodivaz_Black");
    const engine::Rect at = teaser->rectPos->rect;
    TapGui(at.x + at.width / 2, at.y + at.height / 2);  // before the last four toggles
    RunFor(0.45);
    EXPECT_FLOAT_EQ(teaser->rectPos->rect.y, h * 1.125f) << "back below the screen it was laid out for";
    EXPECT_FALSE(teaser->GUIState);
    RunFor(1);
    EXPECT_EQ(teaser->ActiveTexture, "Textures/Rezodivaz_Black") << "the remaining toggles ran and ended on the silhouette";

    teaser->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(light->intensity, 2);
}

TEST_F(RezodivazTeaserTest, ALowIntensityAboveTheThresholdKeepsItDimming) {
    RezodivazTeaser* teaser = Place(0.5f);
    RunFor(30);
    EXPECT_NEAR(light->intensity, 0.5f, 1e-3f);
    EXPECT_TRUE(teaser->State);
    EXPECT_FALSE(teaser->GUIState);
    engine::Object::DestroyImmediate(teaser->gameObject());
    EXPECT_FLOAT_EQ(light->intensity, 2);
}

} // namespace
