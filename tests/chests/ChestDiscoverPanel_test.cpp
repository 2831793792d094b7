// The HUD's discovery panel in the booted game: a find slides it in, the found chest's fly-in
// opens a tweenTime later and the panel slides out after stallBeforeHide; a find while it is out
// flies at once; the fly-in completes once, early on a tap; the boss part follows the cycle.
#include <gtest/gtest.h>

#include <string>

#include "support/Tutorials.h"
#include "bosses/BossControllerNew.h"
#include "bosses/BossQuestPanel.h"
#include "chests/ChestController.h"
#include "chests/ChestDiscoverController.h"
#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestDiscover.h"
#include "chests/ui/UIChestDiscoverAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "mining/BlockLevelManager.h"
#include "mining/BootedGame.h"
#include "progression/PrestigeController.h"
#include "save/SaveSystem.h"
#include "support/EngineTest.h"
#include "tutorials/TutorialController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIBarFill.h"

using namespace engine;

namespace {

// Follows the panel by its horizontal position, which is negative while hidden and 0 when fully
// out, and by the fly-in screen that a find opens. The fixture waits for the start-up slide to end
// and records the hidden position, so each test begins with the panel away. Finds come from a real
// block hit with the discovery progress set one short, and the timing tests then sample positions
// and screens at chosen moments. The boss tests set the static cycle state and have the panel
// refresh itself.
class ChestDiscoverPanelTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrestigeController::Level = 1;  // discovery is open and Plain, in play, is the top biome
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        panel = UIChestDiscover::Instance();
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->IsLandscapeVersion);
        RunFor(4);  // whatever the start slid in has gone again
        ASSERT_FALSE(panel->m_shown);
        hiddenX = X();
        ASSERT_LT(hiddenX, 0);
    }
    float X() const { return panel->backgroundTransform->anchoredPosition.x; }
    // The next break in the top biome finds a chest.
    void FindAChest() {
        ChestDiscoverController* discovery = ChestDiscoverController::instance();
        // One short of the requirement, so a single hit completes it and the test need not break a
        // whole run of walls.
        discovery->wallBrokenProgress = discovery->wallBrokenRequired - 1;
        const int32_t before = ChestController::instance()->GetNumActiveChests();
        BlockLevelManager::Instance->BlockLevelHit(-1.0, false, "");
        // A fatal assertion inside a helper leaves only the helper; the calling test goes on,
        // though it is marked as failed.
        ASSERT_EQ(ChestController::instance()->GetNumActiveChests(), before + 1);
    }
    // Null means that the screen is not loaded, which the tests use both for a fly-in not yet
    // begun and for one already over.
    static UIChestDiscoverAnimation* FlyIn() {
        UIScreenManager::UIScreen* s = UIScreenManager::Instance->LoadedScreen(UIChestDiscoverAnimation::PrefabScreenName);
        return s ? s->GetComponent<UIChestDiscoverAnimation>() : nullptr;
    }
    // Pictures of that kind flying into the HUD's chest button.
    static int Flights(const std::string& sprite) {
        int n = 0;
        // Images of the same chest also sit in the panel, the fly-in and the quest row, so those
        // are left out, as are images without a parent. Each condition adds 0 or 1.
        for (Image* image : Object::FindObjectsOfType<Image>())
            n += image->sprite == sprite && image->transform()->parent() != nullptr &&
                 !image->GetComponentInParent<UIChestDiscover>() && !image->GetComponentInParent<UIChestDiscoverAnimation>() &&
                 !image->GetComponentInParent<BossQuestPanel>();  // the chest hunt's row shows a chest too
        return n;
    }

    UIChestDiscover* panel = nullptr;
    float hiddenX = 0;
};

TEST_F(ChestDiscoverPanelTest, AFindWhileHiddenSlidesInFliesInAfterASecondAndSlidesOutAfterTwo) {
    FindAChest();
    // The slots start empty and fill from the front, so the found chest is in the first one.
    const ChestSize found = ChestController::instance()->chests[0].chestSize;
    RunFor(0.5);
    EXPECT_GT(X(), hiddenX) << "sliding in";
    EXPECT_LT(X(), 0);
    EXPECT_EQ(FlyIn(), nullptr) << "not before the panel is out";

    // 1.05 s after the find: the one-second slide has just ended, and the fly-in opens at that
    // point.
    RunFor(0.55);
    EXPECT_TRUE(panel->m_shown);
    EXPECT_FLOAT_EQ(X(), 0);
    UIChestDiscoverAnimation* fly = FlyIn();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->chestIcon->sprite, ChestScreenText::SpritePath(found));
    EXPECT_FLOAT_EQ(panel->progressBar->barImage->fillAmount, 0);

    RunFor(1.0);  // 2.05 s: on the way out
    EXPECT_LT(X(), 0);
    EXPECT_GT(X(), hiddenX);
    RunFor(1.05);  // 3.1 s
    EXPECT_FALSE(panel->m_shown);
    EXPECT_FLOAT_EQ(X(), hiddenX);
    ASSERT_NE(FlyIn(), nullptr) << "the fly-in stays 2.5 s";
    // Opened at about 1 s and staying for 2.5 s, the fly-in ends near 3.5 s, after the panel
    // itself has gone at about 3 s.
    RunFor(0.5);  // 3.6 s
    EXPECT_EQ(FlyIn(), nullptr);
    EXPECT_EQ(Flights(ChestScreenText::SpritePath(found)), 1) << "into the chest button";
}

TEST_F(ChestDiscoverPanelTest, AFindWhileThePanelIsOutFliesAtOnce) {
    panel->ToggleShowing();
    RunFor(1.1);
    ASSERT_TRUE(panel->m_shown);
    FindAChest();
    // No frame has run since the find, so the fly-in must open within the call and not wait for a
    // slide.
    EXPECT_NE(FlyIn(), nullptr);
    panel->ToggleShowing();
    RunFor(1.1);
    EXPECT_FALSE(panel->m_shown);
    EXPECT_FLOAT_EQ(X(), hiddenX);
}

TEST_F(ChestDiscoverPanelTest, ATapCompletesTheFlyInOnceAndTheScheduledCompletionDoesNothing) {
    // Shown directly, without a find, so the kind is known and the panel's own timing plays no
    // part.
    UIChestDiscoverAnimation* fly = UIChestDiscoverAnimation::ShowForChest(ChestSize::gold);
    ASSERT_NE(fly, nullptr);
    const std::string gold = ChestScreenText::SpritePath(ChestSize::gold);
    RunFor(0.5);
    fly->FinishEarly();
    // The second call comes before any frame, when the screen may still exist, and must not launch
    // a second flight.
    fly->FinishEarly();
    Frames(1);
    EXPECT_EQ(FlyIn(), nullptr);
    EXPECT_EQ(Flights(gold), 1);
    // This runs to 3 s after the start, past the completion scheduled at 2.5 s. The first flight
    // may have landed by then, so at most one is allowed below.
    RunFor(2.5);
    EXPECT_EQ(FlyIn(), nullptr);
    EXPECT_LE(Flights(gold), 1) << "no second flight";
}

TEST_F(ChestDiscoverPanelTest, TheBossPartShowsTheQuotaOrTheWaitWithItsSkips) {
    struct Case {
        const char* name;
        int32_t wait;
        SpecialEvent season;
        bool summon, runic, carrots;
    };
    const int32_t quota = BossControllerNew::BossBlockRequirement();
    const Case cases[] = {
        {"quota not yet met", 0, SpecialEvent::None, false, false, false},
        {"quota met", 0, SpecialEvent::None, true, false, false},
        {"waiting outside Easter", 600, SpecialEvent::None, false, true, false},
        {"waiting during Easter", 600, SpecialEvent::Easter, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossControllerNew::bossSummonTimerRemaining = c.wait;
        // Five over the quota checks the cap: the text must read quota / quota, while 3 blocks
        // read 3 / quota.
        BossControllerNew::blocksForSummon = c.summon ? quota + 5 : 3;
        EventController::ACTIVE_SEASON = c.season;
        // The view is refreshed by hand, so each case is checked without running frames that could
        // count the wait down.
        panel->UpdateView();
        EXPECT_EQ(panel->SummonBossButton->activeSelf(), c.summon);
        EXPECT_EQ(panel->ResetBossTimerRoot->activeSelf(), c.runic);
        EXPECT_EQ(panel->ResetBossTimerRootPicks->activeSelf(), c.runic);
        EXPECT_EQ(panel->ResetBossTimerRootSeasonal->activeSelf(), c.carrots);
        EXPECT_EQ(panel->bossProgressIcon->activeSelf(), c.wait == 0);
        if (c.wait == 0)
            EXPECT_EQ(panel->bossCountText->text, std::to_string(c.summon ? quota : 3) + " / " + std::to_string(quota));
        else
            EXPECT_EQ(panel->bossCountText->text, BossControllerNew::GetSummonTimerString());
    }
}

TEST_F(ChestDiscoverPanelTest, BehindTheBossGateThePanelHidesAndALoadChecksAgain) {
    PrestigeController::Level = 0;
    tw::test::TutorialPending(TutorialType::FTE1_swing);
    panel->CheckFTE();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The level stays at 0, so finishing this tutorial is enough by itself to open the gate.
    TutorialController::MarkTutorialComplete(TutorialType::FTE1_swing);
    // The panel is inactive at this moment, so it has to keep listening for loads while hidden;
    // otherwise it could not bring itself back.
    SaveSystem::LoadCompletedEvent.Invoke();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

} // namespace
