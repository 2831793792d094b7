// The player's backend data: the catalogue and its retry, the inventory's runic, items used up,
// the statistics object, statistics and leaderboards (against the embedded backend), segments and
// title data.
#include <gtest/gtest.h>

#include <filesystem>

#include "BackendTest.h"
#include "backend/PFAuthController.h"
#include "backend/PFTitleData.h"
#include "backend/PFUserData.h"
#include "backend/SegmentController.h"
#include "core/Common.h"
#include "core/StandInCalls.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BootedGame.h"
#include "platform/ServiceBackend.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPicks.h"
#include "state/GameDataStore.h"
#include "state/GameDataTutorials.h"
#include "ui/UIScreenManager.h"

namespace {

using Backend = platform::Backend;

// Runs the player data calls with a session and a booted main scene. Tests script the fake
// backend, call PFUserData, let Settle() deliver the answers, and then compare the recorded
// requests, the analytics events and the game's state.
class PFUserDataTest : public tw::test::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The session comes before the boot, so the calls made at start-up find one and do not
        // have to log in first.
        LogIn();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        RunFor(4.0);  // the start-up checks are done
        Settle();
        // Start-up makes backend calls and events of its own. They are dropped once they have
        // settled, so the tests count from zero.
        backend->requests.clear();
        backend->calls.clear();
        analytics->events.clear();
        StandInCalls::Clear();
    }
    int Events(const std::string& name, const std::string& content) const {
        int n = 0;
        for (const auto& e : analytics->events)
            n += e.name == name && std::get<std::string>(e.parameters.at("content")) == content;
        return n;
    }
    // The last matching event wins, and the result is empty when there is none. The name is tested
    // first because at() throws for an event that lacks the parameter.
    std::string LastDataError() const {
        std::string error;
        for (const auto& e : analytics->events)
            if (e.name == "Error" && std::get<std::string>(e.parameters.at("content")) == "PFUserData")
                error = std::get<std::string>(e.parameters.at("error"));
        return error;
    }
};

TEST_F(PFUserDataTest, TheCatalogueKeepsObjectCustomDataAndAFailedReadRetriesOneAtATimeWhileTheSessionLasts) {
    // Five kinds of custom data, of which one is a JSON object. Null, empty text, a list and
    // broken JSON are left out of the result without failing the read.
    backend->catalog = {{"chest", "", "", R"({"runic": 5})"}, {"nothing", "", "", "null"}, {"empty", "", "", ""},
                        {"list", "", "", "[1, 2]"}, {"broken", "", "", "{not json"}};
    int raised = 0;
    PFUserData::OnInventoryGet += engine::Action::Anonymous([&] { ++raised; });
    PFUserData::GetCatalogs();
    Settle();
    ASSERT_TRUE(PFUserData::catalogCustomData().has_value());
    EXPECT_EQ(PFUserData::catalogCustomData()->size(), 1u) << "only the object";
    EXPECT_EQ(PFUserData::catalogCustomData()->at("chest").at("runic"), 5);
    EXPECT_EQ(raised, 1);

    // Failing: asked twice at once, one read goes out; it is tried again 5 s later, once.
    backend->requests.clear();
    // Two failures are queued. The first is used by the read below and the second by the one asked
    // for while the retry waits, so the retry is the third request and succeeds.
    backend->Fail("GetCatalogItems", 1123, 2);
    PFUserData::GetCatalogs();
    // Ignored, because the read from the line above has not been answered yet.
    PFUserData::GetCatalogs();
    Settle();
    EXPECT_EQ(backend->Requests("GetCatalogItems"), 1);
    EXPECT_EQ(LastErrorType("PlayFabError"), "GetCatalog");
    PFUserData::GetCatalogs();  // a second failure while the retry waits adds no retry
    Settle();
    RunFor(5.5);
    Settle();
    EXPECT_EQ(backend->Requests("GetCatalogItems"), 3) << "the two asked for, then one retry that succeeds";
    // More than two retry delays of 5 s, so a retry left over from the second failure would show.
    RunFor(11.0);
    EXPECT_EQ(backend->Requests("GetCatalogItems"), 3) << "nothing after the success";

    // Without a session the retry stops.
    backend->Fail("GetCatalogItems", 1123);
    PFUserData::GetCatalogs();
    Settle();
    // The session ends while the retry is waiting. When its time comes it sends nothing, so the
    // count stays at the 3 from before plus the one just asked for.
    backend->loggedIn = false;
    RunFor(11.0);
    EXPECT_EQ(backend->Requests("GetCatalogItems"), 4);
}

// The balance is subtracted on the server first and the runic is awarded once that succeeds. Done
// the other way round, a failed subtraction would leave the balance in place and the next read
// would award it again.
TEST_F(PFUserDataTest, ServerGrantedRunicIsRedeemedOnceAndTheInventoryIsKept) {
    struct Case {
        const char* name;
        std::map<std::string, int32_t> currencies;
        bool subtractFails;
        int32_t runic;  // awarded
    };
    const Case cases[] = {
        {"three currencies, runic at 25", {{"GD", 7}, {"RN", 25}, {"XP", 3}}, false, 25},
        {"no runic", {{"GD", 7}}, false, 0},
        {"runic at 0", {{"RN", 0}}, false, 0},
        {"the subtraction fails", {{"RN", 12}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunicDust::ResetForTests();
        backend->subtractions.clear();
        backend->inventory = {{{"i-1", "key", "Keys", 1, {}}}, c.currencies};
        if (c.subtractFails) backend->Fail("SubtractUserVirtualCurrency", 1000);
        int raised = 0;
        // The handler from the row before refers to that row's counter, which no longer exists, so
        // it must go before the event is raised again.
        PFUserData::OnInventoryGet.Clear();
        PFUserData::OnInventoryGet += engine::Action::Anonymous([&] { ++raised; });
        StandInCalls::Clear();
        PFUserData::CheckVirtualCurrencies(false);
        Settle();
        // The event is raised in all four rows, so listeners learn of the inventory even when the
        // subtraction fails.
        EXPECT_EQ(raised, 1);
        ASSERT_TRUE(PFUserData::Inventory().has_value());
        EXPECT_EQ(PFUserData::Inventory()->size(), 1u);
        // "RN" is the one currency that is redeemed. A balance of 0 sends no request, and the "GD"
        // and "XP" amounts do not matter.
        const bool asked = c.currencies.count("RN") && c.currencies.at("RN") > 0;
        EXPECT_EQ(backend->Requests("SubtractUserVirtualCurrency") > 0, asked);
        if (asked && !c.subtractFails) {
            // The change is sent as a negative amount: a balance of 25 goes out as -25.
            EXPECT_EQ(backend->subtractions.back().balanceChange, -c.currencies.at("RN"));
        }
        EXPECT_EQ(RunicDust::GetCount(), c.runic);
        auto* shown = UIScreenManager::Instance->GetScreenComponent<UIRunicRewardAnimation>();
        EXPECT_EQ(shown != nullptr, c.runic > 0) << "the reward screen";
        if (shown) {
            EXPECT_EQ(shown->RunicCountText->text, std::to_string(c.runic));
            // The screen is finished and given a second to close, or the next row would find it
            // and take it for its own.
            shown->FinishAnimation();
            RunFor(1.0);
        }
        backend->requests.clear();
        // After a success the balance is gone and the count stays at 25. In the failed row the 12
        // are still on the server and the refusal is used up, so this read awards them.
        PFUserData::CheckVirtualCurrencies(false);  // a second read finds the balance spent
        Settle();
        EXPECT_EQ(RunicDust::GetCount(), asked ? c.currencies.at("RN") : 0) << "awarded once, at the latest now";
    }
    // front() below needs an inventory with an item in it, which is not certain once a check has
    // failed.
    if (HasFailure()) return;
    // Using up an item: the callback gets the item; a failure calls nothing.
    const PFUserData::Item item = PFUserData::Inventory()->front();
    std::vector<std::string> used;
    PFUserData::ConsumeItem(item, [&](const PFUserData::Item& i) { used.push_back(i.itemInstanceId); });
    // Set after the first call has gone out, so the refusal falls on the second. The same item is
    // used for both, and a single entry in `used` shows which call ran its callback.
    backend->Fail("ConsumeItem", 1000);
    PFUserData::ConsumeItem(item, [&](const PFUserData::Item& i) { used.push_back(i.itemInstanceId); });
    Settle();
    EXPECT_EQ(used, std::vector<std::string>{"i-1"});
    ASSERT_EQ(backend->consumed.size(), 1u);
    EXPECT_EQ(backend->consumed[0], (std::pair<std::string, int32_t>{"i-1", 1}));
    EXPECT_EQ(LastErrorType("PlayFabError"), "ConsumeItemError");
}

TEST_F(PFUserDataTest, TheStatisticsObjectHasItsThirtyKeysInOrderFromTheLifetimeRecords) {
    int32_t n = 1;
    for (const auto& entry : engine::EnumEntries<Record>())
        if (!RecordsController::IsDoubleRecord(entry.value)) RecordsController::SetRecord(entry.value, n++);
    RecordsController::SetRecord(Record::LifetimeBlocksBroken, 1234.0);
    GameData::rawPPS = 12.5;
    GameData::daysRewardedStreak = 3;
    GameData::maxRewardStreak = 9;
    // Zero means no purchase was made, and the seconds since then are reported as -1, not as the
    // time since 1970.
    GameData::lastPurchaseDateUnix = 0;
    PrestigeController::Level = 4;
    RunicDust::Setup(77);
    const auto rec = [](Record r) { return RecordsController::GetIntRecord(r); };

    // The ordered type keeps the keys as they were inserted, which is what lets the loop below
    // compare them by position.
    const nlohmann::ordered_json stats = PFUserData::CollectUserStats();
    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"_lastPlatform", 1},
        {"_lastAppVersion", 4183},
        {"_secondsSinceLastPurchase", -1},
        {"currentPPS", 12.5},
        {"currentPrestige", 4},
        {"currentRunic", 77},
        {"dailyStreakCurrent", 3},
        {"dailyStreakMax", 9},
        {"lifetimeRunic", rec(Record::LifetimeRunic)},
        {"totalAbilityUses", 0},
        {"totalAdViews", rec(Record::AdViews)},
        {"totalBlocksBroken", 1234.0},
        {"totalChests", rec(Record::ChestsOpened)},
        {"totalCreeps", rec(Record::MobCreepWins)},
        {"totalOfferwallCompletions", rec(Record::OfferwallCompletions)},
        {"totalRunicOrganic", rec(Record::RunicFromChests) + rec(Record::RunicFromDaily)},
        {"totalRunicFromOfferwall", rec(Record::RunicFromOfferwall)},
        {"totalValidPurchases", rec(Record::IAPsPurchasedValid)},
        {"totalBunnyBossKills", rec(Record::BunnyBossWins)},
        {"totalMeatloafBossKills", rec(Record::BossMeatloafWins)},
        {"totalRiptideBossKills", rec(Record::BossRiptideWins)},
        {"totalWitchBossKills", rec(Record::BossWitchWins)},
        {"totalQPIDBossKills", rec(Record::BossQPIDWins)},
        {"totalMoleBossKills", rec(Record::BossMoleWins)},
        {"totalGorgBossKills", rec(Record::BossGorgWins)},
        {"totalRadivBossKills", rec(Record::BossRadivWins)},
        {"totalPaperBossKills", rec(Record::BossPaperWins)},
        {"totalChronosBossKills", rec(Record::BossChronosWins)},
        {"totalSonoBossKills", rec(Record::BossSonoWins)},
        {"totalFrankPieKills", rec(Record::BossFrankPieWins)},
    };
    // Must stop the test on a mismatch, because the loop uses its index on `expected` without a
    // bounds check.
    ASSERT_EQ(stats.size(), expected.size());
    size_t i = 0;
    for (const auto& [key, value] : stats.items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(key, expected[i].first);
        EXPECT_EQ(value, expected[i].second);
        // The JSON library treats 1234 and 1234.0 as equal, so the comparison above would miss a
        // float that had turned into an integer.
        EXPECT_EQ(value.is_number_float(), expected[i].second.is_number_float()) << "the value's type";
        ++i;
    }

    // The seconds since the last purchase.
    GameData::lastPurchaseDateUnix = Brelvox::Common::ToUnixTime(engine::Clock::UtcNow()) - 90;
    EXPECT_EQ(PFUserData::CollectUserStats()["_secondsSinceLastPurchase"], 90);
    // A date below zero is handled like a missing one.
    EXPECT_EQ(PFUserData::GetSecondsSinceLastPurchase(-5), -1);

    // A script error is logged and still counts as the push.
    GameData::statsPushed = {};
    Answer("UpdateUserStatData", Result{std::string("bad value"), std::nullopt, {}, "InvalidStatistic"});
    PFUserData::UpdateUserStats(false);
    Settle();
    ASSERT_EQ(backend->Calls("UpdateUserStatData"), 1);
    // Both sides are ordered, so this compares the order of the keys as well as the values that
    // were sent.
    EXPECT_EQ(nlohmann::ordered_json::parse(backend->calls.back().argumentsJson), PFUserData::CollectUserStats());
    EXPECT_NE(GameData::statsPushed, engine::DateTime{});
    EXPECT_EQ(LastDataError(), "UpdateStatsResult: InvalidStatistic __ bad value");
}

// The callback reports that the call is over, not that it worked: it runs after a script error and
// after a failed call. A caller waiting for it is therefore not left hanging.
TEST_F(PFUserDataTest, OtherPlayersStatisticsCallBackAfterTheAnswerOrTheFailure) {
    int called = 0;
    Answer("UpdateOtherUserStatData", Result{std::string("not shared"), std::nullopt, {}, "NotSharedAccount"});
    PFUserData::UpdateOtherUserStat({{"teamContributions", 3}}, false, [&] { ++called; });
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(LastDataError(), "UpdateOtherUserStatsResult: NotSharedAccount __ not shared");
    backend->functions.clear();  // the call fails
    PFUserData::UpdateOtherUserStat({{"teamContributions", 3}}, false, [&] { ++called; });
    Settle();
    EXPECT_EQ(called, 2);
    EXPECT_EQ(LastErrorType("PlayFabError"), "UpdateOtherUserStats");

    // Without a session the call logs in and repeats itself with its arguments.
    backend->loggedIn = false;
    // The gate stops the first attempt before it reaches the backend, so the one call recorded
    // from here on is the repeat, with its arguments intact.
    backend->calls.clear();
    PFUserData::UpdateUserStat({{"bossRushElapsedTime", 42}}, false);
    Settle();
    ASSERT_EQ(backend->Calls("UpdateUserStatData"), 1);
    EXPECT_EQ(nlohmann::json::parse(backend->calls[0].argumentsJson), (nlohmann::json{{"bossRushElapsedTime", 42}}));
}

// Three players against the embedded backend, each with its own device.
TEST_F(PFUserDataTest, LeaderboardsAndStatisticsComeFromTheEmbeddedBackend) {
    const std::string server = dataDir + "/server";
    std::filesystem::create_directories(server);
    // Each player gets a newly installed backend over the same folder, so the accounts and
    // statistics add up while the session starts fresh. The update goes through the gate, which
    // logs in with the device id set here.
    const auto playAs = [&](const std::string& device, int32_t chests) {
        // Captured by value, because the function is kept after this call returns and a reference
        // to the argument would dangle.
        PlatformController::secureDeviceId = [device] { return device; };
        platform::Service<Backend>::Install(
            platform::ServiceBackend::Embedded(server, engine::Application::DataPath() + "/backend"));
        PFUserData::UpdateUserStat({{"totalChests", chests}}, false);  // logs in first
        Settle();
        return GameData::playfabID;
    };
    playAs("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 5);
    const std::string second = playAs("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", 9);
    // The last player to log in owns the session, so "around the player" and the single statistics
    // below are about this one.
    const std::string third = playAs("cccccccccccccccccccccccccccccccc", 7);
    ASSERT_FALSE(third.empty());

    std::vector<Backend::LeaderboardEntry> top, around;
    PFUserData::GetLeaderboard("totalChests", 0, 2, false, [&](const auto& board) { top = board.entries; });
    // With 9, 7 and 5 chests the third player is second on the board. Three entries around them
    // are the whole board, with one neighbour on either side.
    PFUserData::GetLeaderboardAroundPlayer("totalChests", 3, false, [&](const auto& board) { around = board.entries; });
    // Starts at -1 so that a callback that did not run differs from the 0 given for a statistic
    // that does not exist.
    int32_t chests = -1, never = -1;
    PFUserData::GetStatistic("totalChests", [&](int32_t v) { chests = v; });
    PFUserData::GetStatistic("totalGorgBossKills", [&](int32_t v) { never = v; });
    Settle();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].playerId, second);
    EXPECT_EQ(top[0].statValue, 9);
    EXPECT_EQ(top[1].playerId, third);
    EXPECT_EQ(top[1].position, 1);
    ASSERT_EQ(around.size(), 3u);
    EXPECT_EQ(around[1].playerId, third) << "the player in the middle";
    EXPECT_EQ(around[2].statValue, 5);
    EXPECT_EQ(chests, 7);
    EXPECT_EQ(never, 0) << "a statistic the player never had";
}

TEST_F(PFUserDataTest, SegmentsAreUnknownUntilGivenAndTheAnswerLogsTheTestGroup) {
    SegmentController::ResetForTests();
    EXPECT_TRUE(SegmentController::GetAllSegmentIDs().empty());
    // Before an answer the status is "not initialized", which is not the same as "not in the
    // segment". Code that asks early can tell the two apart.
    for (const auto& entry : engine::EnumEntries<SegmentEnum>())
        EXPECT_EQ(SegmentController::IsPlayerInSegment(entry.value), SegmentStatus::SegmentsNotInitalized);

    struct Case {
        const char* name;
        std::vector<Backend::Segment> segments;
        std::vector<SegmentEnum> in;
        std::vector<std::string> events;  // "SegmentEvent" content:type, or the error
    };
    // Two ids lead to the same entry in the first row, so it is listed once. "TEST_x" is logged as
    // a group but the bare prefix "TEST_" is not. Without a test group an error event is sent,
    // also for an empty list.
    const Case cases[] = {
        {"both ids of one entry and a test group",
         {{"5D0A1C11", "NonSpender"}, {"5D0A1C15", "NonSpenderLapsed"}, {"5D0A1C21", "ABTest_A"}, {"FFFF", "TEST_"},
          {"EEEE", "TEST_x"}},
         {SegmentEnum::NonSpender},
         {"SetSegment:ABTest_A", "LogSegment:TEST_x"}},
        {"no test group", {{"5D0A1C13", "HighSpender"}, {"5D0A1C17", "Lapsed"}},
         {SegmentEnum::HighSpender, SegmentEnum::SpenderWithNoRecentSpend}, {"PF-NoAB-Segment-Found"}},
        {"no segments", {}, {}, {"PF-NoAB-Segment-Found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->events.clear();
        backend->segments = c.segments;
        GameData::segmentsChecked = {};
        PFUserData::CheckPFSegements(false);
        Settle();
        EXPECT_NE(GameData::segmentsChecked, engine::DateTime{});
        EXPECT_TRUE(SegmentController::SegmentsInitalized());
        // The ids are kept as they came, including those that belong to no entry of the enum.
        EXPECT_EQ(SegmentController::GetAllSegmentIDs().size(), c.segments.size());
        for (const auto& entry : engine::EnumEntries<SegmentEnum>()) {
            const bool in = std::find(c.in.begin(), c.in.end(), entry.value) != c.in.end();
            EXPECT_EQ(SegmentController::IsPlayerInSegment(entry.value), in ? SegmentStatus::True : SegmentStatus::False)
                << entry.name;
        }
        // Segment events and errors go into one list in the order they were sent, so the
        // comparison also catches an extra event or a changed order.
        std::vector<std::string> events;
        for (const auto& e : analytics->events) {
            if (e.name == "SegmentEvent")
                events.push_back(std::get<std::string>(e.parameters.at("content")) + ":" +
                                 std::get<std::string>(e.parameters.at("type")));
            if (e.name == "Error") events.push_back(std::get<std::string>(e.parameters.at("error")));
        }
        EXPECT_EQ(events, c.events);
    }
    // An answer without a segment list only notes the time.
    PFUserData::OnCheckPFSegmentsSuccess(std::nullopt);
    // The last row left an empty list, which made this False. It still is, so an answer without a
    // list neither clears what is known nor sets it back to "not initialized".
    EXPECT_EQ(SegmentController::IsPlayerInSegment(SegmentEnum::NonSpender), SegmentStatus::False);
}

TEST_F(PFUserDataTest, TitleDataAnswersWithTheKeysItHas) {
    backend->titleData = {{"TeamA", "red"}, {"TeamB", "blue"}};
    // Optional, so that a callback that did not run can be told from one that brought an empty
    // result.
    std::optional<PFTitleData::Result> got;
    PFTitleData::GetTitleData({"TeamA", "Missing"}, [&](const PFTitleData::Result& r) { got = r; }, false);
    Settle();
    ASSERT_TRUE(got.has_value());
    // The key that the title lacks is left out of the result, not returned as an empty text.
    EXPECT_EQ(*got, (PFTitleData::Result{{"TeamA", "red"}}));

    // Without this the earlier answer would remain and hide whether the failed read called back.
    got.reset();
    backend->Fail("GetTitleData", 1000);
    PFTitleData::GetTitleData({"TeamA"}, [&](const PFTitleData::Result& r) { got = r; }, false);
    Settle();
    EXPECT_FALSE(got.has_value()) << "a failure calls nothing";
    EXPECT_EQ(LastErrorType("PlayFabError"), "GetTitleData");
}

} // namespace
