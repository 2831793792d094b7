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
