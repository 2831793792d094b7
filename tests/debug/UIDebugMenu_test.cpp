// The log and artifact panel: the stress test ends with exactly 70 artifacts and full slots, the
// consistency test compares totals only from its third pass on, the log box keeps its text after a
// clear until the next line, and the seed sum wraps like a checksum.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameModule.h"
#include "debug/DebugCommands.h"
#include "debug/UIDebugMenu.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "items/ArtifactController.h"
#include "items/ArtifactData.h"
#include "mining/BootedGame.h"
#include "save/SaveSystem.h"
#include "support/EngineTest.h"

namespace {

class UIDebugMenuTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        panel = UIDebugMenu::Instance.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << "built off";
        panel->gameObject()->SetActive(true);
    }
    UIDebugMenu* panel = nullptr;
};

TEST_F(UIDebugMenuTest, ItsOwnCommandShowsAndHidesThePanel) {
    panel->gameObject()->SetActive(false);
    GameModules::RegisterDebugCommands();
    EXPECT_TRUE(DebugCommands::Validate("logpanel", {"x"}).has_value());
    ASSERT_FALSE(DebugCommands::Run("logpanel", {}).has_value());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    ASSERT_FALSE(DebugCommands::Run("logpanel", {}).has_value());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(UIDebugMenuTest, TheStressTestEndsWithSeventyArtifactsAndFullSlots) {
    for (int i = 0; i < 5; ++i) panel->AddArtifact();
    panel->TestArtifactStatCheating();
    EXPECT_EQ(ArtifactController::GetAllArtifacts().size(), 70u);
    EXPECT_EQ(ArtifactController::NumEquipped(), ArtifactController::numArtifactSlots());
    EXPECT_NE(panel->logs.find("End of artifact stress test\n"), std::string::npos);

    // The box keeps what it showed until the next line arrives.
    panel->ClearLog();
    EXPECT_TRUE(panel->logs.empty());
    EXPECT_NE(panel->logText->text.find("End of artifact stress test"), std::string::npos);
    panel->HandleLog("next", "", 0);
    EXPECT_EQ(panel->logText->text, "next\n");
}

TEST_F(UIDebugMenuTest, LoadsCompareTotalsFromTheThirdPassOn) {
    panel->AddArtifact();
    panel->TestArtifactLoading();
    Frames(2);
    // The first load only sets the reference, even with different totals than before.
    SaveSystem::LoadCompletedEvent.Invoke();
    Frames(3);
    EXPECT_TRUE(panel->loadCompleted);
    EXPECT_EQ(panel->currNum, 1);
    EXPECT_EQ(panel->logs.find("not equal"), std::string::npos);
    // Passes run on without waiting for further loads, a second and some frames each.
    Frames(300, 0.05);
    ASSERT_GE(panel->iterator, 2);
    panel->AddArtifact();
    SaveSystem::LoadCompletedEvent.Invoke();
    Frames(4);
    EXPECT_NE(panel->logs.find("Artifact number not equal: 2/1"), std::string::npos) << panel->logs;
    const size_t before = panel->logs.size();
    // A load that changes nothing says only that it completed.
    SaveSystem::LoadCompletedEvent.Invoke();
    Frames(4);
    EXPECT_NE(panel->logs.find("Load complete. Artifact count: 2\n", before), std::string::npos);
    EXPECT_EQ(panel->logs.find("not equal", before), std::string::npos) << panel->logs.substr(before);
}

TEST(UIDebugMenuSums, LevelsAddAndSeedsWrap) {
    std::vector<std::shared_ptr<ArtifactData>> list;
    for (int32_t seed : {INT32_MAX, 2}) {
        auto a = std::make_shared<ArtifactData>();
        a->basePowerLevel = 3;
        a->randomSeedValue = seed;
        list.push_back(a);
    }
    EXPECT_EQ(UIDebugMenu::GetArtifactLevelSum(list), 6);
    EXPECT_EQ(UIDebugMenu::GetArtifactSeedSum(list), INT32_MIN + 1);
}

} // namespace
