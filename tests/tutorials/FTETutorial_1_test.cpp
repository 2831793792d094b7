// The swing tutorial in the running game: a new player taps through it (taps in the right steps
// hit the block, two breaks lead to the inventory, the swing step ends by a swing, two breaks or
// ten quiet seconds), the flag is set and the buy tutorial takes over; the same class only
// starts the next tutorial for a returning player, and shows nothing after a failed load.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "mining/BootedGame.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSession.h"
#include "state/GameDataTutorials.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;
using Bits = UIHUDController::MenuButtonDisabledState;

namespace {

class SwingTutorialTest : public tw::test::EngineTest {
protected:
    void Boot(tw::test::Player player = tw::test::Player::New) {
        analytics = &tw::test::FakeAnalytics::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }, player));
    }
    static FTETutorial_1* Tutorial() {
        GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->GetComponent<FTETutorial_1>() : nullptr;
    }
    static double Touches() { return RecordsController::GetDoubleRecord(Record::LifetimeTouches); }
    static int32_t Broken() {
        int32_t n = 0;
        for (int32_t b : GameData::totalBlocksBroken) n += b;
        return n;
    }
    // Taps the overlay, past the tap speed limit each time, until that many more blocks broke.
    void TapUntilBroken(int32_t more) {
        const int32_t target = Broken() + more;
        for (int i = 0; i < 2000 && Broken() < target; ++i) {
            Tutorial()->ScreenClick();
            Frames(4);
        }
        ASSERT_GE(Broken(), target);
    }
    static bool Locked(Bits bits) { return UIHUDController::Instance->IsMenuDisabled(bits); }

    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(SwingTutorialTest, ANewPlayerTapsThroughToTheInventoryAndTheSwingAndGetsTheMenuBarBack) {
    Boot();
    FTETutorial_1* tut = Tutorial();
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(tut->tutState, 0);
    EXPECT_TRUE(Locked(Bits::All));
    EXPECT_TRUE(tut->BackgroundFade->activeSelf());

    // The first tap hits the block and puts dirt on the stack; one break is not enough.
    const double touches = Touches();
    tut->ScreenClick();
    EXPECT_EQ(Touches(), touches + 1);
    EXPECT_EQ(tut->tutState, 1);
    EXPECT_EQ(analytics->Count("FTE_FirstClick"), 1);
    TapUntilBroken(1);
    EXPECT_EQ(tut->tutState, 1);
    EXPECT_EQ(analytics->Count("FTE_FirstBlock"), 1);
    EXPECT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, BlockIndex::Dirt);
    TapUntilBroken(1);
    EXPECT_EQ(tut->tutState, -1);
    EXPECT_FALSE(Locked(Bits::Inventory));
    EXPECT_TRUE(Locked(Bits::Store));
    RunFor(1.1);
    ASSERT_EQ(tut->tutState, 2);

    // The inventory: the tap opens it, and a tap a second later closes it; neither digs.
    const double before = Touches();
    tut->ScreenClick();
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreenName(), ScreenNames::InventoryMenu);
    RunFor(1.1);
    ASSERT_EQ(tut->tutState, 3);
    tut->ScreenClick();
    EXPECT_FALSE(UIScreenManager::Instance->HasActiveNonRootScreen());
    EXPECT_EQ(Touches(), before);
    EXPECT_EQ(tut->tutState, 4);

    // Ten seconds without a swing or breaks end it with the short closing delay.
    RunFor(10.1);
    EXPECT_EQ(tut->tutState, 13);
    EXPECT_FALSE(TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing));
    EXPECT_EQ(analytics->Count("FTE_TrueSwing"), 0);
    RunFor(1.1);
    ASSERT_NE(UITutorialManager::CurrentTutorial(), nullptr);
    EXPECT_EQ(UITutorialManager::CurrentTutorial()->name(), "FTETutorial_2") << "the buy tutorial follows";
    EXPECT_FALSE(Locked(Bits::Inventory));
    EXPECT_TRUE(Locked(Bits::Store | Bits::Player | Bits::Chest | Bits::Biome));
}

TEST_F(SwingTutorialTest, TheSwingStepEndsByASwingWithPraiseOrByTwoBreaks) {
    struct Case {
        const char* what;
        bool swing;
        float closing;
    };
    for (const Case& c : {Case{"a swing", true, 3}, Case{"two breaks", false, 1}}) {
        SCOPED_TRACE(c.what);
        FreshGame();
        Boot();
        FTETutorial_1* tut = Tutorial();
        ASSERT_NE(tut, nullptr);
        tut->ScreenClick();  // the first tap, which starts counting the breaks
        tut->tutState = 3;
        tut->ScreenClick();
        ASSERT_EQ(tut->tutState, 4);
        Frames(2);
        if (c.swing) {
            RecordsController::IncrementRecord(Record::LifetimeTrueSwings);
            Frames(1);
        } else {
            TapUntilBroken(2);
        }
        Frames(1);
        EXPECT_EQ(tut->tutState, 13);
        EXPECT_EQ(tut->didSwing, c.swing);
        EXPECT_EQ(analytics->Count("FTE_TrueSwing"), c.swing ? 1 : 0);
        RunFor(c.closing - 0.2f);
        EXPECT_EQ(tut->tutState, 13) << "still closing";
        RunFor(0.4);
        EXPECT_EQ(Tutorial(), nullptr);
    }
}

TEST_F(SwingTutorialTest, TapsHitTheBlockExceptWhileTheInventoryIsShown) {
    Boot();
    FTETutorial_1* tut = Tutorial();
    ASSERT_NE(tut, nullptr);
    tut->ScreenClick();  // past the first step, so that dirt is on the stack
    for (int32_t step : {1, 4, 10, 11, 13, 2, 3, 12, -1}) {
        SCOPED_TRACE(step);
        UIScreenManager::Instance->BackToRoot();
        Frames(4);
        tut->tutState = step;
        const double before = Touches();
        tut->ScreenClick();
        tut->tutState = -1;  // no frame step acts on the step set here
        const bool hits = step == 1 || step == 4 || (step >= 10 && step != 12);
        EXPECT_EQ(Touches(), before + (hits ? 1 : 0));
    }
}

TEST_F(SwingTutorialTest, AReturningPlayersBootstrapGoesAtOnceAndAFailedLoadShowsNoTutorial) {
    Boot(tw::test::Player::TutorialsDone);
    EXPECT_EQ(UITutorialManager::CurrentTutorial(), nullptr);
    EXPECT_FALSE(Locked(Bits::All));

    // The start of play asks again: the bootstrap goes one frame after it has looked.
    ASSERT_TRUE(FTETutorial_1::CreateTutorial());
    Frames(1);
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Tutorial()->tutState, 12);
    Frames(2);
    EXPECT_EQ(UITutorialManager::CurrentTutorial(), nullptr);

    // A save that failed to load: no swing tutorial in this run, though it is still to be done.
    GameData::tutorialsCompleted[0] = false;
    GameData::loadExceptionOccured = true;
    ASSERT_TRUE(FTETutorial_1::CreateTutorial());
    Frames(3);
    EXPECT_EQ(UITutorialManager::CurrentTutorial(), nullptr);
    EXPECT_TRUE(TutorialController::IsTutorialEnabled(TutorialType::FTE1_swing));
    EXPECT_FALSE(Locked(Bits::Inventory));
}

} // namespace
