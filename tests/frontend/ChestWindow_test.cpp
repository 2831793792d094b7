// Chests in the window: a tutorial chest put into a slot and started unlocks in five real
// seconds, and the HUD's chest button shows its badge once it is ready; with the third biome open
// the quest strip shows the discovery row, counting the breaks of the top biome.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "bosses/BossQuestPanel.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/UIQuestRowChestDiscover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "mining/UIBiomeButton.h"
#include "mining/UIBiomeSelectScreen.h"
#include "state/GameDataBiomes.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

class ChestWindowTest : public tw::test::WindowTest {
protected:
    static bool BadgeLit() {
        UIHUDController* hud = UIHUDController::Instance.get();
        return hud && hud->chestPipRoot && hud->chestPipRoot->activeInHierarchy();
    }
    void ClickOn(engine::GameObject* go) { Click(engine::RectOf(go)->WorldRect().center()); }
};

TEST_F(ChestWindowTest, AStartedTutorialChestTurnsReadyAndLightsTheChestBadge) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ChestController* chests = ChestController::instance();
    ASSERT_TRUE(chests->TryAddChest(ChestSize::tutorial));
    ChestData& slot = chests->chests[0];
    slot.StartChestTimer();
    ASSERT_EQ(slot.chestState, ChestData::ChestState::Timer);
    EXPECT_EQ(slot.GetTimeStatusString(), "00:00:05");
    Step(60 * 3);
    EXPECT_FALSE(BadgeLit()) << "still counting";
    Shot("chest-counting.png");
    Step(60 * 4);
    EXPECT_EQ(slot.chestState, ChestData::ChestState::Ready);
    EXPECT_TRUE(BadgeLit());
    Shot("chest-ready-badge.png");
}

TEST_F(ChestWindowTest, TravellingToTheThirdBiomeShowsTheDiscoveryRowThatCountsItsBreaks) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    auto* panel = engine::Object::FindObjectOfType<BossQuestPanel>();
    ASSERT_TRUE(panel && panel->chestRow);
    engine::GameObject* rowObject = panel->chestRow->gameObject();
    EXPECT_FALSE(rowObject->activeSelf()) << "no discovery for a new player";
    for (Biomes b : {Biomes::Desert, Biomes::Snow}) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;

    // Through the map to Snow, the top biome: its return to the main screen brings the row.
    ClickOn(engine::GameObject::Find("BiomeButton"));
    Step(30);
    auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_TRUE(window && !window->tabChildren.empty());
    auto* map = window->tabChildren[0]->GetComponent<UIBiomeSelectScreen>();
    ASSERT_NE(map, nullptr);
    ClickOn(map->buttons[static_cast<size_t>(Biomes::Snow)]->gameObject());
    Step(120);
    ASSERT_EQ(BiomeController::CurrentBiome().biomeLocation, Biomes::Snow);
    ASSERT_TRUE(rowObject->activeInHierarchy());

    for (int i = 0; i < 3; ++i) {
        BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
        Step(2);
    }
    const int32_t goal = ChestDiscoverController::instance()->wallBrokenRequired;
    EXPECT_EQ(rowObject->GetComponent<UIQuestRowChestDiscover>()->progressText->text, "3 / " + std::to_string(goal));
    Step(30);
    Shot("chest-discovery-row.png");
}

} // namespace
