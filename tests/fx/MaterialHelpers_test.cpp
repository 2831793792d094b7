// The look helpers on the manual clock: one flash at a time, shared materials given back, values
// and colours that run through their ranges, sprite cycles, and the timed changes that must stay
// usable after a change was cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/ui/Image.h"
#include "fx/MaterialColorHelper.h"
#include "fx/MaterialHelpers.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::GameObject;

// Runs the look helpers on a manual clock and reads the outcome from the material, renderer or
// image they change. Some of them write straight into a material that others may hold, so several
// tests destroy the helper's object at the end and check that the old look is back. A helper is
// set up, given one frame to start, and then called or sampled; the late renderer in the last test
// breaks that order on purpose. Colours set outright are compared exactly, blended ones within a
// tolerance.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class MaterialHelpersTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shared = std::make_shared<engine::Material>();
        shared->mainTexture = "Textures/Rock";
    }
    // The fixture holds the material too, so it outlives a destroyed helper and can still be
    // checked; googletest builds a new fixture for each test, so no change carries over.
    std::shared_ptr<engine::Material> shared;
};

TEST_F(MaterialHelpersTest, TwoFlashesCloseTogetherGiveOneAndTheSharedColourComesBack) {
    // Blue is what the helper finds, red the flash, green the default. With three different
    // colours the checks can tell the end of a flash (green) from the giving back on destruction
    // (blue).
    shared->color = Color::Blue();
    GameObject* go = GameObject::Create("Tinted");
    auto* tint = go->AddComponent<MaterialColorHelper>();
    tint->StandardMaterial = shared;
    tint->NewColor = Color::Red();
    tint->DefaultColor = Color::Green();
    Frames(1);
    tint->ChangeColorForFrame();
    EXPECT_TRUE(Same(shared->color, Color::Red()));
    // The second call comes 0.01 s into the first flash; yellow is set beforehand, so a flash that
    // was let in would show at once. By 0.06 s the first has run out.
    RunFor(0.01);
    tint->NewColor = Color::Yellow();
    tint->ChangeColorForFrame();
    EXPECT_TRUE(Same(shared->color, Color::Red())) << "the second flash is refused while the first runs";
    RunFor(0.05);
    EXPECT_TRUE(Same(shared->color, Color::Green()));
    EXPECT_FALSE(tint->isChanging);
    engine::Object::DestroyImmediate(go);
    EXPECT_TRUE(Same(shared->color, Color::Blue())) << "the shared material gets its colour back";
}

TEST_F(MaterialHelpersTest, ARendererInstanceTintsOnlyThatRenderer) {
    // Both renderers start on the same material and in white, so a difference afterwards comes
    // from the helper.
    auto make = [&](const char* name) {
        auto* r = GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        r->sharedMaterial = shared;
        r->color = Color::White();
        return r;
    };
    engine::MeshRenderer* tinted = make("Tinted");
    engine::MeshRenderer* other = make("Other");
    auto* tint = tinted->gameObject()->AddComponent<MaterialColorHelper>();
    tint->CurrentColorMode = MaterialColorHelper::ColorMode::RendererChange;
    tint->MeshRendererInstance = tinted;
    tint->DefaultColor = Color::Red();
    Frames(1);
    tint->ChangeColorToDefault();
    EXPECT_TRUE(Same(tinted->color, Color::Red()));
    // In this mode the tinted renderer ends up with a material of its own; that is what keeps the
    // tint off the other one.
    EXPECT_NE(tinted->sharedMaterial, shared);
    EXPECT_EQ(other->sharedMaterial, shared);
    EXPECT_TRUE(Same(shared->color, Color::White()));
}

TEST_F(MaterialHelpersTest, ValuesAndColoursRunThroughTheirRanges) {
    GameObject* go = GameObject::Create("Drift");
    auto* value = go->AddComponent<ValueOverTimeMaterial>();
    value->MaterialToModify = shared;
    value->MaterialPropertyString = "_Glow";
    value->MaterialPropertyRateOfChange = 0.5f;
    value->MaterialMinMax = {0, 1};
    // This value is there to be given back at the end. The run starts from the lower bound: nine
    // steps of 0.05 from 0 make the 0.45 expected at 1.0 s, while from 0.3 they would make 0.75.
    shared->SetFloat("_Glow", 0.3f);
    auto* colours = go->AddComponent<ColorOverTimeMaterial>();
    colours->MaterialInstance = shared;
    colours->MaterialColorString = "_Tint";
    colours->ColorsToTweenThrough = {Color::Red(), Color::Green(), Color::Blue()};
    Frames(1, 0.1);
    struct Sample {
        double at;
        float value;
        Color colour;
    };
    // 0.1 s frames: the value moves 0.05 a frame, up then down; each colour blends to the next over 2 s.
    const std::vector<Sample> samples = {
        {1.0, 0.45f, engine::Lerp(Color::Red(), Color::Green(), 0.5f)},
        {2.0, 0.95f, Color::Green()},  // the share passes 1 just after, and the blend starts again
        {3.0, 0.55f, engine::Lerp(Color::Green(), Color::Blue(), 0.45f)},  // on the way back
        {4.1, 0.0f, engine::Lerp(Color::Blue(), Color::Red(), 0.0f)},
    };
    // One frame of 0.1 s has already run, and RunFor takes a length and not a moment, so the first
    // stretch is 1.0 - 0.1 = 0.9 s.
    double now = 0.1;
    for (const Sample& s : samples) {
        RunFor(s.at - now, 0.1);
        now = s.at;
        // Value and blend both move 0.05 a frame, so 0.06 lets a sample be one frame off but not
        // two. At 3.0 s the value has turned at 1 about 2.1 s in and come down nine steps, to
        // 0.55.
        EXPECT_NEAR(shared->GetFloat("_Glow"), s.value, 0.06f) << "at " << s.at;
        const Color c = shared->GetColor("_Tint");
        EXPECT_NEAR(c.r, s.colour.r, 0.06f) << "at " << s.at;
        EXPECT_NEAR(c.g, s.colour.g, 0.06f) << "at " << s.at;
        EXPECT_NEAR(c.b, s.colour.b, 0.06f) << "at " << s.at;
    }
    engine::Object::DestroyImmediate(go);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glow"), 0.3f);
    // The test never gives _Tint a colour of its own, so clear here means that nothing of the red,
    // green and blue run stays behind.
    EXPECT_TRUE(Same(shared->GetColor("_Tint"), Color::Clear()));
}

TEST_F(MaterialHelpersTest, SpriteCyclesShowEverySpriteInTurn) {
    const std::vector<std::string> sprites = {"S0", "S1", "S2"};
    auto* renderer = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    auto* timed = renderer->gameObject()->AddComponent<SpriteRendererCycleHelper>();
    timed->SpriteArray = sprites;
    timed->SpriteRendererToUse = renderer;
    timed->ShouldContinuouslyCycle = true;
    timed->FramesPerSecond = 10;
    Frames(1, 0.01);
    RunFor(0.05, 0.01);  // sample between the changes, never on one
    std::vector<std::string> shown;
    // At 10 a second a sprite lasts 0.1 s. The samples fall near 0.16, 0.26, 0.36 and 0.46 s, each
    // in the middle of a sprite's time, and the third and fourth show the wrap to the start.
    for (int i = 0; i < 4; ++i) {
        RunFor(0.1, 0.01);
        shown.push_back(renderer->sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"S1", "S2", "S0", "S1"}));

    auto* stepped = GameObject::Create("Stepped")->AddComponent<engine::SpriteRenderer>();
    auto* events = stepped->gameObject()->AddComponent<SpriteRendererCycleHelper>();
    events->SpriteArray = {"A", "B"};
    events->SpriteRendererToUse = stepped;
    events->ShouldCycle = true;
    Frames(1);
    shown.clear();
    // The first call has to show A and not B: the current sprite is shown before the index moves
    // on. Four calls over two sprites go round twice.
    for (int i = 0; i < 4; ++i) {
        events->IncrementSprite();
        shown.push_back(stepped->sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A", "B"})) << "the last sprite is shown too";

    GameObject* both = GameObject::Create("Both");
    auto* cycle = both->AddComponent<SpriteCycleHelper>();
    cycle->SpriteRendererToUse = both->AddComponent<engine::SpriteRenderer>();
    cycle->ImageToUse = GameObject::Create("Image")->AddComponent<engine::Image>();
    cycle->SpriteArray = sprites;
    cycle->RateOfCycle = 1;
    Frames(1);
    // The renderer and the image draw on one running index, so they show neighbouring sprites.
    // With three sprites the next round gives S2 and then wraps to S0.
    EXPECT_EQ(cycle->SpriteRendererToUse->sprite, "S0");
    EXPECT_EQ(cycle->ImageToUse->sprite, "S1");
    // Long enough for one more change at one a second, too short for two.
    RunFor(1.05);
    EXPECT_EQ(cycle->SpriteRendererToUse->sprite, "S2");
    EXPECT_EQ(cycle->ImageToUse->sprite, "S0");
}

TEST_F(MaterialHelpersTest, TimedChangesStayUsableAfterOneWasCutShortOrHadNothingToChange) {
    GameObject* go = GameObject::Create("Textured");
    auto* texture = go->AddComponent<MaterialTextureHelper>();
    texture->MaterialToChangeTexture = shared;
    texture->DelayInSeconds = 0.5f;
    Frames(1);
    texture->ChangeTextureOfMaterialForDefinedSeconds("Textures/Hit");
    EXPECT_EQ(shared->mainTexture, "Textures/Hit");
    // A plain change made during a timed one cancels it; waiting 1 s, well past the 0.5 s delay,
    // proves that the old timer no longer puts Rock back.
    texture->ChangeTextureOfMaterial("Textures/Cracked");
    RunFor(1);
    EXPECT_EQ(shared->mainTexture, "Textures/Cracked") << "the cut-short change does not put its old texture back";
    texture->ChangeTextureOfMaterialForFrame("Textures/Hit");
    EXPECT_EQ(shared->mainTexture, "Textures/Hit") << "a later timed change is taken";
    RunFor(0.15);
    // A timed change returns to the texture it replaced, here Cracked; Rock, which was there when
    // the helper started, comes back when the object is destroyed.
    EXPECT_EQ(shared->mainTexture, "Textures/Cracked");
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(shared->mainTexture, "Textures/Rock");

    auto* flash = GameObject::Create("Flash")->AddComponent<SpriteColorHelper>();
    flash->NewColor = Color::Red();
    flash->DefaultColor = Color::White();
    Frames(1);
    // There is no renderer yet, so this call has nothing to change. It must not leave the helper
    // marked as busy, or the next flash would be refused.
    flash->ChangeColorForFrame();
    auto* renderer = flash->gameObject()->AddComponent<engine::SpriteRenderer>();
    flash->SpriteRendererToChange = renderer;
    flash->ChangeColorForFrame();
    EXPECT_TRUE(Same(renderer->color, Color::Red())) << "a renderer set later still flashes";
    RunFor(0.06);
    EXPECT_TRUE(Same(renderer->color, Color::White()));
}

} // namespace
