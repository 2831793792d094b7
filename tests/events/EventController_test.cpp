// The event lifecycle: which run of the server's schedule is on and which comes next, names,
// refused schedules, the event blocks and break hook on the running field, the days-left rule and
// the minute check that ends a run.
#include <gtest/gtest.h>

#include <optional>

#include "EventSchedule.h"
#include "backend/PFServerTime.h"
#include "engine/Log.h"
#include "events/UIEventExpiringModal.h"
#include "items/SeasonalItem.h"
#include "mining/BootedGame.h"
#include "mining/BlockIndex.h"
#include "mining/Biomes.h"
#include "state/GameBalance.h"
#include "state/GameDataEvents.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "support/EngineTest.h"

namespace {

using tw::test::Process;
using tw::test::EventRun;
constexpr int64_t kDay = 86400;

class EventControllerTest : public tw::test::EngineTest {};

// A dash stands for no run, here and in the tables below, so an empty place and an empty name stay
// apart.
std::string ActiveName() { return EventController::ActiveSeasonPayload ? EventController::ActiveSeasonPayload->eventName : "-"; }
std::string NextName() { return EventController::NextUpcomingEvent ? EventController::NextUpcomingEvent->eventName : "-"; }

TEST_F(EventControllerTest, TheFirstRunCoveringNowIsOnAndTheSoonestLaterOneIsNext) {
    struct Case {
        const char* what;
        std::vector<EventRun> runs;
        std::string active, next;
        SpecialEvent season;
    };
    // Each run is a name with its start and end in seconds from now. A run is on from its start up
    // to, but not including, its end, and the first such entry in the list wins. A second run that
    // also covers now is not the next one, since that has to start later: hence the dash after
    // winter.
    const Case cases[] = {
        {"two runs cover now", {{"winter", -10, 10}, {"halloween", -5, 50}}, "winter", "-", SpecialEvent::Winter},
        {"the soonest start is next", {{"harvest", -100, -1}, {"lucky", 100, 200}, {"easter", 50, 80}}, "-", "easter",
         SpecialEvent::None},
        {"equal starts: the earlier entry", {{"lucky", 50, 90}, {"easter", 50, 80}}, "-", "lucky", SpecialEvent::None},
        {"a run starting now is on", {{"heart", 0, 10}}, "heart", "-", SpecialEvent::Heart},
        {"a run ending now is over", {{"heart", -10, 0}}, "-", "-", SpecialEvent::None},
        {"an unknown name still takes the place", {{"blizzard", -10, 10}, {"winter", -10, 10}}, "blizzard", "-",
         SpecialEvent::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Process(c.runs);
        EXPECT_EQ(ActiveName(), c.active);
        EXPECT_EQ(NextName(), c.next);
        EXPECT_EQ(EventController::ACTIVE_SEASON, c.season);
    }
}

TEST_F(EventControllerTest, NamesMatchTheServerNameOrTheEventNameInAnyCase) {
    // A name that is not known, and an empty one, give None just as "none" does, so None alone
    // does not tell that no run is on.
    const std::pair<const char*, SpecialEvent> cases[] = {
        {"winter", SpecialEvent::Winter},       {"Winter", SpecialEvent::Winter},
        {"WINTER", SpecialEvent::Winter},       {"halloWEEN", SpecialEvent::Halloween},
        {"meatloafparty", SpecialEvent::MeatloafParty}, {"MeatloafParty", SpecialEvent::MeatloafParty},
        {"none", SpecialEvent::None},           {"blizzard", SpecialEvent::None},
        {"", SpecialEvent::None},
    };
    for (const auto& [name, season] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ((EventPayload{name, 7, 0, 0}.GetEvent()), season);
    }
    EXPECT_EQ((EventPayload{"winter", 7, 0, 0}.GetUniqueID()), "winter-7");
    // The name and the number are joined by a hyphen and a negative number keeps its sign, hence
    // two in a row.
    EXPECT_EQ((EventPayload{"lucky", -12, 0, 0}.GetUniqueID()), "lucky--12");
}

TEST_F(EventControllerTest, AScheduleThatCannotBeReadLeavesTheRunningEvent) {
    Process({{"winter", -10, kDay}});
    // A copy, so the checks below compare with the run as it was even if the controller replaces
    // its own.
    const EventPayload running = *EventController::ActiveSeasonPayload;
    struct Case {
        const char* text;
        const char* logged;  // nullptr: refused without a word
    };
    // One bad entry refuses the whole list: in the sixth case the first entry is good, and the
    // message names the second as [1]. 3000000000 is a whole number but more than the 2147483647 a
    // 32-bit integer holds. An empty text and an empty list are not faults and log nothing.
    const Case cases[] = {
        {"", nullptr},
        {"[]", nullptr},
        {"{not json", "not JSON"},
        {R"({"other": 1})", "eventPayloadList: missing"},
        {R"({"eventPayloadList": 5})", "eventPayloadList: not a list"},
        {R"({"eventPayloadList": [{"eventName": "winter"}, {"eventStart": "soon"}]})", "eventPayloadList[1]: eventStart"},
        {R"({"eventPayloadList": [{"eventName": 4}]})", "eventPayloadList[0]: eventName"},
        {R"({"eventPayloadList": [{"eventMonthYear": 3000000000}]})", "eventMonthYear: out of range"},
        {R"({"eventPayloadList": [{"eventEnd": 1.5}]})", "eventEnd: not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Debug::ClearCaptured();
        // The text is set and processed directly, as it has to reach the reader exactly as
        // written, damage included.
        GameData::specialEventPayload = c.text;
        EventController::ProcessEventPayload();
        EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter);
        EXPECT_EQ(EventController::ActiveSeasonPayload, running);
        EXPECT_EQ(GameData::specialEventPayload, c.text) << "the text is kept as it came";
        if (c.logged) EXPECT_TRUE(engine::Debug::Contains(c.logged));
        else EXPECT_FALSE(engine::Debug::Contains("Events:"));
    }
    // Unknown members are no fault, and a missing name or number reads as none.
    GameData::specialEventPayload = R"({"v": 2, "eventPayloadList": [{"eventName": "lucky", "eventStart": 0,
        "eventEnd": 99999999999, "colour": "green"}, {}]})";
    // The first run goes from 0 to a time thousands of years ahead, so it covers now. The empty
    // entry after it has start and end 0, which is long over, and does not get the list refused.
    EventController::ProcessEventPayload();
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Lucky);
}

TEST_F(EventControllerTest, TheServerTimeDecidesOnceKnown) {
    GameData::specialEventPayload = tw::test::ScheduleText({{"winter", 9 * kDay, 11 * kDay}});
    EventController::ProcessEventPayload();
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::None) << "not yet by the device's clock";
    // Ten days on by the server's time lies inside the run of day 9 to day 11, although the
    // device's clock has not moved. One day of it is left, and that too is counted from the
    // server's time.
    PFServerTime::SetupServerTime(tw::test::Now() + 10 * kDay);
    EventController::ProcessEventPayload();
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter);
    EXPECT_EQ(EventController::SecondsTillEventExpires(), static_cast<int32_t>(kDay));
}

TEST_F(EventControllerTest, TheDaysLeftNoticeShowsOncePerDayCount) {
    // The whole days left are shown (0: the last day); the count kept for it has the day under way.
    struct Case {
        const char* what;
        double daysLeft;
        int32_t shownBefore;
        std::optional<int32_t> shown;
    };
    // No notice comes with more than 4 whole days left, so 5.6 shows none. With 4.2 days the count
    // would be 4 + 1 = 5, which is already kept, so the notice is not repeated; with 1.2 it is 2,
    // not the 5 kept, so it shows again. An empty last value means no notice.
    const Case cases[] = {
        {"4.5 days", 4.5, -1, 4},  {"3.5 days", 3.5, -1, 3},  {"2.5 days", 2.5, -1, 2},
        {"5.6 days", 5.6, -1, {}}, {"the last day", 0.4, -1, 0}, {"a day", 1.2, 5, 1},
        {"4 again", 4.2, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is static and would carry over from the case before, so it is cleared before
        // each setup.
        UIEventExpiringModal::s_queuedModal = false;
        GameData::eventExpiringModalDayShown = c.shownBefore;
        const int64_t now = tw::test::Now();
        EventController::SetupEvent(EventPayload{"halloween", 3, now - 10, now + static_cast<int64_t>(c.daysLeft * kDay)});
        // Without the screens the notice waits for the start of play.
        EXPECT_EQ(UIEventExpiringModal::s_queuedModal, c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(UIEventExpiringModal::s_daysRemaining, *c.shown);
            EXPECT_EQ(UIEventExpiringModal::s_eventExpiring, SpecialEvent::Halloween);
        }
        // Shown with 4 days left, the notice leaves 5 here; when none is shown the former count
        // stays.
        EXPECT_EQ(GameData::eventExpiringModalDayShown, c.shown ? *c.shown + 1 : c.shownBefore);
    }
}

TEST_F(EventControllerTest, TheMinuteCheckEndsARunOnceItsTimeIsUpAndStartsTheNext) {
    // -1 means that there is no such run, as distinct from 0 for one whose time is up.
    EXPECT_EQ(EventController::SecondsTillEventExpires(), -1);
    EXPECT_EQ(EventController::SecondsTillNextEvent(), -1);
    int updates = 0;
    EventController::OnSpecialEventUpdate.Add(engine::Action::Anonymous([&updates] { ++updates; }));
    // The second run starts in the very second the first one ends, so there is no gap between
    // them.
    Process({{"winter", -10, 100}, {"halloween", 100, 1000}});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(EventController::SecondsTillEventExpires(), 100);
    EXPECT_EQ(EventController::SecondsTillNextEvent(), 100);

    engine::Clock::Advance(70);
    EventController::EventExpireCheck();
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter) << "30 s are left";
    EXPECT_EQ(updates, 1);

    // 110 s have passed, 10 more than the first run lasts. Until the check runs it is still the
    // active one with 0 s left; time alone changes nothing.
    engine::Clock::Advance(40);
    EXPECT_EQ(EventController::SecondsTillEventExpires(), 0) << "never below 0";
    EventController::EventExpireCheck();
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Halloween);
    EXPECT_EQ(updates, 3) << "cleared, then the next run set up";
    EXPECT_EQ(NextName(), "-");

    EventController::ResetEventData();
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::None);
    EXPECT_EQ(EventController::SecondsTillEventExpires(), -1);
    // A schedule decades ahead still reads as far off.
    Process({{"lucky", -10, 100LL * 365 * kDay}});
    // 100 * 365 * 86400 = 3153600000 s is more than an int32_t holds, so the result is held at the
    // largest value instead of turning negative.
    EXPECT_EQ(EventController::SecondsTillEventExpires(), INT32_MAX);
}

class EventBlocksTest : public tw::test::EngineTest {
protected:
    // Gives 0 as well when there is no Snow biome, but the balance data itself has to be loaded.
    static int SnowHoldsCandy() {
        const auto& biomes = GameBalance::gameBalance->BiomeDef;
        const auto snow = biomes.find(Biomes::Snow);
        return snow != biomes.end() && snow->second.contains(BlockIndex::WinterCandy) ? 1 : 0;
    }
    // The number owned is kept in the list at the item's enum value; at() throws if the list is
    // too short for it.
    static int32_t Snowflakes() {
        return GameData::seasonalItemLevels.at(static_cast<size_t>(SeasonalItem::Snowflake));
    }
    // A Snow block breaks with a certain snowflake.
    static void BreakSnow() {
        // A chance above 1 lets no draw fail, so the number of snowflakes paid equals the number
        // of hooks that pay them.
        GameData::SNOWFLAKE_CHANCE_SNOWFLAKEPPS = 2.0;
        // The event is raised directly, without breaking a block of the field, so only its
        // listeners act.
        BlockLevelManager::Instance->OnBlockBreak.Invoke(BlockIndex::Snow);
    }
};

TEST_F(EventBlocksTest, WinterCandyJoinsSnowOnceAndTheHookPaysSnowflakesOnlyInWinter) {
    // The hook hangs on the field's block manager, so the game has to reach the main scene before
    // an event can attach it.
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    ASSERT_EQ(SnowHoldsCandy(), 0);
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    // The same event is set up twice on purpose: a hook added again would pay two snowflakes for
    // the one block below.
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    EXPECT_EQ(SnowHoldsCandy(), 1);
    EXPECT_TRUE(EventController::BlockBreakHookAttached());
    const int32_t before = Snowflakes();
    BreakSnow();
    EXPECT_EQ(Snowflakes(), before + 1) << "one hook, one snowflake";

    // The hook is still attached but belongs to another event now, so the attached flag alone
    // would not show that winter's payment has ended.
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Harvest);
    EXPECT_EQ(SnowHoldsCandy(), 0);
    EXPECT_TRUE(EventController::BlockBreakHookAttached());
    BreakSnow();
    EXPECT_EQ(Snowflakes(), before + 1) << "the harvest's hook pays no snowflakes";

    // The new year brings the candy as winter does, and the event after it has to take it out
    // again.
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::NewYear);
    EXPECT_EQ(SnowHoldsCandy(), 1);
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Lucky);
    EXPECT_EQ(SnowHoldsCandy(), 0);
    EXPECT_FALSE(EventController::BlockBreakHookAttached());
    // With no hook attached, a broken block leaves the number as it was, even at this chance.
    BreakSnow();
    EXPECT_EQ(Snowflakes(), before + 1);
}

TEST_F(EventBlocksTest, ASavedScheduleSetsTheEventUpOnTheNextMainScene) {
    // The load reads the schedule before the field exists; the main scene's field gets the hook.
    GameData::specialEventPayload = tw::test::ScheduleText({{"winter", -kDay, kDay}});
    // There is no field yet, so the season is set but its hook has nothing to attach to.
    EventController::ProcessEventPayload();
    ASSERT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter);
    EXPECT_FALSE(EventController::BlockBreakHookAttached());
    // The schedule is not processed again by the test: going to the main scene has to attach the
    // hook for the season already set.
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter);
    EXPECT_TRUE(EventController::BlockBreakHookAttached());
}

} // namespace
