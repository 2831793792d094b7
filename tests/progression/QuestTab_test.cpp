// Tracking the quests on the HUD's quest rows: a tap tracks or untracks, the last tracked quest
// stays (error sound and the note), a hidden chest row does not count, the choice is saved and a
// loaded choice comes back into the rows, and an ended boss season hides and untracks its row.
#include <gtest/gtest.h>

#include "bosses/BossControllerNew.h"
#include "bosses/UIQuestRowBoss.h"
#include "bosses/UIQuestRowSeasonalBoss.h"
#include "chests/UIQuestRowChestDiscover.h"
#include "engine/ui/Canvas.h"
#include "mining/BootedGame.h"
#include "progression/UIQuestTab.h"
#include "state/GameDataEvents.h"
#include "state/GameDataTutorials.h"
#include "state/GameDataTypes.h"
#include "support/EngineTest.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"
#include "ui/widgets/UITabbedWindow.h"
#include "engine/ui/Text.h"

namespace {

class QuestTabTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        tab = UIQuestTab::Instance.get();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->chestQuest && tab->bossQuest && tab->seasonalBossRow);
    }
    static bool NoteShown() { return engine::Object::FindObjectOfType<UITextInfoModal>() != nullptr; }
    UIQuestTab* tab = nullptr;
};

TEST_F(QuestTabTest, ANewPlayerTracksTheChestAndBossQuestsAndTheLastTrackedOneStays) {
    EXPECT_EQ(GameData::tempQuestTrackingList, (GameData::BoolArray{true, true, false}));
    UIQuestRow* chest = tab->chestQuest.get();
    UIQuestRow* boss = tab->bossQuest.get();
    EXPECT_TRUE(chest->currentlyTracked);
    EXPECT_TRUE(boss->currentlyTracked);
    EXPECT_FALSE(tab->seasonalBossRow->currentlyTracked);
    EXPECT_FALSE(tab->seasonalBossRow->gameObject()->activeSelf()) << "no boss season";

    // The chest row is hidden for a new player: only the boss quest counts, and it stays.
    ASSERT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_EQ(tab->TrackedQuestCount(), 1);
    boss->QuestClicked();
    Frames(1);
    EXPECT_TRUE(boss->currentlyTracked);
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(GameData::tempQuestTrackingList[1], true);

    // With discovery open both count: the boss quest can go, and the choice is saved.
    chest->gameObject()->SetActive(true);
    boss->QuestClicked();
    EXPECT_FALSE(boss->currentlyTracked);
    EXPECT_EQ(GameData::tempQuestTrackingList, (GameData::BoolArray{true, false, false}));
    EXPECT_FLOAT_EQ(boss->TrackingDotCG->alpha, 0);
    boss->QuestClicked();
    EXPECT_TRUE(boss->currentlyTracked);
    EXPECT_FLOAT_EQ(boss->TrackingDotCG->alpha, 1);
}

TEST_F(QuestTabTest, ALoadedChoiceComesIntoTheRowsAndAnEndedSeasonUntracksItsRow) {
    GameData::tempQuestTrackingList = {false, true, true};
    GameData::lastSeasonalBossActive = false;
    tab->LoadCompleted();
    EXPECT_FALSE(tab->chestQuest->currentlyTracked);
    EXPECT_TRUE(tab->bossQuest->currentlyTracked);
    EXPECT_FALSE(tab->seasonalBossRow->currentlyTracked) << "the season has ended";
    EXPECT_EQ(GameData::tempQuestTrackingList, (GameData::BoolArray{false, true, false}));

    // A list too short is neither read nor written.
    GameData::tempQuestTrackingList = {true};
    tab->LoadCompleted();
    EXPECT_TRUE(tab->bossQuest->currentlyTracked);
    EXPECT_EQ(GameData::tempQuestTrackingList, GameData::BoolArray{true});
}

} // namespace

namespace {

// The strip's boss countdown keeps running after the biome menu's quests tab was open: the tab
// holds the strip's own rows while it shows, and giving them back (the menu goes after the main
// screen is back) must leave them following the boss timer.
TEST_F(QuestTabTest, TheStripsBossCountdownRunsOnAfterTheQuestsTab) {
    UIQuestRowBoss* boss = tab->bossQuest.get();
    ASSERT_NE(BossControllerNew::Instance.get(), nullptr) << "the boss timer runs with the main scene";
    BossControllerNew::SetTimer(3 * 3600);
    UIScreenManager* screens = UIScreenManager::Instance.get();
    const std::pair<const char*, void (UIScreenManager::*)()> closes[] = {{"the back key", &UIScreenManager::Back},
                                                                          {"back to the root", &UIScreenManager::BackToRoot}};
    for (const auto& [name, close] : closes) {
        SCOPED_TRACE(name);
        screens->Show(ScreenNames::BiomeScreen);
        Frames(2);
        auto* menu = screens->GetActiveScreenComponent<UITabbedWindow>();
        ASSERT_NE(menu, nullptr);
        menu->ShowTabIndex(1);
        Frames(2);
        ASSERT_EQ(boss->transform()->parent(), tab->QuestLayoutParent.get()) << "the tab holds the row";
        (screens->*close)();
        Frames(3);
        ASSERT_EQ(boss->transform()->parent(), tab->rowsHome.get()) << "the row is back on the strip";

        const std::string before = boss->progressText->text;
        RunFor(3);
        EXPECT_NE(boss->progressText->text, before) << "the countdown moves";
        EXPECT_EQ(boss->progressText->text, BossControllerNew::GetSummonTimerString());
    }
}

} // namespace
