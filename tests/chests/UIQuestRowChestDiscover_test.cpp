// The chest discovery row on the HUD's quest strip: hidden until discovery opens, then tracked,
// counting the breaks of the top biome and pulsing at a break that does not count.
#include "chests/UIQuestRowChestDiscover.h"

#include <gtest/gtest.h>

#include "bosses/BossQuestPanel.h"
#include "chests/ChestDiscoverController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "engine/ui/Canvas.h"
#include "state/GameDataBiomes.h"
#include "support/EngineTest.h"
#include "support/Tutorials.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;

namespace {

class UIQuestRowChestDiscoverTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        auto* panel = Object::FindObjectOfType<BossQuestPanel>();
        ASSERT_NE(panel, nullptr);
        row = panel->chestRow.get();
        ASSERT_NE(row, nullptr);
    }
    // A menu opened and closed again: the strip redraws its chest row on the way back.
    void VisitAMenu() {
        UIScreenManager::Instance->Show(ScreenNames::InventoryMenu);
        Frames(2);
        UIScreenManager::Instance->BackToRoot();
        Frames(2);
    }
    void BreakOne() {
        BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
        Frames(1);
    }
    UIQuestRowChestDiscover* row = nullptr;
};

} // namespace

// A player still in the first tutorials sees no quest strip (no boss countdown with paid skips);
// it comes with the boss feature, as the ability tutorial ends.
TEST_F(UIQuestRowChestDiscoverTest, TheStripWaitsForTheBossFeature) {
    auto* panel = Object::FindObjectOfType<BossQuestPanel>();
    tw::test::TutorialPending(TutorialType::FTE5_ability);
    TutorialController::OnTutorialStateChange.Invoke();
    Frames(1);
    ASSERT_FALSE(TutorialController::BossEnabled());
    EXPECT_FALSE(panel->rowsCanvas->enabled());
    TutorialController::MarkTutorialComplete(TutorialType::FTE5_ability);
    Frames(1);
    ASSERT_TRUE(TutorialController::BossEnabled());
    EXPECT_TRUE(panel->rowsCanvas->enabled());
}

TEST_F(UIQuestRowChestDiscoverTest, ItShowsOnceAPurchaseOpensDiscoveryAndCountsOnlyTheTopBiome) {
    EXPECT_FALSE(row->gameObject()->activeSelf()) << "a new player has no discovery";
    for (Biomes b : {Biomes::Plain, Biomes::Desert, Biomes::Snow}) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
    VisitAMenu();
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_TRUE(row->currentlyTracked) << "tracked from the start";
    const int32_t goal = ChestDiscoverController::instance()->wallBrokenRequired;
    ASSERT_GT(goal, 0);
    EXPECT_EQ(row->progressText->text, "0 / " + std::to_string(goal));

    // Plain is below the top biome: nothing counted, the count pulses.
    BreakOne();
    EXPECT_EQ(row->progressText->text, "0 / " + std::to_string(goal));
    EXPECT_NE(row->wrongBiomeAni->TweenIDs()[2], -1) << "the pop runs";

    BiomeController::SetBiome(Biomes::Snow, false, false, false);
    BreakOne();
    BreakOne();
    EXPECT_EQ(row->progressText->text, "2 / " + std::to_string(goal));
    EXPECT_FLOAT_EQ(row->progressBar->barImage->fillAmount, 2.0f / static_cast<float>(goal));

    // Put away, it no longer follows the discovery.
    row->DeactivateView();
    BreakOne();
    EXPECT_EQ(row->progressText->text, "2 / " + std::to_string(goal));
}
