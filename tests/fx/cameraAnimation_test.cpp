// The main camera's wobble on the manual clock: a timed quake that ends level, a second quake
// during one, the push back from a steep roll, the power's continuous wobble and its end, the
// hand-over between main cameras and the sideways place for the screen's shape.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ResourceManager.h"
#include "engine/Camera.h"
#include "engine/Routine.h"
#include "fx/cameraAnimation.h"
#include "pickaxes/PickaxePowerController.h"
#include "support/EngineTest.h"
#include "ui/GUIextensions.h"

namespace {

using engine::Quaternion;
using PS = PickaxePowerController::PowerState;

// Sets a camera wobbling and steps the clock frame by frame, reading its roll to see when the
// wobble starts, how far it turns and how it ends. SetUp() makes one main camera and leaves it
// registered as the current one, which the tests share through cam. Roll() gives the raw angle,
// Tilt() the signed one, and Level() asks for no rotation at all. Other tests raise the power and
// rescale events that the camera listens to, or add further cameras to see which one is current.
class CameraAnimationTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cam = MakeCamera("MainCamera");
        // The camera registers itself within this frame; before it, Current() need not be this
        // camera.
        Frames(1);
        ASSERT_EQ(cameraAnimation::Current(), cam);
    }
    static cameraAnimation* MakeCamera(const char* name, bool main = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->localPosition = {0, 0, -10};
        go->AddComponent<engine::Camera>();
        auto* anim = go->AddComponent<cameraAnimation>();
        // Set before the first frame, because the flag decides whether the camera registers.
        anim->isMainCamera = main;
        return anim;
    }
    // Runs from 0 to 360, so a slight roll to the negative side reads as 352 and not as -8.
    float Roll() const { return cam->transform()->localRotation.EulerAngles().z; }
    void SetRoll(float z) const { cam->transform()->localRotation = Quaternion::Euler(0, 0, z); }
    bool Level() const { return cam->transform()->rotation() == Quaternion::Identity(); }
    // Signed degrees from level.
    float Tilt() const { return Roll() > 180 ? Roll() - 360 : Roll(); }

    cameraAnimation* cam = nullptr;
};

TEST_F(CameraAnimationTest, ATimedQuakeWobblesThenEndsExactlyLevelAndASecondOneMeanwhileChangesNothing) {
    cam->TNTQuake(0.5f, 0.2f);
    EXPECT_TRUE(cam->quakeOn);
    RunFor(0.2);
    EXPECT_NE(Tilt(), 0.0f) << "wobbling";
    // Comes 0.2 s into the first quake. At 0.55 s that one is over, while a restarted quake would
    // run for another 4.65 s.
    cam->TNTQuake(5.0f, 3.0f);  // ignored: neither the length nor the ease-back changes
    RunFor(0.35);
    EXPECT_FALSE(cam->quakeOn) << "over after the first quake's half second";
    // The ease-back takes 0.2 s from the end at 0.5 s, so it is complete by 0.85 s.
    RunFor(0.3);
    EXPECT_TRUE(Level()) << "eased back over 0.2 s to no rotation at all";
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0u) << "nothing left running while level";
    RunFor(5.0);
    EXPECT_TRUE(Level());
}

TEST_F(CameraAnimationTest, FromASteepRollTheNextStepAlwaysTurnsBackByOneToTwoUnits) {
    const double dt = 1.0 / 60.0;
    // The turn of one frame at the base wobble speed; a step back must lie between one and two of
    // these.
    const float unit = static_cast<float>(dt) * cameraAnimation::kWobbleDegreesPerSecond;
    const struct {
        float from;
        float sign;  // the way back
    } cases[] = {{12.0f, -1.0f}, {14.5f, -1.0f}, {352.0f, +1.0f}, {350.5f, +1.0f}};
    // The power's wobble has no end of its own, so it lasts through all 80 steps.
    cam->pickaxePowerFireShake(true);
    for (const auto& c : cases) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(testing::Message() << c.from << " step " << i);
            // Put back before each step, so that every one starts from the steep roll and not from
            // where the last one ended.
            SetRoll(c.from);
            const float before = Roll();
            Frames(1, dt);
            // The sign makes a turn toward level positive on both sides: down from 12, up from
            // 352. No step comes near the jump between 360 and 0.
            const float turned = (Roll() - before) * c.sign;
            // The small margins here and below allow for float rounding in the conversion between
            // rotation and angles.
            EXPECT_GE(turned, unit * 0.999f);
            EXPECT_LE(turned, unit * 2.001f);
        }
    }
}

TEST_F(CameraAnimationTest, ThePowersWobbleRunsUntilTheMeterLeavesActiveAndEasesBackOnlyAtTheEnd) {
    cam->pickaxePowerFireShake(true);
    RunFor(10.0);
    EXPECT_TRUE(cam->quakeOn) << "no end of its own";
    // A known roll, so that stopping without easing back can be told from returning to level.
    SetRoll(7.0f);
    PickaxePowerController::SignalPickaxePowerEvent(PS::End);
    EXPECT_FALSE(cam->quakeOn) << "stopped at once";
    Frames(3);
    EXPECT_NEAR(Tilt(), 7.0f, 1e-3f) << "no ease-back: the roll stays where it stopped";

    // Counted from this call: at 0.15 s the wait still holds the roll at 7, at 0.30 s it is on its
    // way, and by 0.50 s it is level.
    cam->EndQuake();
    RunFor(0.15);
    EXPECT_NEAR(Tilt(), 7.0f, 1e-3f) << "the ease-back waits 0.2 s";
    RunFor(0.15);
    EXPECT_GT(Tilt(), 0.0f);
    EXPECT_LT(Tilt(), 7.0f) << "easing back";
    RunFor(0.2);
    EXPECT_TRUE(Level());

    // The power's own Active state leaves a wobble running.
    cam->pickaxePowerFireShake(true);
    PickaxePowerController::SignalPickaxePowerEvent(PS::Active);
    EXPECT_TRUE(cam->quakeOn);
    cam->pickaxePowerFireShake(false);
    EXPECT_FALSE(cam->quakeOn);
}

TEST_F(CameraAnimationTest, ALaterMainCameraTakesTheCallsAndHandsThemBackWhenItGoes) {
    cameraAnimation* other = MakeCamera("OtherCamera", false);
    Frames(1);
    EXPECT_EQ(cameraAnimation::Current(), cam) << "a camera that is not the main one never registers";
    cameraAnimation* later = MakeCamera("SceneCamera");
    Frames(1);
    EXPECT_EQ(cameraAnimation::Current(), later);
    // No frame runs between the removal and the checks, so the hand-over has to happen during
    // destruction itself.
    engine::Object::DestroyImmediate(later->gameObject());
    EXPECT_EQ(cameraAnimation::Current(), cam);
    EXPECT_EQ(ResourceManager::camAnimation.get(), cam);
    (void)other;
}

TEST_F(CameraAnimationTest, TheCameraStandsAsideForLandscapeWhenTheScreenIsRescaled) {
    using AR = GUIextensions::AspectRatio;
    const struct {
        AR ratio;
        float x;
    } cases[] = {{AR::LAND_16_9, -2.25f}, {AR::PORT_9_16, 0.0f}, {AR::LAND_5_4, -2.25f}, {AR::PORT_3_4, 0.0f}};
    // Landscape and portrait alternate, so the camera has to move aside and also come back to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ratio));
        // The ratio must be set before the event, because the camera places itself when the event
        // arrives.
        GUIextensions::CurrentAspectRatio = c.ratio;
        GUIextensions::ScreenRescaled.Invoke();
        EXPECT_FLOAT_EQ(cam->transform()->position().x, c.x);
        EXPECT_FLOAT_EQ(cam->transform()->position().z, -10.0f) << "only x moves";
    }
}

}  // namespace
