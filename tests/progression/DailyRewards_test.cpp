// The daily reward: which box a day is and when one is due (the server's calendar day, the
// counter's wrap, the last hour), the request's gates, the popup's row and button, the grants
// (runic, mystery blocks, the event's chest), and that a day is paid once however many showings
// were queued or taps were made.
#include <gtest/gtest.h>

#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "engine/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "items/RunicDust.h"
#include "mining/BlockCatalog.h"
#include "mining/Biomes.h"
#include "progression/UIDailyRewards.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataTutorials.h"
#include "store/IAPController.h"
#include "ui/ScreenFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Data = UIDailyRewards::DailyRewardData;

// Feeds saved counters and fixed UTC times in March 2026 to CalcRewardData, hands the resulting
// record to the popup through a queued modal, and reads back what the taps wrote. The static
// GameData fields carry state between these steps, so they have to be set before a record is
// computed and not after. Most tests build the record themselves; the last one goes through
// ShowDailyReward and the estimated server time instead. Time passes only as the fixture steps
// frames, so popups appear and close after explicit waits.
DateTime Day(int dayOfMonth, int hour = 12, int minute = 0) { return DateTime(2026, 3, dayOfMonth, hour, minute, 0, 0, DateTimeKind::Utc); }

class DailyRewardsTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIDailyRewards::RegisterTemplate();
        BlockCatalog::RegisterResources();
        BlockCatalog::LoadBlockDataTable();
        GameData::biomesUnlocked.assign(engine::EnumCount<Biomes>(), false);
        GameData::biomesUnlocked[0] = GameData::biomesUnlocked[1] = true;  // the daily reward opens
        // Three slots for the blocks that mystery boxes gave, emptied so that no block from an
        // earlier test shows up in a box.
        GameData::lastGemRewardArray.assign(3, 0);
    }
    // Looked up afresh on each call. Null means that no popup exists, which the tests use as proof
    // that one closed or never opened.
    static UIDailyRewards* Popup() { return engine::Object::FindObjectOfType<UIDailyRewards>(); }
    // The popup shown from the button with the record for that day.
    UIDailyRewards* ShowFor(const DateTime& now) {
        const Data d = UIDailyRewards::CalcRewardData(true, true, now);
        // The record is captured by value because the queue may run the callback after the local
        // variable has gone.
        manager->QueueModal(UIPopupQueueData(UIDailyRewards::PrefabScreenName, [d] {
                                if (auto* p = UIScreenManager::Instance->GetActiveScreenComponent<UIDailyRewards>()) p->Show(d);
                            }),
                            true);
        // Gives the queue time to put the screen up and run Show before the popup is looked up.
        Frames(2);
        return Popup();
    }
    void CloseAll() {
        // The wait lets a closing animation run out before the stack is cut back to the root; the
        // frames after it let the removed screen disappear.
        RunFor(2);
        manager->BackToRoot();
        Frames(5);
    }
};

// The box follows from the streak as (streak - 2) mod 16, with the new streak on a due day and the
// stored one otherwise. So 16 becomes 17 and gives box 15, and 17 becomes 18 and wraps to box 0.
// The first collection takes the streak from 0 straight to 2, which is box 0.
TEST_F(DailyRewardsTest, ADueDayMovesTheCounterOneBoxOnAndTheSixteenBoxesRepeat) {
    // The streak, last day and maximum are the saved values before the call; the fields after
    // serverKnown are what the record must hold.
    struct Case {
        const char* name;
        int32_t streak, lastDay, maxStreak;
        DateTime now;
        bool serverKnown;
        bool due;
        int32_t newStreak, newMax, box, hours;
    };
    const DateTime d10 = Day(10);  // day of year 69
    const Case cases[] = {
        {"the first collection", 0, 0, 0, d10, true, true, 2, 2, 0, 12},
        {"the next day", 2, 68, 2, d10, true, true, 3, 3, 1, 12},
        {"the diamond day", 16, 68, 16, d10, true, true, 17, 17, 15, 12},
        {"after the diamond", 17, 68, 17, d10, true, true, 18, 18, 0, 12},
        {"missed days change nothing but the date", 5, 40, 9, d10, true, true, 6, 9, 4, 12},
        {"already collected today", 5, 69, 5, d10, true, false, 0, 0, 3, 12},
        {"no server time", 5, 40, 5, d10, false, false, 0, 0, 3, 12},
        {"a minute before midnight", 5, 40, 5, Day(10, 23, 59), true, true, 6, 6, 4, 0},
        {"just after midnight", 5, 40, 5, Day(10, 0, 1), true, true, 6, 6, 4, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::daysRewardedStreak = c.streak;
        GameData::lastDailyDayRewarded = c.lastDay;
        GameData::maxRewardStreak = c.maxStreak;
        const Data d = UIDailyRewards::CalcRewardData(false, c.serverKnown, c.now);
        EXPECT_EQ(d.hasReward, c.due);
        EXPECT_EQ(d.changedDaysRewardedStreak, c.newStreak);
        // The maximum only rises: a streak going from 5 to 6 under a maximum of 9 leaves 9.
        EXPECT_EQ(d.changedmaxRewardStreak, c.newMax);
        // The changed fields stay zero when nothing is due, so they mean something only together
        // with hasReward. For a due day, 31 + 28 + 10 = 69.
        EXPECT_EQ(d.changedDayOfYear, c.due ? 69 : 0);
        EXPECT_EQ(d.rewardIndex, c.box);
        // Whole hours left until midnight UTC, rounded down: one minute gives 0, and 23 hours 59
        // minutes gives 23.
        EXPECT_EQ(d.hoursRemaining, c.hours);
    }
}

TEST_F(DailyRewardsTest, CollectingPaysTheDayOnceAndAnotherShowingOfTheSameDayOnlyShowsTheRow) {
    GameData::daysRewardedStreak = 8;  // the next box is the runic day
    GameData::lastDailyDayRewarded = 68;
    UIDailyRewards* popup = ShowFor(Day(10));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->rData.hasReward);
    EXPECT_EQ(popup->rData.rewardIndex, 7);
    ASSERT_EQ(popup->m_items.size(), 16u);
    EXPECT_EQ(popup->currentReward.get(), popup->m_items[7].get());
    EXPECT_EQ(popup->buttonText->Term(), "UI_POPUP/RESPONSE_COLLECT");
    // Boxes before the current one are ticked; the current box stays unticked until it is
    // collected.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(popup->m_items[i]->earned, i < 7) << i;

    popup->OnBackgroundPress();
    EXPECT_EQ(Popup(), popup) << "a due day cannot be waved away";
    popup->OnMainButtonPress();
    popup->OnMainButtonPress();
    EXPECT_EQ(RunicDust::GetCount(), 5) << "two taps, one payment";
    EXPECT_EQ(GameData::daysRewardedStreak, 9);
    EXPECT_EQ(GameData::lastDailyDayRewarded, 69);
    EXPECT_EQ(GameData::maxRewardStreak, 9);
    CloseAll();
    EXPECT_EQ(Popup(), nullptr);

    // A second showing computed before the first was collected (both requests were queued).
    GameData::daysRewardedStreak = 8;
    GameData::lastDailyDayRewarded = 68;
    // The counters are put back for a moment so that this record still says a reward is due, then
    // moved on again as if the first popup had been collected.
    const Data stale = UIDailyRewards::CalcRewardData(false, true, Day(10));
    GameData::daysRewardedStreak = 9;
    GameData::lastDailyDayRewarded = 69;
    // Queued by hand because ShowFor would compute a new record from the present counters, and
    // that one would not be due.
    manager->QueueModal(UIPopupQueueData(UIDailyRewards::PrefabScreenName, [stale] {
                            UIScreenManager::Instance->GetActiveScreenComponent<UIDailyRewards>()->Show(stale);
                        }),
                        true);
    Frames(2);
    popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Show compares the record with the saved counters again, so the due flag it was given does
    // not survive.
    EXPECT_FALSE(popup->rData.hasReward);
    EXPECT_EQ(popup->buttonText->Term(), "UI_POPUP/RESPONSE_DISMISS");
    EXPECT_TRUE(popup->m_items[7]->earned) << "the collected runic box is ticked";
    popup->CollectClicked();
    EXPECT_EQ(RunicDust::GetCount(), 5);
    EXPECT_EQ(GameData::daysRewardedStreak, 9);
}

TEST_F(DailyRewardsTest, ASubscriberGetsDoubleAndTheMysteryBoxRemembersItsBlock) {
    IAPController::subscribedNow = true;
    GameData::daysRewardedStreak = 6;  // the next box is the first mystery box
    GameData::lastDailyDayRewarded = 68;
    UIDailyRewards* popup = ShowFor(Day(10));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rData.rewardIndex, 5);
    EXPECT_NE(popup->collectText->text.find("x2"), std::string::npos);
    ASSERT_FALSE(popup->gemIndexes.empty()) << "rare blocks up to Cave at least";
    EXPECT_TRUE(popup->spinnerEnabled);
    EXPECT_EQ(popup->m_items[5]->countText->text, "?");
    // A copy, since collecting writes to the inventory itself and the gain is measured against the
    // old counts.
    std::vector<int32_t> before = GameData::activeBlockInventory;
    popup->CollectClicked();
    // Slot 0 belongs to the first mystery box and holds the block it paid, as an index.
    const BlockIndex won = static_cast<BlockIndex>(GameData::lastGemRewardArray[0]);
    const int32_t gained = GameData::GetBlockCount(won) - before[static_cast<size_t>(won)];
    // Halved, the range is 10 to 19 blocks, the amount before the subscriber's doubling.
    EXPECT_GE(gained, 20);
    EXPECT_LE(gained, 38);
    EXPECT_EQ(gained % 2, 0) << "doubled";
    EXPECT_EQ(GameData::lastGemRewardArray[1], static_cast<int32_t>(won)) << "the later mystery boxes, until their turn";
    CloseAll();

    // The next day the first mystery box shows the block it gave and stops spinning.
    IAPController::subscribedNow = false;
    // Day 70 follows the 69 just saved, so the streak goes from 7 to 8 and box 6 is the current
    // one.
    popup = ShowFor(Day(11));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_items[5]->earned);
    EXPECT_EQ(popup->m_items[5]->countText->text, "");
    // -1 takes this box out of the spinning; the unchanged sprite a second later confirms it.
    EXPECT_EQ(popup->spinnerRewardIndexes[0], -1);
    const std::string shown = popup->m_items[5]->icon->sprite;
    RunFor(1);
    EXPECT_EQ(popup->m_items[5]->icon->sprite, shown);
    EXPECT_FALSE(popup->collectText->text.find("x2") != std::string::npos);
    popup->CollectClicked();
    EXPECT_EQ(RunicDust::GetCount(), 0) << "an iron chest day pays no runic";
}

TEST_F(DailyRewardsTest, TheEventsSmallChestTakesTheIronDays) {
    struct Case {
        SpecialEvent event;
        ChestSize iron;
    };
    const Case cases[] = {{SpecialEvent::None, ChestSize::iron},         {SpecialEvent::Winter, ChestSize::winter_small},
                          {SpecialEvent::NewYear, ChestSize::winter_small}, {SpecialEvent::Firework, ChestSize::iron},
                          {SpecialEvent::Halloween, ChestSize::pumpkin},  {SpecialEvent::Heart, ChestSize::heartsmall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.event));
        // Set before the popup is built, because the boxes take their chest sizes while it is
        // being filled.
        EventController::ACTIVE_SEASON = c.event;
        UIDailyRewards* popup = ShowFor(Day(10));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_items[0]->chestRewardSize, c.iron);
        EXPECT_EQ(popup->m_items[3]->chestRewardSize, ChestSize::silver) << "only the iron days";
        EXPECT_EQ(popup->m_items[15]->chestRewardSize, ChestSize::diamond);
        // Closed without collecting, so the counters stay put and the next event is shown for the
        // same day.
        popup->CloseAnimation();
        CloseAll();
    }
}

TEST_F(DailyRewardsTest, TheAutomaticRequestOffersOnlyADueDayFiveSecondsLater) {
    PFServerTime::SetupServerTime(Brelvox::Common::ToUnixTime(Day(10, 10)));
    GameData::lastDailyDayRewarded = 69;
    UIDailyRewards::ShowDailyReward(false);
    // Six seconds is longer than the request's delay, so a missing popup here means refused and
    // not merely late.
    RunFor(6);
    EXPECT_EQ(Popup(), nullptr) << "already collected today";

    GameData::lastDailyDayRewarded = 68;
    GameData::biomesUnlocked[1] = false;
    UIDailyRewards::ShowDailyReward(false);
    RunFor(6);
    EXPECT_EQ(Popup(), nullptr) << "not open before the second biome";

    GameData::biomesUnlocked[1] = true;
    UIDailyRewards::ShowDailyReward(false);
    RunFor(4);
    EXPECT_EQ(Popup(), nullptr);
    RunFor(2);
    UIDailyRewards* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->rData.hasReward);
    EXPECT_FALSE(UIDailyRewards::mutexHeld);
    const auto* reset = popup->resetText->gameObject()->GetComponent<engine::Text>();
    // The clock started at 10:00 with 14 hours to go, but the waits above have used some seconds,
    // so only 13 whole hours remain.
    EXPECT_EQ(reset->text, "Next reward in 13 hours");
    popup->CloseAnimation();
    CloseAll();
    EXPECT_EQ(GameData::lastDailyDayRewarded, 68) << "closing without collecting keeps the day due";
}

} // namespace
