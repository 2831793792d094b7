// The shake helper's two ways to fire (by itself after its delay with its own times, and on call
// with the power's remaining seconds) and the cracked screen that mends over half a second.
#include <gtest/gtest.h>

#include "engine/CameraShaker.h"
#include "engine/ScreenOverlay.h"
#include "fx/CameraGlassBreakHelper.h"
#include "fx/CameraShakeHelper.h"
#include "pickaxes/PickaxePowerController.h"
#include "support/EngineTest.h"

namespace {

// Steps the two helpers along a timeline and reads the effect from the component each one drives:
// the shaker's count and last shake, or the overlay's strength and enabled state. The helpers sit
// on objects of their own, apart from the camera's component. The shaker is found without being
// assigned, while the glass overlay is handed over. The checks fall on both sides of each change,
// so one that comes early or late fails.
class CameraShakeAndGlassTest : public tw::test::EngineTest {};

TEST_F(CameraShakeAndGlassTest, TheShakeStartsByItselfWithItsOwnTimesAndOnCallWithThePowersSeconds) {
    auto* shaker = engine::GameObject::Create("MainCamera")->AddComponent<engine::CameraShaker>();
    auto* helper = engine::GameObject::Create("Shake")->AddComponent<CameraShakeHelper>();
    helper->Magnitude = 2;
    helper->Roughness = 3;
    helper->FadeInTime = 0.1f;
    helper->FadeOutTime = 0.4f;
    helper->DelaySeconds = 0.5f;
    helper->RotationInfluence = {0, 0, 4};
    helper->ShouldUsePickaxePowerDuration = true;
    PickaxePowerController::CurrentDuration = 7;
    // 0.4 seconds is short of the 0.5 delay; the 0.2 that follow bring the total to 0.6, just past
    // it.
    RunFor(0.4);
    EXPECT_EQ(shaker->ShakeCount(), 0) << "waits for its delay";
    RunFor(0.2);
    ASSERT_EQ(shaker->ShakeCount(), 1);
    EXPECT_FLOAT_EQ(shaker->LastShake()->magnitude, 2.0f);
    EXPECT_FLOAT_EQ(shaker->LastShake()->fadeInDuration, 0.1f) << "the start by itself keeps its own times";
    EXPECT_FLOAT_EQ(shaker->LastShake()->fadeOutDuration, 0.4f);
    EXPECT_FLOAT_EQ(shaker->LastShake()->rotationInfluence.z, 4.0f);

    // Only this call makes use of ShouldUsePickaxePowerDuration: the 7 seconds replace both fade
    // times, and they are written over the helper's own 0.1.
    helper->StartShake();
    ASSERT_EQ(shaker->ShakeCount(), 2);
    EXPECT_FLOAT_EQ(shaker->LastShake()->fadeInDuration, 7.0f) << "as long as the power still runs";
    EXPECT_FLOAT_EQ(shaker->LastShake()->fadeOutDuration, 7.0f);
    EXPECT_FLOAT_EQ(helper->FadeInTime, 7.0f) << "and kept";

    // One that does not start by itself shakes only when called.
    auto* onCall = engine::GameObject::Create("OnCall")->AddComponent<CameraShakeHelper>();
    onCall->ShouldStartImmediately = false;
    RunFor(1.0);
    EXPECT_EQ(shaker->ShakeCount(), 2);
    onCall->StartShake();
    EXPECT_EQ(shaker->ShakeCount(), 3);
}

TEST_F(CameraShakeAndGlassTest, TheCrackHoldsItsStrengthThenMendsToZeroAndStaysEnabledUntilTheHelperGoes) {
    auto* glass = engine::GameObject::Create("MainCamera")->AddComponent<engine::ScreenOverlay>();
    glass->look = "BrokenGlass";
    // Switched off first, so that finding it enabled shows the helper's doing.
    glass->set_enabled(false);
    auto* helper = engine::GameObject::Create("Glass")->AddComponent<CameraGlassBreakHelper>();
    helper->CameraFilterInstance = glass;
    helper->ValueForBroken = 0.8f;
    Frames(1);
    helper->BreakForADuration(1.0f);
    EXPECT_TRUE(glass->enabled());
    EXPECT_FLOAT_EQ(glass->GetFloat(glass->strengthProperty), 0.8f);
    // Seconds since the break: 0.9 is within the hold, 1.25 is halfway through the half second of
    // mending, and 1.75 is past its end at 1.5.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(glass->GetFloat(glass->strengthProperty), 0.8f) << "broken for the whole second";
    RunFor(0.35);
    EXPECT_GT(glass->GetFloat(glass->strengthProperty), 0.0f);
    EXPECT_LT(glass->GetFloat(glass->strengthProperty), 0.8f) << "mending";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(glass->GetFloat(glass->strengthProperty), 0.0f);
    EXPECT_TRUE(glass->enabled()) << "left on at nothing";

    // The overlay lives on the camera's object, so it outlasts the helper and can still be asked
    // whether it was switched off.
    engine::Object::DestroyImmediate(helper->gameObject());
    EXPECT_FALSE(glass->enabled());
}

}  // namespace
