// The return reward: the view over the screens for an absence of more than a quarter of an hour,
// its text without a hopper, the double for a subscriber and for a watched video, and that the
// reward is paid exactly once: on the close, on ForceClose (quit, pause, a long resume), with the
// blocks counted after the view was paid, and never for a second absence while it is open.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "progression/UIReturnRewardScreen.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/StatController.h"
#include "store/AdsController.h"
#include "store/EliteSubController.h"
#include "store/IAPController.h"
#include "support/FakeRewardedAds.h"
#include "ui/ScreenFixture.h"

namespace {

class ReturnRewardTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BlockCatalog::RegisterResources();
        BiomeController::Init();
        BiomeController::CurrentBiome().InitBlockData();
        UIReturnRewardScreen::RegisterTemplate();
        GameData::rawPPS = 2.0;
        GameData::currentPicks = 0;
    }
    static UIReturnRewardScreen* View() { return UIReturnRewardScreen::OpenView(); }
    // The hopper at full strength, so that the absence collects blocks.
    static void WithHopper() {
        std::fill(GameData::ppsEquipmentLevels.begin(), GameData::ppsEquipmentLevels.end(), 100);
        StatController::CalculatedStats[Stat::HopperEfficiency] = 100.0f;
    }
    static int64_t BlocksCollected() {
        int64_t n = 0;
        for (int32_t c : GameData::totalBlockInventory) n += c;
        return n;
    }
    // The blocks come back from the worker; then the view shows.
    void Counted() {
        engine::WorkerThreads::JoinAll();
        Frames(3);
    }
};

TEST_F(ReturnRewardTest, ClosingPaysThePicksOnceAndWithoutAHopperOnlyPicksAreTold) {
    EXPECT_FALSE(UIReturnRewardScreen::EnoughSecondsToShow(899));
    EXPECT_TRUE(UIReturnRewardScreen::EnoughSecondsToShow(900));
    UIReturnRewardScreen::CreateReward(1000, Biomes::Plain);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(UIReturnRewardScreen::RewardGUIActive);
    Counted();
    UIReturnRewardScreen* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->pickGainText->text, "+2,000 picks");
    EXPECT_EQ(view->whileAwayText->Term(), "UI_POPUP/HOPPER_AWAY_PICKS_INFO");
    EXPECT_TRUE(view->skipBlockDraws);

    UIReturnRewardScreen::CreateReward(5000, Biomes::Plain);
    EXPECT_EQ(View(), view) << "a second absence while one is shown is not paid";

    view->OnCloseClick();
    EXPECT_EQ(GameData::currentPicks, 0) << "not clickable before the entry's second part";
    RunFor(0.9);
    view->OnCloseClick();
    view->OnCloseClick();
    RunFor(1.9);
    EXPECT_EQ(GameData::currentPicks, 0) << "paid when the close has played";
    RunFor(0.3);
    EXPECT_EQ(GameData::currentPicks, 2000);
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(UIReturnRewardScreen::RewardGUIActive);
    UIReturnRewardScreen::ForceClose();
    RunFor(3);
    EXPECT_EQ(GameData::currentPicks, 2000);
}

TEST_F(ReturnRewardTest, ForceClosePaysTheOpenViewAtOnceAndBlocksCountedLaterStillArrive) {
    WithHopper();
    // Closed before the worker brought the blocks: the picks at once, the blocks when they come.
    UIReturnRewardScreen::CreateReward(3600, Biomes::Plain);
    ASSERT_NE(View(), nullptr);
    UIReturnRewardScreen::ForceClose();
    EXPECT_EQ(GameData::currentPicks, 7200);
    EXPECT_FALSE(UIReturnRewardScreen::RewardGUIActive);
    Counted();
    EXPECT_EQ(View(), nullptr);
    const int64_t blocks = BlocksCollected();
    EXPECT_GT(blocks, 0) << "the hopper's blocks are not lost";

    // Closed while shown: paid once, also when the close animation was already running.
    GameData::currentPicks = 0;
    UIReturnRewardScreen::CreateReward(3600, Biomes::Plain);
    Counted();
    UIReturnRewardScreen* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_items.empty()) << "the blocks are listed";
    RunFor(2);
    view->OnCloseClick();
    UIReturnRewardScreen::ForceClose();
    RunFor(3);
    EXPECT_EQ(GameData::currentPicks, 7200);
    EXPECT_GT(BlocksCollected(), blocks) << "the second absence's blocks, once";
}

TEST_F(ReturnRewardTest, ASubscriberAndAWatchedVideoDoubleTheRewardAndAFailedVideoPaysItOnce) {
    auto& ads = tw::test::FakeRewardedAds::Install();
    struct Case {
        const char* what;
        bool subscriber, previousSubscriber;
        tw::test::FakeRewardedAds::Outcome outcome;
        bool watch;
        double picks;
    };
    using A = tw::test::FakeRewardedAds::Outcome;
    const Case cases[] = {
        {"a subscriber", true, false, A::Rewarded, false, 4000},
        {"a subscriber at the last save", false, true, A::Rewarded, false, 4000},
        {"the video watched to the end", false, false, A::Rewarded, true, 4000},
        {"the video failed", false, false, A::Failed, true, 2000},
        {"no video", false, false, A::Rewarded, false, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::currentPicks = 0;
        IAPController::subscribedNow = c.subscriber;
        EliteSubController::previousSubscriber = c.previousSubscriber;
        ads.outcome = c.outcome;
        UIReturnRewardScreen::CreateReward(1000, Biomes::Plain);
        Counted();
        UIReturnRewardScreen* view = View();
        ASSERT_NE(view, nullptr);
        RunFor(1);
        EXPECT_EQ(view->adButton->gameObject()->activeSelf(), !(c.subscriber || c.previousSubscriber));
        if (c.watch) view->OnAdButtonClick();
        else
            view->OnCloseClick();
        RunFor(4);
        EXPECT_EQ(View(), nullptr);
        EXPECT_EQ(GameData::currentPicks, c.picks);
        EXPECT_EQ(manager->ClickBlockSourceCount(), 0);
    }
}

} // namespace
