// The pick store tutorial while the pick sink's tab is not there: the picks toward the target are
// counted, reaching it unlocks the store, and only a chest opened after that completes it; a
// player past the first biome completes it on its first frame.
#include "chests/ChestController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPicks.h"
#include "tutorials/FTETutorial_6.h"
#include "tutorials/FTETutorial_7.h"
#include "tutorials/TutorialTest.h"

using namespace engine;
using Step6 = FTETutorial_6::TutState;

namespace {

class PickStoreTutorialTest : public tw::test::TutorialTest {};

TEST_F(PickStoreTutorialTest, ThePickTargetUnlocksTheStoreAndOnlyALaterChestCompletesIt) {
    tw::test::TutorialPending(TutorialType::FTE7_cheststore);
    GameData::currentPicks = 40;
    FTETutorial_6* tut = Start<FTETutorial_6>(TutorialType::FTE6_pickstore);
    ASSERT_NE(tut, nullptr);
    EXPECT_FALSE(FTETutorial_6::CanOpenPickSink());
    ChestController::OnChestOpenEvent.Invoke();  // before the store is open: ignored
    Frames(1);
    EXPECT_EQ(tut->state, Step6::Wait);
    EXPECT_DOUBLE_EQ(tut->lastPickCount, 40);

    GameData::currentPicks = 100;
    Frames(1);
    EXPECT_EQ(tut->state, Step6::PickStoreUnlocked);
    EXPECT_TRUE(FTETutorial_6::CanOpenPickSink());
    EXPECT_EQ(tut->Text->alpha, 0.0f);
    ChestController::OnChestOpenEvent.Invoke();
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE6_pickstore));
    EXPECT_EQ(analytics->Count("FTE_CompletePickSink"), 1);
    RunFor(5.1);
    EXPECT_NE(Shown<FTETutorial_7>(), nullptr) << "the chest store tutorial follows";
}

TEST_F(PickStoreTutorialTest, APlayerPastTheFirstBiomeCompletesOnTheFirstFrame) {
    GameData::biomesUnlocked[1] = true;
    Start<FTETutorial_6>(TutorialType::FTE6_pickstore);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE6_pickstore));
}

} // namespace
