// The chest store tutorial: starting makes the free chest ready and takes a day off every counting
// timer, the chest tab moves the finger, a chest opened moves it to the runic store button, and the
// first tap half a second later opens the store on its runic tab and completes it.
#include "chests/ChestController.h"
#include "save/EncryptPrefs.h"
#include "state/GameDataBiomes.h"
#include "store/UISpecialofferUpsell.h"
#include "tutorials/FTETutorial_3.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/TutorialTest.h"
#include "tutorials/TutorialsSave.h"
#include "tutorials/UIFTEFinger.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;
using Step7 = FTETutorial_7::TutState;
using CS = ChestData::ChestState;

namespace {

class ChestStoreTutorialTest : public tw::test::TutorialTest {};

TEST_F(ChestStoreTutorialTest, TimersLoseADayAndTheFirstTapAfterTheChestOpensTheRunicStore) {
    ChestController* chests = ChestController::instance();
    ASSERT_NE(chests, nullptr);
    ASSERT_TRUE(chests->TryAddChest(ChestSize::iron));
    ASSERT_TRUE(chests->TryAddChest(ChestSize::gold));
    chests->chests[0].chestState = CS::Timer;
    chests->chests[0].remainDurationSeconds = 90000;
    chests->chests[1].chestState = CS::Timer;
    chests->chests[1].remainDurationSeconds = 3600;
    tw::test::TutorialPending(TutorialType::FTE3_skill);

    FTETutorial_7* tut = Start<FTETutorial_7>(TutorialType::FTE7_cheststore);
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(tut->state, Step7::ChestOpening);
    EXPECT_EQ(chests->freeChests[0].chestState, CS::Ready);
    EXPECT_EQ(chests->chests[0].remainDurationSeconds, 90000 - 86400);
    EXPECT_EQ(chests->chests[1].chestState, CS::Ready);
    EXPECT_TRUE(tut->finger->gameObject()->activeSelf());

    Screens().Show(ScreenNames::ChestScreen);
    RunFor(0.6);
    EXPECT_EQ(analytics->Count("FTE_OpenChestMenu"), 1) << "the chest tab showed the free chest";
    Screens().BackToRoot();
    Frames(1);

    ChestController::OnChestOpenEvent.Invoke();
    EXPECT_EQ(tut->state, Step7::ChestOpened);
    EXPECT_EQ(analytics->Count("FTE_FreeChestOpened"), 1);
    tut->ScreenClick();  // too soon
    EXPECT_FALSE(Screens().HasActiveNonRootScreen());
    RunFor(0.6);
    tut->ScreenClick();
    // The generic offer's upsell opens over the store on its runic tab.
    EXPECT_EQ(Screens().GetActiveScreenName(), UISpecialofferUpsell::kScreenName);
    ASSERT_NE(Screens().LoadedScreen(ScreenNames::StoreScreen), nullptr);
    auto* tabs = Screens().LoadedScreen(ScreenNames::StoreScreen)->GetComponent<UITabbedWindow>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->m_lastIndex, FTETutorial_7::kRunicStoreTab);
    EXPECT_EQ(analytics->Count("FTE_SpecialOfferShown"), 1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE7_cheststore));
    RunFor(15.1);
    EXPECT_NE(Shown<FTETutorial_3>(), nullptr) << "the skill tutorial follows";
}

TEST_F(ChestStoreTutorialTest, TheDayComesOffTheTimersOncePerGameHoweverOftenTheTutorialIsMade) {
    ChestController* chests = ChestController::instance();
    ASSERT_NE(chests, nullptr);
    ASSERT_TRUE(chests->TryAddChest(ChestSize::iron));
    chests->chests[0].chestState = CS::Timer;
    chests->chests[0].remainDurationSeconds = 3 * 86400;
    FTETutorial_7* tut = Start<FTETutorial_7>(TutorialType::FTE7_cheststore);
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(chests->chests[0].remainDurationSeconds, 2 * 86400);
    // The game stops before the tutorial is done: the flag goes with the save.
    EncryptPrefs saved;
    TutorialsSave::Capture(saved);
    EXPECT_TRUE(saved.chestStoreTutorialDayTaken);
    FTETutorial_7::DayTaken = false;
    TutorialsSave::Restore(saved, HookPhase::After);
    // And the next start makes the tutorial again, still unfinished.
    tut->KillTutorial();
    Frames(2);
    ASSERT_NE(Start<FTETutorial_7>(TutorialType::FTE7_cheststore), nullptr);
    Frames(2);
    EXPECT_EQ(chests->chests[0].remainDurationSeconds, 2 * 86400) << "no second day off";
}

TEST_F(ChestStoreTutorialTest, APlayerPastTheFirstBiomeStillHasTheFreeChestMadeReady) {
    GameData::biomesUnlocked[1] = true;
    Start<FTETutorial_7>(TutorialType::FTE7_cheststore);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE7_cheststore));
    EXPECT_EQ(ChestController::instance()->freeChests[0].chestState, CS::Ready);
}

} // namespace
