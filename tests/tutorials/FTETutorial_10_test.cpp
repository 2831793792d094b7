// The boss tutorial: the discovery panel comes on with the boss count started over, a tap on the
// open arrow slides it in, the ready boss moves the finger to the boss bar (also when it was ready
// before the tap), a tap summons it, and its end, won or lost, completes the tutorial. A fight asked
// for any other way first (a summon, a rush) waits behind it and starts on a tap; later fights, also
// after a restart, start at once.
#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "chests/ui/UIChestDiscover.h"
#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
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
    // The tutorial holding a fight that was asked for, once it has shown.
    FTETutorial_10* Holding() {
        Frames(2);
        FTETutorial_10* tut = Shown<FTETutorial_10>();
        EXPECT_NE(tut, nullptr);
        if (!tut) return nullptr;
        EXPECT_EQ(tut->state, Step10::WaitForFightStart);
        EXPECT_TRUE(tut->TakesTaps());
        return tut;
    }
    // The words are read before a tap starts the fight.
    void TapToFight(FTETutorial_10* tut) {
        tut->ScreenClick();
        EXPECT_FALSE(BossControllerNew::BossActive) << "a tap at once does not skip the words";
        RunFor(FTETutorial_10::kReadSeconds + 0.1);
        tut->ScreenClick();
        Frames(3);
    }
    // The program stops and starts again on the same data folder.
    void Restart() {
        tw::test::RestartOnSameFolder(dataDir);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }, tw::test::Player::New));
    }
    static BossScript* Boss() { return BossControllerNew::Instance->GetCurrentBoss(); }
    void PressBack() {
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            if (down) engine::Input::KeyDown(engine::KeyCode::Escape);
            else engine::Input::KeyUp(engine::KeyCode::Escape);
            Frames(1);
        }
        engine::Input::BeginFrame();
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

TEST_F(BossTutorialTest, AFirstFightAskedForAnotherWayWaitsForTheTutorialAndNoLaterFightDoesAlsoAfterARestart) {
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    BossControllerNew::blocksForSummon = 7;
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);  // as the test menu summons
    EXPECT_FALSE(BossControllerNew::BossActive) << "held";
    FTETutorial_10* tut = Holding();
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(BossControllerNew::blocksForSummon, 7) << "the player's own count is not started over";
    TapToFight(tut);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Boss()->BossDataObj->BossType, BossType::Meatloaf) << "the fight that was asked for";
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss)) << "done with the fight's end";

    Boss()->CleanUpBoss();  // lost: it completes the tutorial all the same
    Frames(2);
    RunFor(5.1);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss));
    EXPECT_EQ(Shown<FTETutorial_10>(), nullptr);

    Restart();
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss)) << "saved";
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);
    EXPECT_TRUE(BossControllerNew::BossActive) << "a later fight starts at once";
    EXPECT_EQ(Shown<FTETutorial_10>(), nullptr);
}

TEST_F(BossTutorialTest, AFirstRushWaitsBeforeItsCooldownIsChargedBackLetsItGoAndATapStartsIt) {
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    BossControllerNew::StartBossRush(false);
    ASSERT_NE(Holding(), nullptr);
    EXPECT_FALSE(BossControllerNew::isBossRush);
    EXPECT_EQ(GameData::bossRushTimer, 0) << "nothing is charged while it waits";
    PressBack();
    Frames(1);
    EXPECT_EQ(Shown<FTETutorial_10>(), nullptr) << "back lets the rush go unfought";
    EXPECT_FALSE(BossControllerNew::isBossRush);
    EXPECT_EQ(GameData::bossRushTimer, 0);
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FTE10_boss));

    BossControllerNew::StartBossRush(false);
    FTETutorial_10* tut = Holding();
    ASSERT_NE(tut, nullptr);
    TapToFight(tut);
    EXPECT_TRUE(BossControllerNew::isBossRush);
    EXPECT_GT(GameData::bossRushTimer, 0);
    ASSERT_NE(Boss(), nullptr);
    EXPECT_EQ(Boss()->BossDataObj->BossType, BossControllerNew::BossRushList.front());
}

} // namespace
