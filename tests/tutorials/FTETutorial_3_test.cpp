// The skill tutorial: the bar counts picks up to 100 and waits for an open menu to close, then
// taps open the skills tab, buy a point when one is needed, open the top middle skill and unlock
// it; a pending point that cannot be matched skips the buying.
#include "abilities/SkillController.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSkills.h"
#include "tutorials/FTETutorial_3.h"
#include "tutorials/TutorialTest.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;
using Step3 = FTETutorial_3::TutState;

namespace {

class SkillTutorialTest : public tw::test::TutorialTest {
protected:
    // Runs until the tutorial leaves its holding step, a second at most.
    void Settle(FTETutorial_3* tut) {
        for (int i = 0; i < 12 && tut->state == Step3::Wait; ++i) RunFor(0.1);
    }
};

TEST_F(SkillTutorialTest, AMenuOpenAtTheTargetIsWaitedForAndTheTapsUnlockTheFirstSkill) {
    GameData::currentPicks = 10;
    FTETutorial_3* tut = Start<FTETutorial_3>(TutorialType::FTE3_skill);
    ASSERT_NE(tut, nullptr);
    Frames(1);
    EXPECT_EQ(tut->state, Step3::CheckPicksTarget);
    EXPECT_FALSE(tut->TakesTaps()) << "taps dig until the take-over";

    Screens().Show(ScreenNames::InventoryMenu);
    Frames(1);
    EXPECT_EQ(tut->rootCG->alpha, 0.0f) << "hidden behind the menu";
    GameData::currentPicks = 1e6;
    Frames(1);
    EXPECT_EQ(tut->state, Step3::WaitForMenuClose);
    EXPECT_TRUE(tut->WaitsForTheMenusToClose());
    Screens().BackToRoot();
    Frames(3);
    EXPECT_EQ(tut->rootCG->alpha, 1.0f);
    EXPECT_TRUE(tut->TakesTaps());
    Settle(tut);
    ASSERT_EQ(tut->state, Step3::OpenMenu);

    const int32_t points = GameData::skillPointsPending;
    tut->ScreenClick();
    EXPECT_EQ(Screens().GetActiveScreenName(), ScreenNames::PlayerEquipMenu);
    ASSERT_TRUE(tut->skillTab);
    Settle(tut);
    ASSERT_EQ(tut->state, Step3::BuyPoint) << "a point is affordable";
    tut->ScreenClick();
    EXPECT_EQ(GameData::skillPointsPending, points + 1);
    Settle(tut);
    ASSERT_EQ(tut->state, Step3::OpenSkillInfo);
    ASSERT_TRUE(tut->hopperSkillButton);
    tut->ScreenClick();
    Frames(1);
    Settle(tut);
    ASSERT_EQ(tut->state, Step3::SkillUnlock);
    ASSERT_TRUE(tut->skillUnlockButton) << "the skill's popup is open";
    tut->ScreenClick();
    EXPECT_EQ(GameData::skillPointsPending, points) << "spent on the skill";
    EXPECT_EQ(analytics->Count("FTE_SkillUnlock"), 1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE3_skill));
}

TEST_F(SkillTutorialTest, APendingPointThatCannotBeMatchedSkipsTheBuying) {
    GameData::currentPicks = 100;
    GameData::skillPointsPending = 1;
    FTETutorial_3* tut = Start<FTETutorial_3>(TutorialType::FTE3_skill);
    ASSERT_NE(tut, nullptr);
    Frames(2);
    Settle(tut);
    ASSERT_EQ(tut->state, Step3::OpenMenu);
    SkillController::NextSkillPointCost = 1e9;
    tut->ScreenClick();
    Settle(tut);
    EXPECT_EQ(tut->state, Step3::OpenSkillInfo);
}

} // namespace
