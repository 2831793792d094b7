// The fire tutorial: the meter is held ready and near full, a power lit during it burns 10 s with
// three more blocks a break, and when it goes out the first chest is handed over and the ability
// tutorial follows; players already past it have it marked done without a word.
#include "chests/ChestController.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"
#include "state/StatController.h"
#include "tutorials/TutorialTest.h"
#include "tutorials/FTETutorial_11.h"
#include "tutorials/FTETutorial_5.h"
#include "ui/UISimplePopup.h"

using namespace engine;
using PS = PickaxePowerController::PowerState;
using Step11 = FTETutorial_11::TutState;

namespace {

class FireTutorialTest : public tw::test::TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Without this the base set-up alone would decide whether the chest store tutorial is
        // still to be done, and the fire tutorial might be skipped in tests that expect it to run.
        tw::test::TutorialPending(TutorialType::FTE7_cheststore);  // else it has no use
    }
};

// Each case meets one reason to skip, so the start must leave the tutorial marked done, nothing
// shown and the ten second override off.
TEST_F(FireTutorialTest, PlayersPastItHaveItMarkedDoneWithoutAWord) {
    struct Case {
        const char* name;
        void (*set)();
    };
    const Case cases[] = {
        {"second biome", [] { GameData::biomesUnlocked[1] = true; }},
        {"prestiged", [] { PrestigeController::SetPrestigeLevel(1); }},
        {"chest store done", [] { TutorialController::MarkTutorialComplete(TutorialType::FTE7_cheststore); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third case marks the chest store done, so it is made pending again at the top of the
        // loop and each case begins with its own reason alone.
        tw::test::TutorialPending(TutorialType::FTE7_cheststore);
        c.set();
        Start<FTETutorial_11>(TutorialType::FTE11_fire);
        Frames(1);
        EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE11_fire));
        EXPECT_EQ(UITutorialManager::CurrentTutorial(), nullptr);
        EXPECT_FALSE(PickaxePowerController::FTEDurationOverride);
        // Two seconds leave room for a successor that comes after a delay; in the next test the
        // ability tutorial is looked for 1.2 s after the end.
        RunFor(2);
        EXPECT_EQ(UITutorialManager::CurrentTutorial(), nullptr) << "no next tutorial";
        // Level and biome are put back by hand because the game lives on between the cases; a
        // leftover prestige would make the next case pass for the wrong reason.
        PrestigeController::SetPrestigeLevel(0);
        GameData::biomesUnlocked[1] = false;
    }
    // Counted after the loop, so a single event from one of the three cases would fail it.
    EXPECT_EQ(analytics->Count("FTE_OnFire"), 0);
}

TEST_F(FireTutorialTest, TheMeterIsHeldReadyAndThePowerBurnsTenSecondsForAFirstChest) {
    // The ability tutorial has to be unfinished, or it could not follow at the end of this test.
    tw::test::TutorialPending(TutorialType::FTE5_ability);
    // A long cooldown is running before the start, so finding the power out of cooldown right
    // afterwards is the tutorial's doing and not the passing of time.
    PickaxePowerController::SetCoolDown(300);
    FTETutorial_11* tut = Start<FTETutorial_11>(TutorialType::FTE11_fire);
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(tut->state, Step11::Wait);
    EXPECT_NE(PickaxePowerController::CurrentPowerState(), PS::Cooldown) << "the cooldown ended at once";
    EXPECT_TRUE(Locked(Bits::Player | Bits::Chest | Bits::Biome));
    EXPECT_FALSE(Locked(Bits::Store));

    // The charge is raised below 0.75 only.
    for (float charge : {0.74f, 0.8f}) {
        // With 0.74 the next frame lifts the charge to 0.85, while 0.8 is already past the 0.75
        // limit and keeps its value.
        PickaxePowerController::PercentCompleteThreshold = charge;
        Frames(1);
        EXPECT_FLOAT_EQ(PickaxePowerController::PercentCompleteThreshold, charge < 0.75f ? 0.85f : charge);
    }

    // Read before the power is lit, since it is the base both for the bonus of three and for the
    // check that the bonus is gone again.
    const float adder = StatController::CalculatedStats[Stat::BlockAdder];
    // No frame runs between this call and the checks below, so the tutorial has to react to the
    // state change itself and not at its next update.
    PickaxePowerController::SetState(PS::Active);
    EXPECT_EQ(tut->state, Step11::OnFire);
    EXPECT_FLOAT_EQ(PickaxePowerController::CurrentDuration, 10.0f);
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::BlockAdder], adder + 3);
    // A charge of 0.1 would be raised to 0.85 in the waiting step; here it must stay, as the
    // holding stops once the power burns.
    PickaxePowerController::PercentCompleteThreshold = 0.1f;
    Frames(1);
    EXPECT_FLOAT_EQ(PickaxePowerController::PercentCompleteThreshold, 0.1f) << "not while it burns";
    EXPECT_EQ(analytics->Count("FTE_OnFire"), 1);

    // One second more than the ten the power lasts.
    RunFor(11);  // the power's own timer ends it
    EXPECT_EQ(tut->state, Step11::OnFireEnded);
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::BlockAdder], adder);
    EXPECT_EQ(analytics->Count("FTE_OnFireEnd"), 1);
    RunFor(1.2);
    ASSERT_EQ(Screens().GetActiveScreenName(), FTETutorial_11::kFreeChestScreen);

    // Taken before the button is pressed, so the check is for exactly one more chest whatever the
    // record held.
    const int32_t opened = RecordsController::GetIntRecord(Record::ChestsOpened);
    Screens().GetScreenComponent<UISimplePopup>()->OnOkayButton();
    RunFor(0.6);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::ChestsOpened), opened + 1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE11_fire));
    EXPECT_FALSE(PickaxePowerController::FTEDurationOverride);
    RunFor(1.2);
    EXPECT_NE(Shown<FTETutorial_5>(), nullptr) << "the ability tutorial follows";
}

TEST_F(FireTutorialTest, ATutorialForcedOverItSwitchesTheShortPowerOffAndCompletionDropsTheBonus) {
    ASSERT_NE(Start<FTETutorial_11>(TutorialType::FTE11_fire), nullptr);
    EXPECT_TRUE(PickaxePowerController::FTEDurationOverride);
    // Forcing another tutorial takes this one away without completing it, so the override has to
    // be cleared on that path too.
    ASSERT_TRUE(FTETutorial_5::CreateTutorial(true));
    Frames(1);
    EXPECT_FALSE(PickaxePowerController::FTEDurationOverride);

    FTETutorial_11* tut = Start<FTETutorial_11>(TutorialType::FTE11_fire);
    // Read after the restart and before the power is lit, so it holds no bonus from this run.
    const float adder = StatController::CalculatedStats[Stat::BlockAdder];
    PickaxePowerController::SetState(PS::Active);
    // The power is still active here, so the three extra blocks can be taken back by the
    // completion alone; without that they would stay in the stats.
    tut->CompleteTutorial();  // no End came
    EXPECT_FLOAT_EQ(StatController::CalculatedStats[Stat::BlockAdder], adder);
}

} // namespace
