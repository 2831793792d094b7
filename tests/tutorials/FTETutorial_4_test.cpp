// The quest chest tutorial: it waits for the third biome without touching the overlay, sets a
// short discovery goal from the progress held, and once the tutorial chest is in a slot the taps
// open the chest screen, its info popup and start its unlock; while the power burns it steps
// aside.
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameDataBiomes.h"
#include "tutorials/FTETutorial_4.h"
#include "tutorials/FTETutorial_9.h"
#include "tutorials/TutorialTest.h"

using namespace engine;
using Step4 = FTETutorial_4::TutState;
using CS = ChestData::ChestState;

namespace {

class QuestChestTutorialTest : public tw::test::TutorialTest {
protected:
    // Both flags are set because the biomes are unlocked in order, and index 2 is the one the
    // tutorial waits for.
    static void ToSnow() { GameData::biomesUnlocked[1] = GameData::biomesUnlocked[2] = true; }
};

TEST_F(QuestChestTutorialTest, TheGoalIsSetFromTheProgressHeld) {
    struct Case {
        int32_t progress, goal;
    };
    // With 28 held the goal is 28 + 5 = 33, so some walls are left to break; with 10 held it is
    // 30, already further off than five.
    for (const Case& c : {Case{10, 30}, Case{28, 33}}) {
        SCOPED_TRACE(c.progress);
        ChestDiscoverController::instance()->wallBrokenProgress = c.progress;
        FTETutorial_4* tut = Start<FTETutorial_4>(TutorialType::FTE4_questchest);
        ASSERT_NE(tut, nullptr);
        // A whole second without a change shows that the step waits for the biome and not for a
        // timer.
        RunFor(1);
        EXPECT_EQ(tut->state, Step4::WaitForTundra);
        EXPECT_FALSE(tut->TakesTaps());
        ToSnow();
        Frames(3);
        EXPECT_EQ(tut->wallTarget, c.goal);
        // Locked again for the next case, which would otherwise leave the waiting step before it
        // could be checked.
        GameData::biomesUnlocked[1] = GameData::biomesUnlocked[2] = false;
    }
}

TEST_F(QuestChestTutorialTest, TheTutorialChestLeadsToItsUnlockAndThePowerPutsItAside) {
    ToSnow();
    // Left unfinished so that it can follow once the chest's unlock has begun.
    tw::test::TutorialPending(TutorialType::FTE9_runicgift);
    ChestController* chests = ChestController::instance();
    // Added before the tutorial starts, so a chest already held must be enough and no discovery is
    // played through.
    ASSERT_TRUE(chests->TryAddChest(ChestSize::tutorial));
    FTETutorial_4* tut = Start<FTETutorial_4>(TutorialType::FTE4_questchest);
    ASSERT_NE(tut, nullptr);
    Frames(3);
    EXPECT_EQ(analytics->Count("FTE_ChestFirstDiscovery"), 1) << "the chest in a slot leads straight on";
    RunFor(1.1);
    ASSERT_EQ(tut->state, Step4::OpenMenu);
    EXPECT_TRUE(tut->TakesTaps());

    PickaxePowerController::SetState(PickaxePowerController::PowerState::Active);
    Frames(1);
    EXPECT_FALSE(tut->TakesTaps()) << "aside while the power burns";
    EXPECT_EQ(tut->rootCG->alpha, 0.0f);
    // The tutorial comes back by itself after the burn, in the step it had reached; the tap below
    // goes on from there.
    PickaxePowerController::SetState(PickaxePowerController::PowerState::End);
    Frames(1);
    RunFor(1.1);
    EXPECT_TRUE(tut->TakesTaps());

    tut->ScreenClick();
    EXPECT_EQ(Screens().GetActiveScreenName(), ScreenNames::ChestScreen);
    RunFor(1.1);
    ASSERT_EQ(tut->state, Step4::OpenChestInfo);
    // The one chest added lies in the first slot, and the same index is read again below to see
    // its unlock start.
    EXPECT_EQ(tut->chestIndex, 0);
    tut->ScreenClick();
    RunFor(1.1);
    ASSERT_EQ(tut->state, Step4::UnlockChest);
    tut->ScreenClick();
    EXPECT_EQ(chests->chests[0].chestState, CS::Timer) << "its unlock started";
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE4_questchest));
    // The next tutorial does not come at once, so the game runs a little over ten seconds before
    // it is looked for.
    RunFor(10.1);
    EXPECT_NE(Shown<FTETutorial_9>(), nullptr);
}

} // namespace
