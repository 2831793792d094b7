// The boss tutorial: the discovery panel comes on with the boss count started over, a tap on the
// open arrow slides it in, the ready boss moves the finger to the boss bar (also when it was ready
// before the tap), a tap summons it, and its end, won or lost, completes the tutorial.
#include "bosses/BossControllerNew.h"
#include "chests/ui/UIChestDiscover.h"
#include "state/GameData.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/TutorialTest.h"
#include "tutorials/UIFTEFinger.h"

using namespace engine;
using Step10 = FTETutorial_10::TutState;

namespace {

class BossTutorialTest : public tw::test::TutorialTest {
protected:
    FTETutorial_10* Begin() {
        FTETutorial_10* tut = Start<FTETutorial_10>(TutorialType::FTE10_boss);
        RunFor(1.1);
        return tut;
    }
};

TEST_F(BossTutorialTest, ABossReadyBeforeTheTapIsPointedAtAfterItAndATapSummonsIt) {
    FTETutorial_10* tut = Begin();
    ASSERT_NE(tut, nullptr);
    UIChestDiscover* panel = UIChestDiscover::GetInstance(false);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(tut->state, Step10::WaitForTap);
    EXPECT_TRUE(tut->finger->gameObject()->activeSelf());

    BossControllerNew::OnBossReady.Invoke();
    EXPECT_TRUE(tut->bossReadyFired);
    EXPECT_EQ(tut->state, Step10::WaitForTap) << "only noted before the tap";
    tut->ScreenClick();
    EXPECT_EQ(tut->state, Step10::WaitForTap) << "a quarter second after the finger moved";
    RunFor(0.3);
    tut->ScreenClick();
    EXPECT_EQ(tut->state, Step10::WaitForBoss);
    EXPECT_EQ(analytics->Count("FTE_OpenBossQuest"), 1);
    RunFor(0.6);
    EXPECT_EQ(tut->state, Step10::WaitForBoss) << "the panel is still sliding in";
    RunFor(0.5);
    EXPECT_TRUE(panel->m_shown);
    ASSERT_EQ(tut->state, Step10::WaitForButtonPress);
    tut->ScreenClick();  // within a quarter second of the move
    EXPECT_EQ(tut->state, Step10::WaitForButtonPress);

    BossControllerNew::OnBossCompleted.Invoke(BossType{}, false);
    EXPECT_EQ(analytics->Count("FTE_BossComplete"), 1);
    RunFor(5.1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss));
    BossControllerNew::OnBossCompleted.Invoke(BossType{}, true);
    EXPECT_EQ(analytics->Count("FTE_BossComplete"), 1) << "the wrappers handle one event";
}

TEST_F(BossTutorialTest, APanelClosedBeforeTheBossIsReadySendsTheFingerBackToItsArrow) {
    FTETutorial_10* tut = Begin();
    ASSERT_NE(tut, nullptr);
    RunFor(0.3);
    tut->ScreenClick();
    ASSERT_EQ(tut->state, Step10::WaitForBoss);
    UIChestDiscover::GetInstance(false)->Hide();
    RunFor(1.5);
    BossControllerNew::OnBossReady.Invoke();
    EXPECT_EQ(tut->state, Step10::WaitForTap);
}

TEST_F(BossTutorialTest, APlayerPastTheFirstBiomeCompletesAtTheFirstTap) {
    FTETutorial_10* tut = Begin();
    ASSERT_NE(tut, nullptr);
    GameData::biomesUnlocked[1] = true;
    RunFor(0.3);
    tut->ScreenClick();
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss));
}

} // namespace
