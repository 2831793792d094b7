// The screen capture behind the snowman's share button: nothing until it is enabled, then one
// picture per tap, taken in a frame without the objects it hides, and the answer reported.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Object.h"
#include "services/ScreenCapture.h"
#include "support/EngineTest.h"
#include "support/FakeSocialNetwork.h"

namespace {

using namespace engine;

class ScreenCaptureTest : public tw::test::EngineTest {};

TEST_F(ScreenCaptureTest, SharesOnePictureWithoutItsButtonOnlyOnceEnabled) {
    auto& social = tw::test::FakeSocialNetwork::Install();
    GameObject* root = GameObject::Create("Polaroid");
    GameObject* button = GameObject::Create("Share");
    button->transform()->SetParent(root->transform());
    auto* capture = root->AddComponent<ScreenCapture>();
    capture->hideWhileCapturing = {button};
    std::vector<bool> answers;
    capture->OnShared.Add(Delegate<void(bool)>::Anonymous([&answers](bool shared) { answers.push_back(shared); }));
    bool buttonShownWhileSharing = true;
    social.whileSharing = [&] { buttonShownWhileSharing = button->activeSelf(); };

    capture->Share();
    Frames(2);
    EXPECT_TRUE(social.pictures.empty()) << "not before the flash has gone";

    capture->ScreenCapEnabled = true;
    capture->Share();
    capture->Share();  // a second tap in the same frame takes no second picture
    EXPECT_FALSE(button->activeSelf());
    Frames(1);
    ASSERT_EQ(social.pictures.size(), 1u);
    EXPECT_FALSE(buttonShownWhileSharing);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(answers, std::vector<bool>{true});

    social.pictureShared = false;
    capture->Share();
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

} // namespace
