// Switching to a scene's camera and back: at once, behind the wipe (the old view stays until the
// curtain covers it), and after a delay; the main camera found by its role when unset.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "fx/CameraController.h"
#include "fx/CameraTransitionHelper.h"
#include "fx/FadeGUI.h"
#include "support/EngineTest.h"

namespace {

// Runs the helper between two cameras and watches which of them is enabled at chosen moments. The
// fixture puts up the fade curtain, registers only the main camera with the controller and starts
// with the scene's camera off. Leaving and returning behind the wipe are not mirror images, and
// the tests pin down that difference.
class CameraTransitionTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FadeGUI::CreateOverlay();
        main = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
        scene = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
        scene->set_enabled(false);
        CameraController::Create(engine::GameObject::Create("CameraController"),
                                 {{.CameraTypeAssigned = CameraController::CameraType::Main, .CameraInstance = main}});
        helper = engine::GameObject::Create("Transition")->AddComponent<CameraTransitionHelper>();
        helper->SceneCameraToTransitionTo = scene;
        // The helper's MainCamera is left unset; after this frame it is expected to hold the
        // registered one.
        Frames(1);
    }
    engine::Camera* main = nullptr;
    engine::Camera* scene = nullptr;
    CameraTransitionHelper* helper = nullptr;
};

TEST_F(CameraTransitionTest, TheWipeChangesCamerasOnlyOnceTheCurtainCoversTheScreen) {
    EXPECT_EQ(helper->MainCamera.get(), main) << "the registered Main camera";
    helper->TransitionToNewCamera();
    RunFor(CameraTransitionHelper::kWipeSeconds * 0.5);
    EXPECT_TRUE(main->enabled());
    EXPECT_FALSE(scene->enabled());
    // Together with the half before it this makes one and a half wipes, so the change at full
    // cover has happened.
    RunFor(CameraTransitionHelper::kWipeSeconds);
    EXPECT_FALSE(main->enabled());
    EXPECT_TRUE(scene->enabled());
    RunFor(1.0);

    helper->TransitionToMainCameraWithDelayAndWipe(1.0f);
    RunFor(0.9);
    EXPECT_FALSE(main->enabled());
    // 0.9 + 0.2 = 1.1 seconds, just past the delay of 1. Both cameras are on from here until the
    // wipe ends.
    RunFor(0.2);
    EXPECT_TRUE(main->enabled()) << "the main camera comes on at once, under the curtain";
    EXPECT_TRUE(scene->enabled());
    RunFor(CameraTransitionHelper::kWipeSeconds + 0.1);
    EXPECT_FALSE(scene->enabled());
}

TEST_F(CameraTransitionTest, WithoutAWipeOnlyTheMainCameraComesBack) {
    // The switched state is set by hand, so no earlier transition is involved.
    main->set_enabled(false);
    scene->set_enabled(true);
    helper->TransitionToMainCameraWithDelay(0.5f);
    RunFor(0.4);
    EXPECT_FALSE(main->enabled());
    RunFor(0.2);
    EXPECT_TRUE(main->enabled());
    EXPECT_TRUE(scene->enabled()) << "no wipe: the scene's camera is left as it is";
}

} // namespace
