// Floating numbers and indicator pulses.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Gui.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "support/EngineTest.h"
#include "ui/GUI_imagePulse.h"
#include "ui/GUI_pointsHUD.h"
#include "services/ResolutionController.h"
#include "ui/GUIextensions.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

// Gives each test a new GUI object with its HUD on a 540 x 960 screen. Tests check both the HUD's
// own list and the text commands of the last drawn frame, so a frame has to run before Texts() can
// show a new number.
class PointsHUDTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        gui = GameObject::Create("GUI");
        hud = gui->AddComponent<GUI_pointsHUD>();
    }
    // Returns copies, so a result stays usable after later frames replace the recorded commands.
    std::vector<DrawCommand> Texts() {
        std::vector<DrawCommand> out;
        for (const auto& c : NullRendererCommands())
            if (c.kind == DrawCommand::Kind::Text) out.push_back(c);
        return out;
    }
    // The static_cast is not checked at run time: it holds only while the active renderer really
    // is the NullRenderer.
    static const std::vector<DrawCommand>& NullRendererCommands() {
        return static_cast<NullRenderer&>(Graphics::Renderer()).Last().Commands();
    }

    GameObject* gui = nullptr;
    GUI_pointsHUD* hud = nullptr;
};

TEST_F(PointsHUDTest, EmptyOrZeroShowsNothing) {
    hud->displayPickPlus("", false, false);
    hud->displayPickPlus("0", false, false);
    EXPECT_TRUE(hud->HUD_list.empty());
}

// Follows one number from spawn to removal. Its position is tested against a range: 10 to 90
// percent of the width (54 to 486) and 30 to 70 percent of the height (288 to 672).
TEST_F(PointsHUDTest, ANumberRisesFadesAndGoes) {
    hud->displayPickPlus("1.2 K", false, false);
    ASSERT_EQ(hud->HUD_list.size(), 1u);
    // Refers to the live rectangle that the tween moves, so later reads see new values; the
    // starting height has to be saved as a plain float.
    const auto rect = hud->HUD_list[0].TweenRect;
    EXPECT_EQ(hud->HUD_list[0].text, "+1.2 K");
    EXPECT_GE(rect->rect.x, 54.0f);
    EXPECT_LE(rect->rect.x, 486.0f);
    EXPECT_GE(rect->rect.y, 288.0f);
    EXPECT_LE(rect->rect.y, 672.0f);
    const float startY = rect->rect.y;
    Frames(1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "+1.2 K");
    EXPECT_EQ(Texts()[0].fontSize, 25.0f);  // 540 / 640 * 30, truncated
    EXPECT_EQ(Texts()[0].align, TextAlign::MiddleCenter);
    // Not cut to its 1 x 1 rectangle: the label spans the text, centred on the point.
    EXPECT_NEAR(Texts()[0].rect.center().x, rect->rect.center().x, 0.01f);
    EXPECT_NEAR(Texts()[0].rect.width, 6 * 25 * 0.6f, 0.01f);

    RunFor(0.6);
    // Screen y grows downwards, so a rising number has a smaller y.
    EXPECT_LT(rect->rect.y, startY);
    EXPECT_LT(rect->alpha, 1.0f);
    ASSERT_EQ(hud->HUD_list.size(), 1u);
    RunFor(0.3);  // the fade ends at 0.75 of the tween time
    EXPECT_TRUE(hud->HUD_list.empty());
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PointsHUDTest, AnOverridePositionHasNoPlusAndOnlyItsXIsClamped) {
    // An x of 0 is moved to the left bound of the spawn range, while a y of 20 is kept although it
    // lies far above the spawn band.
    hud->displayPickPlus("Away: 5 K", false, false, Vector2{0, 20}, 2.0f);
    ASSERT_EQ(hud->HUD_list.size(), 1u);
    EXPECT_EQ(hud->HUD_list[0].text, "Away: 5 K");
    EXPECT_FLOAT_EQ(hud->HUD_list[0].TweenRect->rect.x, hud->SPAWN_RANGE_X_MIN);
    EXPECT_FLOAT_EQ(hud->HUD_list[0].TweenRect->rect.y, 20.0f);
}

// The wheel's place carries over from one call to the next, so the order of the calls in this test
// matters: seven normal numbers use all seven colours before the critical one.
TEST_F(PointsHUDTest, RainbowWheelSharedStyleAndCriticalHits) {
    PickaxeController::ActivePickaxe = Pickaxe::Rainbow;
    for (int i = 0; i < 7; ++i) {
        hud->displayPickPlus("1", false, false);
        EXPECT_EQ(hud->normalStyle.textColor, GUI_pointsHUD::rainbowColorWheel[static_cast<size_t>(i)]);
    }
    // A critical hit is orange but still turns the wheel: the eighth number starts again at red.
    hud->displayPickPlus("9", false, true);
    // Entries point to a style of the HUD rather than holding a copy. Changing that style
    // therefore recolours numbers already in flight.
    EXPECT_EQ(hud->HUD_list.back().style, &hud->criticalStyle);
    EXPECT_EQ(hud->criticalStyle.textColor, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(hud->normalStyle.textColor, (Color{1, 0, 0, 1}));
    hud->displayPickPlus("2", false, false);
    EXPECT_EQ(hud->normalStyle.textColor, GUI_pointsHUD::rainbowColorWheel[1]);

    // Every normal number in flight shares the one style.
    PickaxeController::ActivePickaxe = Pickaxe::Wood;
    GUI_pointsHUD::SetColor({0, 1, 1, 1});
    hud->displayPickPlus("3", false, false);
    // The older "1" and "2" entries are still listed, as no frame has run, and must show the new
    // colour as well.
    for (const auto& e : hud->HUD_list) {
        if (e.style == &hud->normalStyle) {
            EXPECT_EQ(e.style->textColor, (Color{0, 1, 1, 1}));
        }
    }
    GUI_pointsHUD::ResetColor();
    // The second argument selects the true swing style and the third the critical one.
    hud->displayPickPlus("4", true, false);
    EXPECT_EQ(hud->HUD_list.back().style, &hud->trueSwingStyle);
    EXPECT_EQ(hud->normalStyle.textColor, Color::White());
}

// Holding the pickaxe is not enough: the text stays white until the power is active, then goes red
// and green on successive numbers.
TEST_F(PointsHUDTest, XmasWheelOnlyWhileItsPowerRuns) {
    PickaxeController::ActivePickaxe = Pickaxe::XmasTree;
    hud->displayPickPlus("1", false, false);
    EXPECT_EQ(hud->normalStyle.textColor, Color::White());
    PickaxePowerController::IsActive = true;
    hud->displayPickPlus("1", false, false);
    EXPECT_EQ(hud->normalStyle.textColor, (Color{1, 0, 0, 1}));
    hud->displayPickPlus("1", false, false);
    EXPECT_EQ(hud->normalStyle.textColor, (Color{0, 1, 0, 1}));
    // The flag is static and not part of this HUD, so it is put back by hand.
    PickaxePowerController::IsActive = false;
}

// The margins are shares of the tap rectangle. For x its left edge is added: 100 + 0.1 * 400 = 140
// and 100 + 0.9 * 400 = 460. For y only the height counts: 0.3 * 600 = 180 and 0.7 * 600 = 420.
TEST_F(PointsHUDTest, SpawnAreaFromTheTapRectangle) {
    hud->SetupDimensions({100, 200, 400, 600});
    EXPECT_FLOAT_EQ(hud->SPAWN_RANGE_X_MIN, 140.0f);
    EXPECT_FLOAT_EQ(hud->SPAWN_RANGE_X_MAX, 460.0f);
    // Measured from the top of the screen, not from the area's top.
    EXPECT_FLOAT_EQ(hud->SPAWN_RANGE_Y_MIN, 180.0f);
    EXPECT_FLOAT_EQ(hud->SPAWN_RANGE_Y_MAX, 420.0f);
    EXPECT_EQ(hud->normalStyle.fontSize, 18.0f);  // 400 / 640 * 30
    // One and a half times the already truncated 18; taken from 18.75 it would come to 28.
    EXPECT_EQ(hud->criticalStyle.fontSize, 27.0f);
    // The numbers overflow their 1 x 1 rectangles, so unlike the base style they are not clipped.
    EXPECT_FALSE(hud->normalStyle.clipping || hud->trueSwingStyle.clipping || hud->criticalStyle.clipping);

    // Below the full resolution the area is ignored: the whole screen, landscape heights.
    Screen::SetSize(1000, 560);
    GUIextensions::IsLandscape = true;
    ResolutionController::CurrentResolution = ResolutionController::ResolutionSize::Low;
    hud->SetupDimensions({600, 0, 400, 560});
    // A tenth of the full 1000 width; the passed area would have given 640.
    EXPECT_FLOAT_EQ(hud->SPAWN_RANGE_X_MIN, 100.0f);
    // Landscape reaches down to 0.8 of the height, 0.8 * 560 = 448, where portrait stops at 0.7.
    EXPECT_FLOAT_EQ(hud->SPAWN_RANGE_Y_MAX, 448.0f);
    EXPECT_EQ(hud->normalStyle.fontSize, 14.0f);  // 560 / 1136 * 30
    // Orientation and resolution are static as well, so both are put back.
    GUIextensions::IsLandscape = false;
    ResolutionController::CurrentResolution = ResolutionController::ResolutionSize::High;
}

// Adds a canvas and a pulse to the HUD fixture. The reference resolution of 500 x 1000 differs
// from the 540 x 960 screen, so the final size of a sprite tells which of the two it was computed
// from.
class ImagePulseTest : public PointsHUDTest {
protected:
    void SetUp() override {
        PointsHUDTest::SetUp();
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {500, 1000};
        // The legacy frame's tap rectangle on a 540 x 960 portrait screen.
        mainGUI::TouchClickLocation = {0, 144, 540, 696};
        // Needs the gui object from the base SetUp and the finished canvas, so it comes after
        // both.
        pulse = GUI_imagePulse::Create(gui, canvas->transform());
        Frames(1);
    }
    GUI_imagePulse* pulse = nullptr;
};

// Interrupts a pulse half a second into its growth. Leftover tweens of the first would go on
// changing the size and alpha of the same image.
TEST_F(ImagePulseTest, ASecondSpritePulseStartsAgainFromOnePixel) {
    pulse->ShowIndicatorSprite("Icons/Chest", 3);
    EXPECT_EQ(pulse->targetCountText->text, "3");
    EXPECT_EQ(pulse->targetImage->sprite, "Icons/Chest");
    RunFor(0.5);
    const Vector2 grown = pulse->targetImage->rectTransform()->sizeDelta;
    EXPECT_GT(grown.x, 1.0f);

    pulse->ShowIndicatorSprite("Icons/Gem", 0);
    // A count of zero gives an empty label instead of "0".
    EXPECT_EQ(pulse->targetCountText->text, "");
    // Checked before any frame runs: the call itself resets the size.
    EXPECT_EQ(pulse->targetImage->rectTransform()->sizeDelta, (Vector2{1, 1}));
    RunFor(1.2);
    // The size the canvas's reference resolution gives: the first pulse's tweens are gone.
    EXPECT_NEAR(pulse->targetImage->rectTransform()->sizeDelta.x, 400.0f, 0.5f);
    EXPECT_NEAR(pulse->targetImage->rectTransform()->sizeDelta.y, 800.0f, 0.5f);
    EXPECT_NEAR(pulse->targetImage->color.a, 1.0f, 1e-4f);
    RunFor(2.0);
    EXPECT_NEAR(pulse->targetImage->color.a, 0.0f, 1e-4f);
}

// The texture variant is sized by the tap rectangle and is drawn as a sprite command, so it is
// looked up by name in the last frame.
TEST_F(ImagePulseTest, TexturePulseGrowsHoldsAndFades) {
    pulse->showIndicator("Textures/GUI/ChestIcon");
    RunFor(1.1);
    const Rect r = pulse->tweenRect->rect;
    EXPECT_NEAR(r.width, 0.8f * 540.0f, 0.5f);  // 0.8 of the tap rectangle's width
    // Centred on the whole screen: (960 - 432) / 2 = 264. Centring on the tap rectangle, whose
    // middle is at 492, would give 276.
    EXPECT_NEAR(r.y, (960.0f - r.width) / 2, 0.5f);
    bool drawn = false;
    for (const auto& c : NullRendererCommands())
        if (c.kind == DrawCommand::Kind::Sprite && c.text == "Textures/GUI/ChestIcon") drawn = true;
    EXPECT_TRUE(drawn);
    RunFor(2.0);
    EXPECT_EQ(pulse->tweenRect->alpha, 0.0f);
}

} // namespace
