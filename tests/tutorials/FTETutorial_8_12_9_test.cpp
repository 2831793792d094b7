// The explore biomes tutorial, the furnace pointer and the runic gift: the first ends with the
// second biome by any route and hands over to the furnace pointer; the pointer completes when the
// inventory comes on top (switching it to the furnace tab) or at once after a craft; the gift waits
// for the fourth biome and its store tab, and is granted at most once.
#include <deque>

#include "chests/ChestController.h"
#include "items/RunicDust.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataTutorials.h"
#include "store/UIRunicStoreTab.h"
#include "tutorials/FTETutorial_12.h"
#include "tutorials/FTETutorial_4.h"
#include "tutorials/FTETutorial_8.h"
#include "tutorials/FTETutorial_9.h"
#include "tutorials/TutorialTest.h"
#include "tutorials/UIFTEFinger.h"
#include "support/ChestOpenings.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Walks three tutorials through a booted game with the fixture's Start, which makes one tutorial
// pending, forces it onto the layer and runs a frame. The tests then change what the tutorial
// watches, such as biome flags, the screen on top or a record, and run frames before they read its
// state and its flag. Where one tutorial hands over to the next, the next is made pending before
// the first completes, because a finished one would not be created.
class LaterTutorialsTest : public tw::test::TutorialTest {};

TEST_F(LaterTutorialsTest, TheSecondBiomeEndsTheExploringAndTheFurnacePointerFollows) {
    // Opened again before the start, so that the end of the exploring finds an unfinished tutorial
    // to hand over to.
    tw::test::TutorialPending(TutorialType::FTE12_furancePointer);
    FTETutorial_8* tut = Start<FTETutorial_8>(TutorialType::FTE8_explorebiomes);
    ASSERT_NE(tut, nullptr);
    Frames(1);
    EXPECT_EQ(tut->state, FTETutorial_8::TutState::Wait);
    EXPECT_TRUE(tut->finger->gameObject()->activeSelf()) << "at the map button";
    Screens().Show(ScreenNames::BiomeScreen);
    Frames(1);
    EXPECT_FALSE(tut->finger->gameObject()->activeSelf()) << "the map hides it";
    Screens().BackToRoot();

    // The flag is written straight into the game data with no unlock call, so the tutorial has to
    // notice it while its own frames run.
    GameData::biomesUnlocked[1] = true;  // by any route
    Frames(2);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE8_explorebiomes));
    // The next tutorial does not come at once, so 30.1 game seconds pass before the layer is asked
    // for it.
    RunFor(30.1);
    FTETutorial_12* pointer = Shown<FTETutorial_12>();
    ASSERT_NE(pointer, nullptr);
    Frames(2);
    EXPECT_EQ(pointer->state, FTETutorial_12::TutState::WaitForMenu);
    Screens().Show(ScreenNames::StoreScreen);
    Frames(1);
    EXPECT_EQ(pointer->state, FTETutorial_12::TutState::WaitForMenu) << "another screen on top";
    Screens().BackToRoot();
    // Done while the pointer is still open, since its completion is what leads on to the quest
    // chest tutorial.
    tw::test::TutorialPending(TutorialType::FTE4_questchest);
    pointer->FollowAlong();  // the inventory button
    Frames(1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE12_furancePointer));
    // Opening the inventory is not enough: the window must also stand on the furnace tab, which
    // the pointer selects as it completes.
    EXPECT_EQ(Screens().GetScreenComponent<UITabbedWindow>()->m_lastIndex, FTETutorial_12::kFurnaceTab);
    RunFor(5.1);
    EXPECT_NE(Shown<FTETutorial_4>(), nullptr) << "the quest chest tutorial follows";
}

// The gold opening holds the screen, so the tutorial's chest must join the pending queue instead
// of opening over it. The tutorial counts as complete at that moment, which means the queue alone
// still carries the chest the player is owed.
TEST_F(LaterTutorialsTest, TheExploringTutorialsChestWaitsBehindAnOpeningOnScreen) {
    ASSERT_NE(ChestController::instance()->StartChestOpen(ChestSize::gold, false, false), nullptr);
    FTETutorial_8* tut = Start<FTETutorial_8>(TutorialType::FTE8_explorebiomes);
    ASSERT_NE(tut, nullptr);
    // The count is kept per chest size, so the gold opening does not enter it, and ending at
    // opened + 1 shows that the queued chest was opened exactly once.
    const int32_t opened = GameData::chestsOpened[static_cast<size_t>(ChestSize::tutorial)];
    tut->OpenChestWithAbility();
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE8_explorebiomes));
    EXPECT_EQ(GameData::chestPendingOpenQueue, std::deque<ChestSize>{ChestSize::tutorial});
    // Two openings are closed: the gold one on screen and then the tutorial chest that follows
    // from the queue.
    EXPECT_EQ(tw::test::CloseChestOpenings(), 2);
    EXPECT_EQ(GameData::chestsOpened[static_cast<size_t>(ChestSize::tutorial)], opened + 1);
}

// The craft is recorded before the start, so the tutorial's first frame already finds it and
// completes without the inventory being opened.
TEST_F(LaterTutorialsTest, APlayerWhoHasCraftedHasTheFurnacePointerDoneAtOnce) {
    RecordsController::IncrementRecord(Record::FurnaceCrafts);
    Start<FTETutorial_12>(TutorialType::FTE12_furancePointer);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE12_furancePointer));
}

TEST_F(LaterTutorialsTest, TheRunicGiftWaitsForTheFourthBiomeAndIsGrantedOnce) {
    FTETutorial_9* tut = Start<FTETutorial_9>(TutorialType::FTE9_runicgift);
    ASSERT_NE(tut, nullptr);
    // The index counts from zero: entries 1 and 2 are the second and third biomes, and entry 3 is
    // the fourth, which the gift waits for.
    GameData::biomesUnlocked[1] = GameData::biomesUnlocked[2] = true;
    RunFor(1);
    EXPECT_EQ(tut->state, FTETutorial_9::TutState::WaitForCave) << "the third biome is not enough";
    GameData::biomesUnlocked[3] = true;
    RunFor(1);
    // The fourth biome starts it, though the store (and its runic tab) has never been shown.
    EXPECT_EQ(tut->state, FTETutorial_9::TutState::WaitForRunicStoreOpen);
    EXPECT_TRUE(tut->finger->gameObject()->activeSelf()) << "at the runic store button";
    Screens().Show(ScreenNames::StoreScreen);
    Frames(1);
    // The tutorial waits for the runic tab itself, so the store is switched to it before the next
    // state is read.
    Screens().GetScreenComponent<UITabbedWindow>()->ShowTabIndex(FTETutorial_9::kRunicStoreTab);
    RunFor(0.5);
    EXPECT_EQ(tut->state, FTETutorial_9::TutState::WaitForRunicPurchase);
    ASSERT_NE(UIRunicStoreTab::Instance(), nullptr);
    ASSERT_TRUE(UIRunicStoreTab::Instance()->FreeRunicButton);
    EXPECT_TRUE(UIRunicStoreTab::Instance()->FreeRunicButton->gameObject()->activeSelf()) << "the gift is revealed in the store made now";
    Screens().BackToRoot();
    Frames(2);

    const int32_t runic = RunicDust::GetCount();
    // From here the claim is tested by itself: the state is set by hand so that a tap goes
    // straight to the purchase step. With the claimed flag set, the tap must finish the tutorial
    // but add no dust and send no event.
    tut->state = FTETutorial_9::TutState::WaitForRunicPurchase;
    GameData::tutorialRunicClaimed = true;
    tut->ScreenClick();
    EXPECT_EQ(RunicDust::GetCount(), runic) << "claimed already";
    EXPECT_EQ(analytics->Count("FTE_RunicGift"), 0);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE9_runicgift));

    // The tap above completed the tutorial, so it is started again. With the flag cleared, the
    // same tap now pays: the count goes from runic to runic + 60 and the flag is set again, which
    // bars a second grant.
    tut = Start<FTETutorial_9>(TutorialType::FTE9_runicgift);
    GameData::tutorialRunicClaimed = false;
    tut->state = FTETutorial_9::TutState::WaitForRunicPurchase;
    tut->ScreenClick();
    EXPECT_EQ(RunicDust::GetCount(), runic + 60);
    EXPECT_TRUE(GameData::tutorialRunicClaimed);
    EXPECT_EQ(analytics->Count("FTE_RunicGift"), 1);
}

} // namespace
