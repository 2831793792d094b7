/*
 * Drives scene loading through the controller's static events and state. The fixture registers two
 * small scenes, loads the loading scene so that a controller exists, and only then subscribes
 * handlers that append to one shared list, whose order the tests compare. A main scene load is
 * requested first and then stepped with Frames before its events are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTest.h"
#include "engine/SceneManager.h"

using namespace engine;

namespace {
class SceneControllerTest : public tw::test::CoreTest {
protected:
    std::vector<std::string> events;
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::Register("__Scenes/LoadingScene", [] {
            GameObject::Create("SceneController")->AddComponent<SceneController>();
        });
        SceneManager::Register("__Scenes/DefaultScene", [] { GameObject::Create("Main"); });
        SceneManager::LoadScene("__Scenes/LoadingScene");
        SceneController::OnSceneStart += Delegate<void(const std::string&)>::Anonymous(
            [this](const std::string& n) { events.push_back("scene:" + n); });
        SceneController::OnMainSceneStart += Action::Anonymous([this] { events.push_back("main"); });
    }
};
} // namespace

TEST_F(SceneControllerTest, MainSceneLoadsOnceAndAnnouncesItself) {
    ASSERT_NE(SceneController::Instance, nullptr);
    SceneController::Instance->LoadMainScene();
    SceneController::Instance->LoadMainScene();  // a load is running: ignored
    // The name is reported without the __Scenes/ prefix it was registered under, and it is empty
    // again once the load has finished.
    EXPECT_EQ(SceneController::CurrentSceneLoading, "DefaultScene");
    Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"scene:DefaultScene", "main"}));
    EXPECT_TRUE(SceneController::IsMainScene());
    EXPECT_TRUE(SceneController::CurrentSceneLoading.empty());
    SceneController::Instance->LoadScene("LoadingScene");  // refused from the main scene
    Frames(10);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_NE(SceneController::Instance, nullptr) << "kept across the switch";

    events.clear();
    // Raising the events by hand gives main first and the scene event second, the reverse of the
    // order recorded after the real load above.
    SceneController::Instance->InvokeMainSceneLoadEvent();
    EXPECT_EQ(events, (std::vector<std::string>{"main", "scene:DefaultScene"}));
}

TEST_F(SceneControllerTest, ProgressBarFollowsTheLoad) {
    struct Bar : IFillAmount {
        std::vector<float> seen;
        void SetFillAmount(float a) override { seen.push_back(a); }
    } bar;
    SceneController::Instance->ProgressBarContent = &bar;
    SceneController::Instance->LoadMainScene();
    Frames(10);
    ASSERT_FALSE(bar.seen.empty());
    // Starts at 1 because each value is compared with the one before it; equal neighbours pass, so
    // the bar may pause but not move back.
    for (size_t i = 1; i < bar.seen.size(); ++i) EXPECT_GE(bar.seen[i], bar.seen[i - 1]);
    // The controller holds a bare pointer to a local of this test, so it is cleared before bar
    // goes out of scope.
    SceneController::Instance->ProgressBarContent = nullptr;
}

TEST_F(SceneControllerTest, ReloadWithLoadingSceneLeavesTheMainScene) {
    SceneController::Instance->LoadMainScene();
    Frames(10);
    events.clear();
    SceneController::Instance->ReloadWithLoadingScene();
    // No frame is stepped before these checks: the switch has to be complete when the call
    // returns.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoadingScene");
    EXPECT_EQ(SceneController::CurrentSceneActive, "LoadingScene");
    EXPECT_TRUE(events.empty());
}
