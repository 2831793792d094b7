#include <gtest/gtest.h>

#include "core/TimerController.h"
#include "engine/Application.h"
#include "support/EngineTest.h"
#include "ui/GUIextensions.h"

using namespace engine;
using AR = GUIextensions::AspectRatio;

namespace {
class GUIextensionsTest : public tw::test::EngineTest {
protected:
    GUIextensions* ext = nullptr;
    int rescaled = 0, swapped = 0;
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        GameObject::Create("Timers")->AddComponent<TimerController>();
        ext = GameObject::Create("GUIextensions")->AddComponent<GUIextensions>();
        GUIextensions::ScreenRescaled += Action::Anonymous([this] { ++rescaled; });
        GUIextensions::ScreenLandscapeSwap += Action::Anonymous([this] { ++swapped; });
        Frames(1);
    }
};
} // namespace

TEST_F(GUIextensionsTest, PhoneRotationIsNoticedWithinASecond) {
    Screen::SetSize(960, 540);
    RunFor(2.1, 0.05);
    EXPECT_EQ(rescaled, 1);
    EXPECT_FALSE(GUIextensions::IsLandscape);
    EXPECT_EQ(GUIextensions::desiredWidth, 540);
}

TEST_F(GUIextensionsTest, DraggedWindowSnapsOnceStable) {
    GUIextensions::IsLandscape = true;
    Screen::SetSize(1000, 560);
    ext->ResizeCheck();
    EXPECT_TRUE(ext->isDragging);
    EXPECT_EQ(rescaled, 0);
    ext->ResizeCheck();
    EXPECT_EQ(GUIextensions::CurrentAspectRatio, AR::LAND_16_9);
    EXPECT_EQ(GUIextensions::desiredWidth, 996);
    EXPECT_EQ(Screen::resolutionRequest.width, 996);
    EXPECT_EQ(Screen::resolutionRequest.height, 560);
    EXPECT_EQ(rescaled, 1);
    EXPECT_EQ(swapped, 0) << "already landscape";

    ext->ScreenHasScaled(40, 60);  // smaller than the minimum: taken as 100 x 100
    EXPECT_EQ(GUIextensions::desiredHeight, 100);
}

// A portrait window dragged into landscape: the layouts hear of the swap once, when the drag
// starts, and the snap at its end swaps nothing more.
TEST_F(GUIextensionsTest, APortraitWindowDraggedIntoLandscapeSwapsTheLayoutOnce) {
    Screen::SetSize(960, 600);
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    ext->ResizeCheck();
    EXPECT_TRUE(GUIextensions::IsLandscape);
    EXPECT_EQ(swapped, 1);
    ext->ResizeCheck();
    EXPECT_EQ(GUIextensions::CurrentAspectRatio, AR::LAND_16_10);
    EXPECT_EQ(swapped, 1);
    Screen::orientation = ScreenOrientation::Portrait;
}

TEST_F(GUIextensionsTest, ClosestRatiosAndOrientationChanges) {
    EXPECT_EQ(ext->ClosestAspectRatio(0.5f), AR::PORT_9_19p5);
    GUIextensions::IsLandscape = true;
    EXPECT_EQ(ext->ClosestAspectRatio(1.5f), AR::LAND_16_10);
    GUIextensions::ChangeOrientation(true);
    EXPECT_EQ(swapped + rescaled, 0);
    GUIextensions::ChangeOrientation(false);
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(rescaled, 1);
}

// The dragged shape picks the classes it snaps to, so a landscape window goes back to portrait.
TEST_F(GUIextensionsTest, ALandscapeWindowDraggedBackToPortraitSnapsToPortrait) {
    struct Case {
        const char* name;
        int w, h;
        int snappedWidth;
        AR ratio;
        bool landscape;
    };
    const Case cases[] = {
        {"into landscape", 1000, 560, 996, AR::LAND_16_9, true},
        {"back to portrait", 540, 960, 540, AR::PORT_9_16, false},  // already 9:16: kept, no drift
        {"landscape again", 960, 600, 960, AR::LAND_16_10, true},
        {"a square turns portrait", 800, 800, 600, AR::PORT_3_4, false},
    };
    int swaps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ext->ScreenHasScaled(c.w, c.h);
        EXPECT_EQ(GUIextensions::CurrentAspectRatio, c.ratio);
        EXPECT_EQ(GUIextensions::desiredWidth, c.snappedWidth);
        EXPECT_EQ(Screen::resolutionRequest.width, c.snappedWidth);
        EXPECT_EQ(GUIextensions::IsLandscape, c.landscape);
        EXPECT_EQ(swapped, ++swaps) << "each change of shape swaps once";
    }
}

// The desktop window runs both checks: the phone's one-second check must not take a drag's change
// first, or the window keeps the size it was dragged to, unsnapped, and a drag into landscape
// keeps the portrait layout. Wherever in the second the drag ends, it snaps, and a landscape one
// swaps the layout.
TEST_F(GUIextensionsTest, AWindowDraggedAtAnyMomentSnapsToTheShapeAsked) {
    ext->WatchWindowDrags();
    struct Case {
        const char* name;
        int w, h;
        int snappedWidth;
        bool landscape;
    };
    const Case cases[] = {
        {"small", 320, 480, 360, false},
        {"large", 720, 1280, 720, false},
        {"landscape", 960, 600, 960, true},
        {"back", 540, 960, 540, false},
    };
    for (int phase = 0; phase < 20; ++phase)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(phase * 0.05) + " s");
            RunFor(phase * 0.05, 0.05);
            Screen::SetSize(c.w, c.h);  // the player's drag, as the window reports it
            Screen::orientation = c.w > c.h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
            RunFor(1.0, 0.05);
            EXPECT_EQ(Screen::resolutionRequest.width, c.snappedWidth);
            EXPECT_EQ(Screen::resolutionRequest.height, c.h);
            EXPECT_EQ(GUIextensions::IsLandscape, c.landscape);
            Screen::SetSize(Screen::resolutionRequest.width, Screen::resolutionRequest.height);  // the window takes the snap
            RunFor(0.5, 0.05);
        }
    Screen::orientation = ScreenOrientation::Portrait;
}

