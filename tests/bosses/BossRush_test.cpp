// Boss rush: the cooldown that refuses a new run (not a continue), the five bosses of the pool,
// the shared clock from boss to boss, the recorded times, the loss with its growing cooldown and
// the continue after a video, the rush chest that waits for an opening on screen, and the rush
// screen's skips and times.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "abilities/StatusEffectController.h"
#include "bosses/BossTest.h"
#include "bosses/UIBossRushScreen.h"
#include "bosses/UIBossRushTimer.h"
#include "bosses/UIBossTimer.h"
#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "core/TimerController.h"
#include "engine/Audio.h"
#include "engine/Enum.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "state/GameDataSession.h"
#include "support/ChestOpenings.h"
#include "support/FakeBackend.h"
#include "support/FakeRewardedAds.h"
#include "ui/GUIUtil.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {

// Plays boss rushes without fighting them: Start clears the cooldown and begins a run, End settles
// the live boss and lets the next one come, and the tests read the clocks, records and screens in
// between. The run's list, start time and widget are static members of BossControllerNew, and the
// cooldown and losses are static in GameData, so tests write to them directly to reach a given
// moment. Video results come from a fake whose outcome the test sets before the ad is shown.
class BossRushTest : public tw::test::BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        ads = &tw::test::FakeRewardedAds::Install();
        // A fixed seed makes the random boss lists the same on each execution, so the counts
        // checked on them do not vary.
        Random::InitState(21);
        // The cooldown moves only when a test ticks it.
        TimerController::Stop(GameData::kSeasonalTimer);
    }
    // A new run, its first boss at its fight.
    BossScript* Start() {
        // A new run is refused while this is above zero, and each start charges it again, so it
        // has to be cleared before every run.
        GameData::bossRushTimer = 0;
        BossControllerNew::StartBossRush(false);
        Frames(3);
        return controller->GetCurrentBoss();
    }
    // The fight of the live boss ends now, won or lost, and the next one (if any) comes.
    BossScript* End(bool win) {
        BossScript* boss = controller->GetCurrentBoss();
        EXPECT_NE(boss, nullptr);
        if (!boss) return nullptr;
        if (win) boss->EndBossSuccess();
        else boss->EndBossFailure();
        // Called directly instead of waiting for the boss to leave. The result must be set first,
        // since it decides whether another boss follows; null comes back when the run is over.
        boss->CleanUpBoss();
        Frames(3);
        return controller->GetCurrentBoss();
    }
    template <class Screen>
    static Screen* Shown() {
        UIScreenManager* screens = UIScreenManager::Instance.get();
        // Null both when there is no screen manager and when the active screen is of another type,
        // so one check covers "not shown".
        return screens ? screens->GetActiveScreenComponent<Screen>() : nullptr;
    }
    // These groups are shown and hidden through alpha and interactable. Alpha must be exactly 1,
    // so a group still fading does not count as visible.
    static bool Visible(const Handle<CanvasGroup>& group) { return group && group->alpha == 1 && group->interactable; }

    tw::test::FakeRewardedAds* ads = nullptr;
};

TEST_F(BossRushTest, TheCooldownRefusesANewRunButNotAContinue) {
    // One second is the smallest cooldown that refuses. The timer must still read 1 afterwards,
    // which shows that a refused start charges nothing.
    GameData::bossRushTimer = 1;
    BossControllerNew::StartBossRush(false);
    Frames(3);
    EXPECT_FALSE(BossControllerNew::isBossRush);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);
    EXPECT_EQ(GameData::bossRushTimer, 1);

    // A continue takes the list as it stands, so its front, Sono, must be the boss that comes. The
    // cooldown is still 1 here and must not stop it.
    BossControllerNew::BossRushList = {BossType::Sono, BossType::Paper};
    BossControllerNew::StartBossRush(true);
    Frames(3);
    EXPECT_TRUE(BossControllerNew::isBossRush);
    EXPECT_EQ(GameData::bossRushTimer, GameBalance::gameBalance->bossRushCooldown) << "charged at the start";
    BossScript* boss = controller->GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->BossDataObj->BossType, BossType::Sono);
    EXPECT_NEAR(boss->CurrentBossTimer, 60.0f, 0.1f);
    EXPECT_NE(BossControllerNew::bossRushTimer.get(), nullptr) << "the run's own widget";
}

TEST_F(BossRushTest, ARunTakesFiveDifferentBossesOfThePoolInRandomOrder) {
    const std::vector<BossType> pool = BossControllerNew::BossRushPool();
    EXPECT_EQ(pool.size(), 13u);
    std::set<BossType> seen;
    // Kept as ordered lists, so the same five bosses in another order count as different.
    std::set<std::vector<BossType>> orders;
    for (int run = 0; run < 40; ++run) {
        const std::vector<BossType> list = BossControllerNew::NewBossRushList();
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(std::set<BossType>(list.begin(), list.end()).size(), 5u);
        for (BossType b : list) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), b), pool.end()) << EnumName(b);
            EXPECT_TRUE(b != BossType::Witch && b != BossType::BdayMeatloaf && b != BossType::SpookyWitch) << EnumName(b);
            seen.insert(b);
        }
        orders.insert(list);
    }
    EXPECT_EQ(seen.size(), pool.size());
    // Five out of 13 in order give 13 x 12 x 11 x 10 x 9 = 154440 lists, so 40 runs should hardly
    // ever repeat one. The limit of 30 leaves room for chance.
    EXPECT_GT(orders.size(), 30u);
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(BossControllerNew::BossRushList.size(), 5u);
    EXPECT_EQ(controller->GetCurrentBoss()->BossDataObj->BossType, BossControllerNew::BossRushList.front());
}

TEST_F(BossRushTest, AWinGivesTheNextBossItsClockLeftAndFifteenSecondsUpToSixty) {
    BossScript* boss = Start();
    ASSERT_NE(boss, nullptr);
    UIBossTimer* widget = BossControllerNew::bossRushTimer.get();
    ASSERT_NE(widget, nullptr);
    // The next boss gets 20 + 15 = 35 seconds, while the full length of its clock stays 60.
    boss->CurrentBossTimer = 20;
    boss = End(true);
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(BossControllerNew::BossRushTimeRemaining, 35.0f);
    EXPECT_NEAR(boss->CurrentBossTimer, 35.0f, 0.1f);
    EXPECT_FLOAT_EQ(boss->TotalBossTimer, 60.0f);
    EXPECT_EQ(BossControllerNew::BossRushList.size(), 4u);
    EXPECT_EQ(BossControllerNew::bossRushTimer.get(), widget) << "one widget for the whole run";
    EXPECT_EQ(boss->TimerWidget(), widget);
    // 55 + 15 would be 70, so the cap of 60 applies.
    boss->CurrentBossTimer = 55;
    ASSERT_NE(End(true), nullptr);
    EXPECT_FLOAT_EQ(BossControllerNew::BossRushTimeRemaining, 60.0f);
}

TEST_F(BossRushTest, AFullRunRecordsItsTimeTheBestOnlyWhenFasterAndPaysTheChestAfterAnOpeningOnScreen) {
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = backend.loggedIn = true;
    // Answers the upload with a default result; the calls themselves are counted at the end.
    backend.functions["UpdateUserStatData"] = [](const std::string&) { return platform::Backend::FunctionResult{}; };
    ChestController* chests = ChestController::instance();
    ASSERT_NE(chests, nullptr);
    const auto rushChests = [] { return GameData::chestsOpened[EnumIndexOf(ChestSize::bossrush)]; };

    // The last time follows every run, the best only a faster one: 100000 after 95123 changes the
    // last time alone, and 90000 then changes both.
    const struct {
        int32_t ms, best, last;
    } runs[] = {{95123, 95123, 95123}, {100000, 95123, 100000}, {90000, 90000, 90000}};
    for (const auto& run : runs) {
        // Cutting the list to one keeps its front, the boss now being fought, so a single win ends
        // the run.
        ASSERT_NE(Start(), nullptr);
        // The last boss of the run, which began that long ago.
        BossControllerNew::BossRushList.resize(1);
        // The run's time is measured from this moment. No frame is stepped between here and the
        // win, so the record can be compared to the exact millisecond.
        BossControllerNew::BossRushStartDateTime = Clock::UtcNow() - TimeSpan::FromMilliseconds(run.ms);
        const int32_t before = rushChests();
        // Occupies the screen before the run is won, so the rush chest has something to wait for.
        ASSERT_NE(chests->StartChestOpen(ChestSize::gold, false, false), nullptr) << "another opening";
        EXPECT_EQ(End(true), nullptr);
        EXPECT_FALSE(BossControllerNew::isBossRush);
        EXPECT_EQ(RecordsController::GetIntRecord(Record::BossRushElapsedTimeBest), run.best) << run.ms;
        EXPECT_EQ(RecordsController::GetIntRecord(Record::BossRushElapsedTime), run.last) << run.ms;
        EXPECT_EQ(GameData::bossRushTimer, GameBalance::gameBalance->bossRushCooldown);
        EXPECT_NE(Shown<UIBossRushScreen>(), nullptr);
        EXPECT_EQ(BossControllerNew::bossRushTimer.get(), nullptr) << "the widget goes with the run";
        // A missing boost reads as 0 and fails. The tolerance covers the frames that have passed
        // since it was granted.
        EXPECT_NEAR(StatusEffectController::RemainingSeconds(StatusSource::BossPPSBoost).value_or(0), 1800.0f, 2.0f);
        Frames(1);
        EXPECT_EQ(rushChests(), before) << "another opening is on screen";
        ASSERT_TRUE(tw::test::CloseChestOpening());
        EXPECT_EQ(rushChests(), before + 1) << "the rush chest comes after it";
        tw::test::CloseChestOpenings();
        // The rush screen is taken down so that the next run starts without it and the check for
        // it cannot pass on the old one.
        if (UIBossRushScreen* screen = Shown<UIBossRushScreen>()) screen->RemoveSelf();
        Frames(2);
    }
    // Each full run uploads once, the slower second one too.
    EXPECT_EQ(backend.Calls("UpdateUserStatData"), 3);
    EXPECT_EQ(nlohmann::json::parse(backend.calls.back().argumentsJson), (nlohmann::json{{"bossRushElapsedTime", 90000}}));
}

TEST_F(BossRushTest, ALossEndsTheRunAndEachLossOrCancelLengthensTheNextCooldown) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(controller->audioSourceBossRush) << "the rush plays its music";
    EXPECT_EQ(End(false), nullptr);
    EXPECT_FALSE(BossControllerNew::isBossRush);
    EXPECT_EQ(GameData::bossRushLosses, 1);
    // One loss makes 1 x 600 seconds.
    EXPECT_EQ(GameData::bossRushTimer, 600);
    EXPECT_EQ(BossControllerNew::BossRushList.size(), 5u) << "the unbeaten bosses stay for a continue";
    EXPECT_FALSE(controller->audioSourceBossRush) << "the channel is given back and forgotten";
    EXPECT_EQ(BossControllerNew::bossRushTimer.get(), nullptr);
    UIBossRushFailureScreen* failure = Shown<UIBossRushFailureScreen>();
    ASSERT_NE(failure, nullptr);

    // The channel given back may be lent to someone else; the cancel's end leaves it alone.
    Frames(1);
    AudioSource* lent = AudioManager::GetInterruptableAudioSource();
    ASSERT_NE(lent, nullptr);
    // Looping serves as a mark on the borrowed channel: if the cancel gave the channel back a
    // second time, the mark would be gone.
    lent->set_loop(true);  // a give-back would reset it
    failure->OnCancelButton();
    Frames(2);
    EXPECT_TRUE(lent->loop());
    // The cancel counts as a second loss but leaves the running cooldown alone; its effect shows
    // in the next one.
    EXPECT_EQ(GameData::bossRushLosses, 2);
    EXPECT_EQ(GameData::bossRushTimer, 600) << "set by the loss, before the cancel";
    EXPECT_EQ(Shown<UIBossRushFailureScreen>(), nullptr);

    ASSERT_NE(Start(), nullptr);
    End(false);
    EXPECT_EQ(GameData::bossRushLosses, 3);
    // Start cleared the cooldown, so this value comes from the third loss alone.
    EXPECT_EQ(GameData::bossRushTimer, 1800) << "min(1800, 3 x 600)";
}

TEST_F(BossRushTest, AContinueAfterTheVideoFightsTheUnbeatenBossWithAFullClockAndTheRunsStartTime) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_NE(End(true), nullptr);
    // Both values are noted before the loss, as the continue must bring back this same boss and
    // keep the run's original start.
    const DateTime started = BossControllerNew::BossRushStartDateTime;
    const BossType unbeaten = BossControllerNew::BossRushList.front();
    End(false);
    UIBossRushFailureScreen* failure = Shown<UIBossRushFailureScreen>();
    ASSERT_NE(failure, nullptr);

    // A video closed early pays nothing and leaves the screen up.
    ads->outcome = tw::test::FakeRewardedAds::Outcome::Closed;
    // The outcome is set before the call, and the same screen must survive it, since the second
    // attempt below uses the same pointer.
    failure->ShowAd();
    Frames(1);
    EXPECT_FALSE(BossControllerNew::isBossRush);
    EXPECT_FALSE(InputBlocked());
    ASSERT_EQ(Shown<UIBossRushFailureScreen>(), failure);

    ads->outcome = tw::test::FakeRewardedAds::Outcome::Rewarded;
    failure->ShowAd();
    Frames(3);
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"BossRushContinue", "BossRushContinue"}));
    EXPECT_TRUE(BossControllerNew::isBossRush);
    EXPECT_EQ(Shown<UIBossRushFailureScreen>(), nullptr);
    BossScript* boss = controller->GetCurrentBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->BossDataObj->BossType, unbeaten);
    EXPECT_NEAR(boss->CurrentBossTimer, 60.0f, 0.1f);
    // One boss was beaten and the unbeaten one stays in the list, so 4 of 5 remain.
    EXPECT_EQ(BossControllerNew::BossRushList.size(), 4u);
    EXPECT_EQ(BossControllerNew::BossRushStartDateTime, started);
    EXPECT_FALSE(controller->audioSourceBossRush) << "a continued run has no music of its own";
}

TEST_F(BossRushTest, TheRushScreenOffersTheSkipsWhileCoolingAndTheStartOnceReady) {
    // 5400 seconds are an hour and a half; the label shows whole hours only, so it reads 01.
    GameData::bossRushTimer = 5400;
    UIScreenManager::Instance->Show(ScreenNames::BossRushScreen);
    Frames(2);
    UIBossRushScreen* screen = Shown<UIBossRushScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Visible(screen->timerRoot));
    EXPECT_FALSE(Visible(screen->readyRoot));
    EXPECT_EQ(screen->timerText->text, "01");
    EXPECT_EQ(screen->runicCostText->text, "10");
    EXPECT_FALSE(Visible(screen->bestTimeRoot));

    // Short of runic: the error popup, and the cooldown stays.
    RunicDust::Setup(9);
    // Nine is one short of the cost of 10. With 12 the skip goes through and leaves 2.
    screen->ResetRunic();
    Frames(2);
    EXPECT_EQ(GameData::bossRushTimer, 5400);
    EXPECT_NE(Shown<UISimplePopup>(), nullptr);
    RunicDust::Setup(12);
    screen->ResetRunic();
    EXPECT_EQ(GameData::bossRushTimer, 0);
    EXPECT_EQ(RunicDust::GetCount(), 2);
    EXPECT_TRUE(Visible(screen->readyRoot));
    EXPECT_FALSE(Visible(screen->timerRoot));

    // The video skip pays for its own placement only.
    GameData::bossRushTimer = 3599;
    Frames(1);
    EXPECT_TRUE(Visible(screen->timerRoot)) << "a cooldown set while open shows";
    EXPECT_EQ(screen->timerText->text, "00");
    // Held keeps the video open until Finish is called, which gives time to send a completion for
    // another placement. That one must not clear the cooldown.
    ads->outcome = tw::test::FakeRewardedAds::Outcome::Held;
    screen->OnAdButtonClick();
    EXPECT_TRUE(InputBlocked());
    AdsController::AdCompletedEvent.Invoke(AdsController::AdPlacements::RunicMachine);
    EXPECT_EQ(GameData::bossRushTimer, 3599);
    ads->Finish(tw::test::FakeRewardedAds::Outcome::Rewarded);
    EXPECT_EQ(GameData::bossRushTimer, 0);
    EXPECT_FALSE(InputBlocked());

    screen->StartBossRush();
    Frames(3);
    EXPECT_TRUE(BossControllerNew::isBossRush);
    EXPECT_NE(controller->GetCurrentBoss(), nullptr);
    EXPECT_EQ(Shown<UIBossRushScreen>(), nullptr);
}

TEST_F(BossRushTest, TheRushScreenShowsTheTimesAndThePlayersRank) {
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = backend.loggedIn = true;
    // The backend's position counts from zero, so 6 is shown as rank 7.
    backend.leaderboard = {{"fake-player", 6, 95123}};
    RecordsController::SetRecord(Record::BossRushElapsedTimeBest, 95123);
    RecordsController::SetRecord(Record::BossRushElapsedTime, 100000);
    UIScreenManager::Instance->Show(ScreenNames::BossRushScreen);
    Frames(3);
    UIBossRushScreen* screen = Shown<UIBossRushScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Visible(screen->bestTimeRoot));
    EXPECT_TRUE(Visible(screen->lastTimeRoot));
    EXPECT_EQ(screen->bestTimeText->text, "01:35<size=50%>123<size=100%>");
    EXPECT_EQ(screen->previousTimeText->text, "01:40<size=50%>00<size=100%>");
    EXPECT_EQ(screen->bossRushRankText->text, "7");
    EXPECT_EQ(backend.requests.back(), "GetLeaderboardAroundPlayer");
}

TEST_F(BossRushTest, TheHudsRunClockAndTheRushScreenShowTheSameMilliseconds) {
    ASSERT_NE(Start(), nullptr);
    UIBossTimer* widget = BossControllerNew::bossRushTimer.get();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->bossRushTotalTime);
    const struct {
        int32_t ms;
        const char* text;
    } times[] = {{83456, "01:23<size=50%>456<size=100%>"},
                 {5007, "00:05<size=50%>07<size=100%>"},
                 {61250, "01:01<size=50%>250<size=100%>"}};
    for (const auto& t : times) {
        SCOPED_TRACE(t.ms);
        // The start is moved back and Update called by hand, with no frame between, so the HUD
        // measures the very time the screen's function is given. 5007 ms leave 7 ms, padded to 07,
        // while 456 and 250 keep three digits.
        BossControllerNew::BossRushStartDateTime = Clock::UtcNow() - TimeSpan::FromMilliseconds(t.ms);
        widget->Update();
        EXPECT_EQ(widget->bossRushTotalTime->text, t.text);
        EXPECT_EQ(UIBossRushScreen::TranslateSecondsToTimeString(t.ms), t.text);
    }
}

TEST_F(BossRushTest, CooldownsAndRunTimesReadAsTheScreensShowThem) {
    const struct {
        int32_t ms;
        const char* text;
    } times[] = {{5, "00:00<size=50%>05<size=100%>"},
                 {83456, "01:23<size=50%>456<size=100%>"},
                 {3600000, "00:00<size=50%>00<size=100%>"}};
    // The minutes wrap at the hour: 3600000 ms are 60 minutes and read 00:00, since the text has
    // no place for hours.
    for (const auto& t : times) EXPECT_EQ(UIBossRushScreen::TranslateSecondsToTimeString(t.ms), t.text) << t.ms;
    EXPECT_EQ(UIBossRushScreen::CooldownHours(5400), "01");
    EXPECT_EQ(UIBossRushScreen::CooldownHours(3599), "00");

    // The HUD's countdown: shown while a cooldown runs.
    GameObject* go = GameObject::Create("RushButton");
    GameObject* root = GameObject::Create("Countdown", go->transform());
    auto* text = root->AddComponent<Text>();
    // Inactive while the component is added, so that whatever it does on being enabled runs only
    // once its fields and the cooldown are set.
    go->SetActive(false);
    auto* countdown = go->AddComponent<UIBossRushTimer>();
    countdown->timerRoot = root;
    countdown->timerText = text;
    GameData::bossRushTimer = 3600;
    go->SetActive(true);
    EXPECT_TRUE(root->activeSelf());
    // SetUp stopped the seasonal timer, so the tick is sent by hand. It takes 3600 down to 3599,
    // shown as 00:59:59.
    GameData::OnTimerTick();
    EXPECT_EQ(text->text, "00:59:59");
    // The tick takes the last second to 0, and the countdown hides.
    GameData::bossRushTimer = 1;
    GameData::OnTimerTick();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(GUIUtil::SecondsToTimeOfDayString(5400), "01:30:00");
}

} // namespace
