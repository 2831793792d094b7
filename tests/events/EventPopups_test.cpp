// The three views of the running event: the info popup (once per run, the time left, the taps it
// refuses at first), the days-left notice (queued before the screens exist) and the countdown
// text on the shared one-second timer.
#include <gtest/gtest.h>

#include "EventSchedule.h"
#include "core/TimerController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/UIEventExpiringModal.h"
#include "events/UIEventInfoPopup.h"
#include "events/UIEventTextCountdownHelper.h"
#include "state/GameDataEvents.h"
#include "state/GameDataTypes.h"
#include "tutorials/TutorialController.h"
#include "ui/ScreenFixture.h"
#include "ui/UIUtility.h"

namespace {

// Drives the event info popup, the expiry notice and the countdown text on a manual clock. A test
// usually makes a run current with Process, opens a view through its controller or CreateModal,
// then lets time pass with RunFor, Frames or Tick and reads the view's own fields. Schedule times
// are seconds from now, so {-10, 5 * kEventPopupsDay} is a run already on with five days left. The
// notice keeps its waiting request in static fields, which the queue tests read with and without a
// screen manager.
constexpr int64_t kEventPopupsDay = 86400;

class EventPopupsTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::LocalizationManager::AddTerms("English", {{"EVENTS/DAYREMAIN", "day left"}, {"EVENTS/DAYSREMAIN", "days left"}});
        UIEventInfoPopup::RegisterTemplates();
        UIEventExpiringModal::RegisterTemplate();
    }
    // Showing the popup automatically depends on these two tutorials; ShowCurrentEventPopup opens
    // it without them.
    static void FirstTutorialsDone() {
        TutorialController::MarkTutorialComplete(TutorialType::FTE1_swing);
        TutorialController::MarkTutorialComplete(TutorialType::FTE2_buy);
    }
    // Null once the popup has gone, so look it up again after each reopening instead of keeping
    // the old pointer.
    UIEventInfoPopup* InfoPopup() const { return manager->GetScreenComponent<UIEventInfoPopup>(); }
};

TEST_F(EventPopupsTest, TheTimeLeftReadsInWholeDaysThenAsAClock) {
    tw::test::Process({{"winter", -10, 5 * kEventPopupsDay}});
    EventController::ShowCurrentEventPopup();
    UIEventInfoPopup* popup = InfoPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(manager->GetActiveScreenName(), "EventInfoPopupWinter");
    struct Case {
        int32_t seconds;
        std::string text;
        int32_t spacing;
    };
    // Whole days are rounded down: 172799 s is one second short of two days and reads "1 day
    // left". Under a day the text turns into a clock with tighter word spacing, and at zero it is
    // empty.
    const Case cases[] = {
        {2 * 86400 - 1, "1 day left", 0},
        {2 * 86400, "2 days left", 0},
        {86400 - 1, BrelvoxNew::UIUtility::SecondsToClockString(86399, true), -8},
        {0, "", -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        popup->secondsRemaining = c.seconds;
        popup->UpdateTimeText();
        EXPECT_EQ(popup->TimeRemainingText->text, c.text);
        EXPECT_EQ(popup->timeWordSpacing, c.spacing);
        // UpdateTimeText writes the text for the current count, then takes one second off; at zero
        // it stops, so the count never goes negative here.
        EXPECT_EQ(popup->secondsRemaining, c.seconds < 1 ? c.seconds : c.seconds - 1);
    }
    // The popup's own count starts from the run's seconds left and ticks once a second.
    EventController::ShowCurrentEventPopup();
    // Showing the popup already draws the text once, which uses up a second: 432000 becomes
    // 431999.
    const int32_t start = popup->secondsRemaining;
    EXPECT_EQ(start, 5 * kEventPopupsDay - 1);
    RunFor(3.0);
    EXPECT_EQ(popup->secondsRemaining, start - 3);
    // After three more ticks 431996 s remain, just short of five days, so the line drops to 4.
    EXPECT_EQ(popup->TimeRemainingText->text, "4 days left");
}

TEST_F(EventPopupsTest, TheInfoPopupShowsOncePerRunAfterTheFirstTutorials) {
    // The fourth value is the run's monthYear. Joined to the name it gives the id "halloween-5",
    // under which the run is remembered as seen.
    tw::test::Process({{"halloween", -10, kEventPopupsDay, 5}});
    EXPECT_FALSE(EventController::CheckToAutoshowCurrentEventPopup()) << "the first tutorials come first";
    FirstTutorialsDone();
    ASSERT_TRUE(EventController::CheckToAutoshowCurrentEventPopup());
    UIEventInfoPopup* popup = InfoPopup();
    ASSERT_NE(popup, nullptr);
    engine::CanvasGroup* cg = popup->RootCG.get();
    // 2.9 s and then 0.2 s more put one check on each side of the 3 s wait.
    RunFor(2.9);
    EXPECT_FALSE(cg->interactable) << "a first showing waits 3 s";
    RunFor(0.2);
    EXPECT_TRUE(cg->interactable);
    EXPECT_FLOAT_EQ(cg->alpha, 1.0f);

    // Completing blocks taps and records the run at once; the popup itself goes only later, so its
    // canvas group can still be read here.
    popup->CompletePopup();
    EXPECT_FALSE(cg->interactable);
    EXPECT_EQ(GameData::eventPopupsSeen, (GameData::StringList{"halloween-5"}));
    RunFor(0.6);
    EXPECT_EQ(InfoPopup(), nullptr) << "removed 0.5 s after completing";
    EXPECT_FALSE(EventController::CheckToAutoshowCurrentEventPopup()) << "seen for this run";

    // Opened again by hand, a seen run's popup takes taps after half a second and is kept once.
    EventController::ShowCurrentEventPopup();
    popup = InfoPopup();
    ASSERT_NE(popup, nullptr);
    RunFor(0.6);
    EXPECT_TRUE(popup->RootCG->interactable);
    // Completing a run already in the list must not add its id a second time.
    popup->CompletePopup();
    EXPECT_EQ(GameData::eventPopupsSeen.size(), 1u);

    // The next run of the same event is a new run.
    tw::test::Process({{"halloween", -10, kEventPopupsDay, 6}});
    // The id is now "halloween-6", which the seen list lacks, so the finished run 5 does not hold
    // it back.
    EXPECT_TRUE(EventController::CheckToAutoshowCurrentEventPopup());
}

TEST_F(EventPopupsTest, AnInfoPopupClosedWithoutCompletingShowsAgain) {
    FirstTutorialsDone();
    tw::test::Process({{"easter", -10, kEventPopupsDay}});
    ASSERT_TRUE(EventController::CheckToAutoshowCurrentEventPopup());
    // Going back skips CompletePopup, the step that records the run, so the popup stays due.
    manager->Back();
    RunFor(1.0);
    EXPECT_TRUE(GameData::eventPopupsSeen.empty());
    EXPECT_TRUE(EventController::CheckToAutoshowCurrentEventPopup());
}

TEST_F(EventPopupsTest, TheDaysLineNamesTheDaysLeftAndTheNoticeLeavesByItself) {
    for (int32_t days : {2, 1, 0}) {
        SCOPED_TRACE(days);
        UIEventExpiringModal::CreateModal(SpecialEvent::Winter, days);
        auto* modal = manager->GetScreenComponent<UIEventExpiringModal>();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->EventNameLoc->Term(), "EVENTS/WINTER");
        // Three terms cover the count: the plural one above 1, its own for exactly 1, and the
        // last-day one for 0.
        EXPECT_EQ(modal->DaysRemainLoc->Term(), days > 1    ? "UI_POPUP/EVENTEXPIRE_DAYS"
                                                : days == 1 ? "UI_POPUP/EVENTEXPIRE_ONEDAY"
                                                            : "UI_POPUP/EVENTEXPIRE_DAY");
        if (days > 1) {
            EXPECT_EQ(modal->DaysRemaininLocParam->Parameters().at("NUM"), "2");
        }
        // 4.9 s and then 0.3 s more bracket the 5 s life. Each pass ends with the notice gone, so
        // the next lookup can only find its own.
        RunFor(4.9);
        EXPECT_NE(manager->GetScreenComponent<UIEventExpiringModal>(), nullptr);
        RunFor(0.3);
        EXPECT_EQ(manager->GetScreenComponent<UIEventExpiringModal>(), nullptr) << "gone after 5 s";
    }
    UIEventExpiringModal::CreateModal(SpecialEvent::Lucky, 3);
    manager->GetScreenComponent<UIEventExpiringModal>()->ModalClicked();
    Frames(2);
    EXPECT_EQ(manager->GetScreenComponent<UIEventExpiringModal>(), nullptr) << "a tap removes it at once";
}

// The notice and the event's button count the days left alike: "Last day!" only while the button
// shows no whole day, "1 day left!" beside its "1D 59M".
TEST_F(EventPopupsTest, TheDaysLeftNoticeCountsTheDaysAsTheButtonDoes) {
    struct Case {
        int64_t left;
        const char* term;  // none: no notice for it
        const char* days;
    };
    // Days are rounded down here too: three and a half days give 3, and 86340 s gives 0. More than
    // five days ahead is too early for a notice.
    const Case cases[] = {
        {5 * kEventPopupsDay + 3600, nullptr, ""},
        {3 * kEventPopupsDay + kEventPopupsDay / 2, "UI_POPUP/EVENTEXPIRE_DAYS", "3"},
        {2 * kEventPopupsDay + 60, "UI_POPUP/EVENTEXPIRE_DAYS", "2"},
        {kEventPopupsDay + 3599, "UI_POPUP/EVENTEXPIRE_ONEDAY", "1"},  // the button reads "1D 59M"
        {kEventPopupsDay - 60, "UI_POPUP/EVENTEXPIRE_DAY", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        tw::test::Process({{"heart", -10, c.left}});
        // Clears the notice of the case before; otherwise the null check or the lookup below could
        // read the wrong one.
        manager->BackToRoot();
        Frames(30);
        // Forgets the day last shown, so no case depends on what an earlier one left there.
        GameData::eventExpiringModalDayShown = -1;
        EventController::CheckForEventExpireModal();
        auto* modal = manager->GetScreenComponent<UIEventExpiringModal>();
        const std::string button = BrelvoxNew::UIUtility::SecondsToTimeCharString(EventController::SecondsTillEventExpires(), true, false, true, "", "");
        if (!c.term) {
            EXPECT_EQ(modal, nullptr);
            continue;
        }
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->DaysRemainLoc->Term(), c.term);
        // The digits before the 'D' are the button's whole days: "1D 59M" gives "1". Without a 'D'
        // there is less than a day left, which counts as "0".
        const size_t d = button.find('D');
        EXPECT_EQ(d == std::string::npos ? "0" : button.substr(0, d), c.days) << button;
        if (std::stoi(c.days) > 1) {
            EXPECT_EQ(modal->DaysRemaininLocParam->Parameters().at("NUM"), c.days);
        }
    }
}

// Uses the plain engine fixture, not ScreenTest, so no screens exist when a notice is asked for.
class ExpiringModalQueueTest : public tw::test::EngineTest {};

TEST_F(ExpiringModalQueueTest, RequestsBeforeTheScreensExistLeaveTheLastOneForTheStartOfPlay) {
    UIEventExpiringModal::CreateModal(SpecialEvent::Winter, 4);
    // One slot holds the request, so this pair overwrites the first and 3 replaces 4.
    UIEventExpiringModal::CreateModal(SpecialEvent::Winter, 3);
    EXPECT_TRUE(UIEventExpiringModal::s_queuedModal);
    EXPECT_EQ(UIEventExpiringModal::s_daysRemaining, 3);
    UIEventExpiringModal::CreateModal();  // no screens yet: still waiting
    EXPECT_TRUE(UIEventExpiringModal::s_queuedModal);
}

TEST_F(EventPopupsTest, TheQueuedNoticeShowsWithItsLastPair) {
    // Takes the manager away so both requests are queued, then ClaimLast puts it back before the
    // call without arguments, which shows the waiting pair and clears the flag.
    UIScreenManager::Instance.Reset();
    UIEventExpiringModal::CreateModal(SpecialEvent::Winter, 4);
    UIEventExpiringModal::CreateModal(SpecialEvent::NewYear, 2);
    UIScreenManager::Instance.ClaimLast(manager);
    UIEventExpiringModal::CreateModal();
    auto* modal = manager->GetScreenComponent<UIEventExpiringModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(UIEventExpiringModal::s_queuedModal);
    EXPECT_EQ(modal->EventNameLoc->Term(), "EVENTS/NEWYEAR");
    EXPECT_EQ(modal->DaysRemaininLocParam->Parameters().at("NUM"), "2");
}

class CountdownTest : public tw::test::EngineTest {
protected:
    // Builds a helper with every field set before its first frame, when it starts. With asParam
    // the time goes into the "DATE" parameter, which the test reads in place of the text.
    UIEventTextCountdownHelper* Countdown(SpecialEvent target, bool asParam = false) {
        engine::GameObject* go = engine::GameObject::Create("Countdown");
        auto* params = go->AddComponent<engine::LocalizationParamsManager>();
        auto* text = go->AddComponent<engine::Text>();
        auto* c = go->AddComponent<UIEventTextCountdownHelper>();
        c->SpecialEventTarget = target;
        c->CountdownText = text;
        c->timeRemainingParams = params;
        c->shouldUseTimeParam = asParam;
        c->hideSeconds = true;
        // All helpers of a test add to the same counter, so it does not tell which one raised the
        // event.
        c->OnTimerComplete.AddListener(engine::Action::Anonymous([this] { ++completions; }));
        return c;
    }
    // Moves in steps of 0.1 s and steps the timers by hand after each frame. Tick(1.5) makes 15
    // steps, enough to cross a one-second tick.
    void Tick(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            Frames(1, 0.1);
            TimerController::Step();
        }
    }
    int completions = 0;
};

TEST_F(CountdownTest, TheTextFollowsItsEventOnTheSharedTimerUntilTheLastCountdownGoes) {
    tw::test::Process({{"winter", -10, 3 * 3600 + 5}});
    UIEventTextCountdownHelper* winter = Countdown(SpecialEvent::Winter);
    UIEventTextCountdownHelper* asParam = Countdown(SpecialEvent::Winter, true);
    UIEventTextCountdownHelper* other = Countdown(SpecialEvent::Halloween);
    Frames(1);  // they start
    const std::string expected = BrelvoxNew::UIUtility::SecondsToTimeCharString(3 * 3600 + 5, true, false, true, "", "");
    EXPECT_EQ(winter->CountdownText->text, expected);
    EXPECT_EQ(asParam->timeRemainingParams->Parameters().at("DATE"), expected);
    EXPECT_EQ(other->CountdownText->text, "0") << "not its event";
    EXPECT_TRUE(TimerController::IsRunning(UIEventTextCountdownHelper::kTimerName));

    // Destruction takes effect with the next frame. The timer is shared by name, so one helper
    // leaving must not stop it for the other two.
    engine::Object::Destroy(asParam->gameObject());
    Frames(1);
    EXPECT_TRUE(TimerController::IsRunning(UIEventTextCountdownHelper::kTimerName)) << "the others still tick";
    // Jumps over the whole 10805 s at once; the ticks that follow find the time already up.
    engine::Clock::Advance(3 * 3600 + 5);
    Tick(1.5);
    EXPECT_GE(completions, 1) << "the time is up";
    const int afterFirst = completions;
    Tick(1.5);
    EXPECT_GT(completions, afterFirst) << "raised on every tick from then on";

    engine::Object::Destroy(winter->gameObject());
    engine::Object::Destroy(other->gameObject());
    Frames(1);
    // With the last helper gone nothing needs the shared timer, and it must have stopped.
    EXPECT_FALSE(TimerController::IsRunning(UIEventTextCountdownHelper::kTimerName));
}

} // namespace
