// The camera's looks: filters that follow flags outliving cameras and a newer camera effect that
// hands the place back; the Retro pickaxe's pixelation, at once at the lowest quality and back to
// full resolution for any other power state, the world drawn into its small image and that shown
// under the interface; the rain layers' fade and scale, and the drops and
// bubbles the rain and the underwater look draw as painted pictures.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/ScreenOverlay.h"
#include "engine/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "fx/CameraEffect.h"
#include "fx/CameraImageEffects.h"
#include "fx/EffectArt.h"
#include "fx/Pixelation.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataSettings.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using PPC = PickaxePowerController;

// Builds small camera scenes by hand, drives them through shared switches (the effect flags, the
// active pickaxe, the quality setting, power events) and reads the outcome from component fields
// or from the draw commands of the last frame. This fixture starts from an empty scene; the
// pixelation fixture below prepares a Retro camera before each of its tests. What a call changes
// by itself is checked straight after it, and what a frame has to update or draw is checked after
// Frames or RunFor. Quality and pickaxe are set before the power event that depends on them.
class CameraLooksTest : public tw::test::EngineTest {
protected:
    // The object is switched off while it is put together, so the effect is enabled only at the
    // end, with both of its filter slots already filled.
    static CameraEffect* MakeEffect(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* effect = go->AddComponent<CameraEffect>();
        // The loop goes over the addresses of the two slots, so that each new overlay can be
        // written back into the effect itself.
        for (auto* slot : {&effect->GlitchScript, &effect->PaperCameraScript}) {
            auto* overlay = GameObject::Create("Filter", go->transform())->AddComponent<engine::ScreenOverlay>();
            // Both filters begin disabled; one that is found enabled later was switched on by the
            // effect.
            overlay->set_enabled(false);
            *slot = overlay;
        }
        // This has to stay last: the test expects a new effect to put the flags on its filters at
        // once, which it can't do while the slots are empty.
        go->SetActive(true);
        return effect;
    }
};

// Only the first effect is ever told to glitch. The second one picks the look up from the shared
// flag when it is enabled, and no frame runs between its creation and the checks.
TEST_F(CameraLooksTest, FiltersFollowFlagsThatOutliveCamerasAndTheOlderEffectComesBack) {
    CameraEffect* first = MakeEffect("First");
    Frames(1);
    first->SetGlitchEffect(true);
    EXPECT_TRUE(first->GlitchScript->enabled());
    EXPECT_FALSE(first->PaperCameraScript->enabled());

    CameraEffect* second = MakeEffect("Second");
    EXPECT_TRUE(second->GlitchScript->enabled()) << "a camera effect enabled later applies the flags at once";
    EXPECT_EQ(CameraEffect::Instance.get(), second);
    // The flag is written directly and not through SetGlitchEffect, so the first effect's filter
    // can only learn of the change from the refresh that the second one's destruction sets off.
    CameraEffect::ShouldEnableGlitch = false;
    // The immediate form finishes within the call, so the hand-back can be checked on the next
    // line without stepping a frame.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(CameraEffect::Instance.get(), first) << "the place is handed back";
    EXPECT_FALSE(first->GlitchScript->enabled()) << "the refresh on the way out re-reads the flags";
}

// Holds a 540 x 960 screen, a main camera with the pixelation on it and the image that shows the
// small picture, with Retro as the active pickaxe. The tests then only choose a quality and send
// power events.
class PixelationTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        retro = RetroImageEffectReference::Create();
        GameObject* cam = GameObject::Create("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        pixelation = cam->AddComponent<Pixelation>();
        // Marked by hand, because the fixture gives the camera object a name but no tag.
        pixelation->isMainCamera = true;
        PickaxeController::ActivePickaxe = Pickaxe::Retro;
        // One frame passes before a test can send its first power event.
        Frames(1);
    }
    bool ImageOn() const { return retro->RetroImageEffect->enabled(); }
    RetroImageEffectReference* retro = nullptr;
    engine::Camera* camera = nullptr;
    Pixelation* pixelation = nullptr;
};

// No time is stepped in this test: at quality 0 the small target must appear and vanish inside the
// power event's own call.
TEST_F(PixelationTest, AtTheLowestQualityThePowerSwitchesItAtOnce) {
    GameData::gfxQualitySetting = 0;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    ASSERT_TRUE(camera->targetTexture);
    // A block is 15 screen pixels wide and high: 540 / 15 = 36 and 960 / 15 = 64, both without a
    // remainder, so the small image keeps the shape of the screen.
    EXPECT_EQ(camera->targetTexture->width, 540 / 15);
    EXPECT_EQ(camera->targetTexture->height, 960 / 15);
    EXPECT_EQ(camera->targetTexture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(retro->RetroImageEffect->texture, camera->targetTexture);
    EXPECT_TRUE(ImageOn());
    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);
    EXPECT_FALSE(camera->targetTexture) << "back to the screen, without a bounce";
    EXPECT_FALSE(ImageOn());
}

// At quality 2 the block size moves over time, so the width is read only after it has settled. Two
// ways out of the effect follow: a state other than End, and an End that arrives when Retro is no
// longer the active pickaxe.
TEST_F(PixelationTest, TheBounceEndsAtTheBlockSizeAndOtherStatesGoBackToFullResolution) {
    GameData::gfxQualitySetting = 2;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    EXPECT_TRUE(ImageOn());
    // 2.1 seconds outlast both bounces; an earlier reading could catch a width in between.
    RunFor(2.1);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width, 36) << "540 / 15 after the two bounces";
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Cooldown);
    EXPECT_FALSE(camera->targetTexture);

    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    RunFor(2.1);
    // The pickaxe changes while the camera still draws into the small image. If the end were
    // ignored for other pickaxes, the world would stay pixelated.
    PickaxeController::ActivePickaxe = Pickaxe::Wood;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);
    EXPECT_FALSE(camera->targetTexture) << "the end with another pickaxe: full resolution";
}

// What the frame holds while the power burns: the world drawn into the camera's small image, and
// that image shown over the whole screen in hard pixels, under the interface.
TEST_F(PixelationTest, TheWorldIsDrawnIntoTheSmallImageThatIsShownOverTheScreen) {
    using engine::DrawCommand;
    camera->gameObject()->tag = "MainCamera";
    // One rectangle on a layer below the canvases plays the world and one on the canvas base layer
    // plays the interface. With a single known command from each, the whole frame can be compared
    // command by command.
    const int world = engine::Graphics::AddLayer(100, [](engine::DrawList& list) { list.FillRect({10, 10, 100, 100}, engine::Color::White()); });
    const int hud = engine::Graphics::AddLayer(engine::Canvas::kLayerBase, [](engine::DrawList& list) {
        list.FillRect({0, 0, 540, 40}, engine::Color::Black());
    });
    // Reads the last frame at the time of the call, so the same helper serves the frame with the
    // power on and the one after it.
    auto kinds = [] {
        std::vector<DrawCommand::Kind> out;
        for (const DrawCommand& c : engine::Graphics::LastFrame().Commands()) out.push_back(c.kind);
        return out;
    };
    // Gives a copy of the first command of that kind, or a default one when there is none, so a
    // missing command shows up as failed comparisons below.
    auto find = [](DrawCommand::Kind kind) {
        for (const DrawCommand& c : engine::Graphics::LastFrame().Commands())
            if (c.kind == kind) return c;
        return DrawCommand{};
    };
    GameData::gfxQualitySetting = 0;
    PPC::SignalPickaxePowerEvent(PPC::PowerState::Active);
    Frames(1);
    using K = DrawCommand::Kind;
    // The extra parentheses keep the commas in the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(kinds(), (std::vector<K>{K::BeginTarget, K::FillRect, K::EndTarget, K::ShowTarget, K::FillRect}))
        << "the world into the image, the image, then the interface over it";
    const DrawCommand begin = find(K::BeginTarget), shown = find(K::ShowTarget);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(begin.target, camera->targetTexture->id());
    // This rectangle is in the small image's own pixels, while the shown one is in screen pixels:
    // 36 x 64 stretched over 540 x 960 makes each pixel a block of 15 x 15.
    EXPECT_EQ(begin.rect, (engine::Rect{0, 0, 36, 64}));
    EXPECT_EQ(shown.target, begin.target);
    EXPECT_EQ(shown.rect, (engine::Rect{0, 0, 540, 960}));
    EXPECT_TRUE(shown.sharp);
    EXPECT_FLOAT_EQ(shown.color.a, 1.0f) << "the picture covers the screen";

    PPC::SignalPickaxePowerEvent(PPC::PowerState::End);
    Frames(1);
    EXPECT_EQ(kinds(), (std::vector<K>{K::FillRect, K::FillRect})) << "the camera draws to the screen again";
    // The layers are registered with the static Graphics and not with the scene, so the test takes
    // out its own two by their ids.
    engine::Graphics::RemoveLayer(world);
    engine::Graphics::RemoveLayer(hud);
}

// The first half holds off restarts and watches the intensity second by second; the second half
// gives the interval's ends in the wrong order.
TEST_F(CameraLooksTest, RainLayersFadeToNothingAndScaleToTheScreen) {
    auto* rain = GameObject::Create("MainCamera")->AddComponent<RainEffect>();
    rain->FitToScreen = true;
    rain->IntervalMin = rain->IntervalMax = 30;  // no restart during the test
    Frames(1);
    // Each layer gets 30 seconds of its own as well, more than the 20 that are stepped, so no
    // restart can raise the intensity midway.
    for (auto& layer : rain->normals) layer.intensity = 0.7f, layer.timeLeft = 30, layer.fadeSpeed = 0.09f;
    // Starts above the layers' 0.7, so the first comparison has something to pass against.
    float before = 1;
    for (int s = 0; s < 20; ++s) {
        RunFor(1);
        const float now = rain->normals[0].intensity;
        // Equal is allowed, because a layer that has reached 0 stays there for the remaining
        // seconds.
        EXPECT_LE(now, before);
        EXPECT_GE(now, 0.0f);
        before = now;
    }
    EXPECT_FLOAT_EQ(rain->normals[0].intensity, 0.0f) << "it keeps fading until the layer restarts";
    // Called by hand without a source image, as only the values it leaves in the material are read
    // afterwards.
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

TEST_F(CameraLooksTest, UnderWaterBubblesRiseAndRainFallsAsPaintedDrops) {
    EffectArt::Register();
    engine::Screen::SetSize(540, 960);
    // Lists the rectangles of one picture in the order they were drawn. The comparison below pairs
    // them by index, so it relies on the bubbles being drawn in the same order in both frames.
    auto sprites = [](const char* name) {
        std::vector<engine::Rect> out;
        for (const engine::DrawCommand& c : engine::Graphics::LastFrame().Commands())
            if (c.kind == engine::DrawCommand::Kind::Sprite && c.text == name) out.push_back(c.rect);
        return out;
    };
    GameObject* camera = GameObject::Create("MainCamera");
    camera->AddComponent<UnderwaterCameraEffect>();
    Frames(1);
    const auto before = sprites(EffectArt::kBubble);
    ASSERT_EQ(before.size(), static_cast<size_t>(UnderwaterCameraEffect::kBubbles));
    Frames(6);
    const auto after = sprites(EffectArt::kBubble);
    ASSERT_EQ(after.size(), before.size());
    int risen = 0;
    // Draw rectangles count y downwards from the top, so a bubble that rose has the smaller y. One
    // that started again at the bottom has a larger y and is not counted, which is why two may be
    // missing.
    for (size_t i = 0; i < after.size(); ++i) risen += after[i].y < before[i].y ? 1 : 0;
    EXPECT_GE(risen, static_cast<int>(after.size()) - 2) << "all but those starting again at the bottom rise";

    auto* rain = camera->AddComponent<RainEffect>();
    rain->FitToScreen = true;
    Frames(2);
    EXPECT_FALSE(sprites(EffectArt::kRainDrop).empty());
    for (const char* path : {EffectArt::kRainDrop, EffectArt::kBubble, EffectArt::kRocket}) EXPECT_NE(tw::test::Picture(path), nullptr) << path;
    EXPECT_EQ(tw::test::Picture(std::string(EffectArt::kFolder) + "Frost"), nullptr) << "the frost stays the overlay's";
}

} // namespace
