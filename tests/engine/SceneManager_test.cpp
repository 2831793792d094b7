/*
 * Checks scene loading by name, both at once and over several frames. SetUp registers two scenes
 * whose builders each create one named object, so finding that object tells which scene is
 * present. Scenes are registered under a path but can be loaded and reported by the last part of
 * it.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

class SceneManagerTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("__Scenes/First", [] { GameObject::Create("FirstThing"); });
        SceneManager::Register("__Scenes/Second", [] { GameObject::Create("SecondThing"); });
    }
};

TEST_F(SceneManagerTest, BackgroundLoadCompletesOverFramesAndReplacesTheScene) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    auto* kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    std::string loaded;
    auto handler = Delegate<void(const std::string&)>::Anonymous([&](const std::string& n) { loaded = n; });
    SceneManager::sceneLoaded().Add(handler);

    auto op = SceneManager::LoadSceneAsync("__Scenes/Second");
    ASSERT_TRUE(op);
    float last = -1;
    int frames = 0;
    // The cap of ten frames keeps a load that never finishes from hanging the test. Until the load
    // is done, progress may not fall and the old scene's object must still be found.
    while (!op->isDone && frames < 10) {
        EXPECT_GE(op->progress, last);
        last = op->progress;
        EXPECT_NE(GameObject::Find("FirstThing"), nullptr);
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(loaded, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    // The old object is looked for one frame after completion, which leaves time for deferred
    // destruction.
    Frames(1);
    EXPECT_EQ(GameObject::Find("FirstThing"), nullptr);
    EXPECT_NE(GameObject::Find("SecondThing"), nullptr);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}
