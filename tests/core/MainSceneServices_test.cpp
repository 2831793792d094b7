// The shared services the booted main scene hosts: the time-scale controller slows the game and
// brings it back; the asset manager turns a background load into a callback.
#include <gtest/gtest.h>

#include "core/AssetManager.h"
#include "core/TimeScaleController.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "mining/BootedGame.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MainSceneServicesTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    }
    // Scaled seconds that pass in `real` seconds of frames.
    double GameSecondsIn(double real) {
        const double before = Time::timeAsDouble;
        RunFor(real, 0.05);
        return Time::timeAsDouble - before;
    }
};

} // namespace

TEST_F(MainSceneServicesTest, SetTimeScaleSlowsTheGameAndBringsItBack) {
    ASSERT_NE(TimeScaleController::Instance, nullptr);
    EXPECT_NEAR(GameSecondsIn(1.0), 1.0, 0.01);
    TimeScaleController::SetTimeScale(1.0f, 0.25f, 3.0f, 0.0f);
    RunFor(1.0, 0.05);  // the slide down
    EXPECT_NEAR(GameSecondsIn(1.0), 0.25, 0.02) << "held slow";
    RunFor(2.5, 0.05);  // the rest of the hold and the slide back
    EXPECT_NEAR(GameSecondsIn(1.0), 1.0, 0.01);
}

TEST_F(MainSceneServicesTest, TheAssetManagerCallsBackInTheMainScene) {
    ASSERT_NE(AssetManager::instance, nullptr);
    auto boss = std::make_shared<Template>();
    Resources::Register("Prefabs/Bosses/Gorg", boss);
    DelayedAsset record("Prefabs/Bosses/Gorg", "GameObject");
    std::shared_ptr<Template> got;
    AssetManager::instance->GetAsync<Template>(record, [&](std::shared_ptr<Template> t) { got = t; });
    Frames(2);
    EXPECT_EQ(got, boss);
}
