// The team event on the backend, over each store: the team choice and the contributions the server
// takes (and the ones it refuses), the standings made from the team totals, the two boards that
// start again when a run of the event ends, and additions from many clients and two services on
// one database counted exactly once.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "StoreFixture.h"

namespace tw::test {
namespace {

// Drives the team event through the same calls a game makes and moves the fixture's clock to end a
// run. StartWithTeams writes a seed with the teams and the event's runs, then starts the service
// on it. Contributions go in through UpdateUserStatData and are read back in three ways: the
// standings in the title data, the two leaderboards and the player's own statistic. The tests
// compare these views, since one contribution has to show in the team's total and in the player's.
// The last test checks the seed itself, by starting the service on faulty ones.
constexpr const char* kTeam1 = "7EA3000000000001";
constexpr const char* kTeam2 = "7EA3000000000002";
constexpr const char* kTeam3 = "7EA3000000000003";

class TeamEventServiceTest : public StoreTest {
protected:
    // The fixture's clock counts milliseconds, while the runs' times and nextReset are in seconds.
    int64_t Now() const { return clockMs / 1000; }
    // The team event with three teams, a Heart run that ended ten days ago, one on now (ending in
    // an hour) and one a month ahead.
    void StartWithTeams() {
        const std::string seed = dir + "/seed";
        std::filesystem::create_directories(seed);
        // The event is seeded as "heart" but the run on now is spelled "Heart", so the nextReset
        // checks pass only if letter case is ignored. The winter run ends in a minute, sooner than
        // the Heart run, and would give a wrong reset time if runs of other events were counted.
        const json runs = {{"eventPayloadList",
                            {{{"eventName", "heart"}, {"eventMonthYear", 1}, {"eventStart", Now() - 40 * 86400}, {"eventEnd", Now() - 10 * 86400}},
                             {{"eventName", "Heart"}, {"eventMonthYear", 2}, {"eventStart", Now() - 3600}, {"eventEnd", runEnd()}},
                             {{"eventName", "winter"}, {"eventMonthYear", 2}, {"eventStart", Now() - 3600}, {"eventEnd", Now() + 60}},
                             {{"eventName", "heart"}, {"eventMonthYear", 3}, {"eventStart", Now() + 30 * 86400}, {"eventEnd", nextEnd()}}}}};
        const json teams = {{"event", "heart"},
                            {"contributionStatistic", "teamContributions"},
                            {"teamStatistic", "teamTotals"},
                            {"teams", {{{"teamID", 1}, {"playerId", kTeam1}}, {{"teamID", 2}, {"playerId", kTeam2}}, {{"teamID", 3}, {"playerId", kTeam3}}}}};
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the service reads it. The runs go in as JSON text inside a string, the
        // teams as a plain object.
        std::ofstream(seed + "/title-data.json") << json{{"TeamEvent", teams}, {"EventPayload", runs.dump()}}.dump();
        StartService(seed);
    }
    // Both ends are worked out from the current clock, so they move along when a test changes
    // clockMs. They equal the seeded times only while the clock stands where it stood in
    // StartWithTeams.
    int64_t runEnd() const { return Now() + 3600; }
    int64_t nextEnd() const { return Now() + 31 * 86400; }

    Answer Stat(const std::string& ticket, const json& args) { return Function(ticket, "UpdateUserStatData", args); }
    // An empty string means the call was accepted, which is why successful calls are compared with
    // "".
    std::string ErrorOf(const Answer& a) { return a.data().contains("error") ? a.data()["error"]["error"].get<std::string>() : ""; }
    // The standings are JSON text inside the title data. Without the key this gives a JSON null,
    // which fails the comparison with Scores instead of throwing.
    json Standings(const std::string& ticket) {
        auto a = Call("GetTitleData", ticket, {{"keys", {"currentTeamStandings"}}});
        return json::parse(a.data()["data"].value("currentTeamStandings", "null"));
    }
    // Gives -1 when the player has no such statistic, to tell "nothing stored" from a stored 0.
    int64_t Mine(const std::string& ticket) {
        auto stats = Call("GetPlayerStatistics", ticket, {{"statisticNames", {"teamContributions"}}}).data()["statistics"];
        return stats.empty() ? -1 : stats[0]["value"].get<int64_t>();
    }
};
TW_STORE_SUITE(TeamEventServiceTest);

// The standings list the three teams in order of teamID, those without any contribution at 0.
json Scores(int a, int b, int c) {
    return {{{"teamID", 1}, {"teamScore", a}}, {{"teamID", 2}, {"teamScore", b}}, {{"teamID", 3}, {"teamScore", c}}};
}

TEST_P(TeamEventServiceTest, TheServerTakesOnlyContributionsItCanTrust) {
    // With this limit 101 is the smallest amount refused as too large, while 25 and 40 pass.
    config.maxTeamContribution = 100;
    StartWithTeams();
    std::string me;
    const std::string t = NewPlayer("team-a", &me);
    EXPECT_EQ(ErrorOf(Stat(t, {{"teamContributions", 25}})), "NoTeam");

    struct Case {
        const char* name;
        json args;
        const char* error;
    };
    // Most cases carry a valid choice of team 2 beside the faulty part. If the choice were stored
    // before the rest is checked, the later call without a team would no longer answer NoTeam.
    // 2147483648 is one more than a signed 32-bit integer holds, and it is expected to fail as
    // invalid, not as above the limit.
    const Case refused[] = {
        {"a team that does not exist", {{"teamSelectionStat", 7}}, "UnknownTeam"},
        {"a team as text", {{"teamSelectionStat", "2"}}, "UnknownTeam"},
        {"nothing", {{"teamSelectionStat", 2}, {"teamContributions", 0}}, "InvalidContribution"},
        {"a negative amount", {{"teamSelectionStat", 2}, {"teamContributions", -5}}, "InvalidContribution"},
        {"a fraction", {{"teamSelectionStat", 2}, {"teamContributions", 2.5}}, "InvalidContribution"},
        {"an amount as text", {{"teamSelectionStat", 2}, {"teamContributions", "25"}}, "InvalidContribution"},
        {"past 32 bits", {{"teamSelectionStat", 2}, {"teamContributions", 2147483648LL}}, "InvalidContribution"},
        {"above the limit", {{"teamSelectionStat", 2}, {"teamContributions", 101}}, "ContributionTooLarge"},
        {"the team board set directly", {{"teamSelectionStat", 2}, {"teamTotals", 5000}}, "InvalidStatistic"},
        {"a receipt alone", {{"teamSelectionStat", 2}, {"contributionId", "r1"}}, "InvalidArguments"},
        {"a receipt that is no id", {{"teamSelectionStat", 2}, {"teamContributions", 5}, {"contributionId", "a b"}}, "InvalidArguments"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(Stat(t, c.args)), c.error);
    }
    auto other = Function(t, "UpdateOtherUserStatData", {{"playerId", kTeam2}, {"statistics", {{"teamTotals", 500}}}});
    EXPECT_FALSE(ErrorOf(other).empty()) << "a team's account takes nothing from players";
    // A refused call keeps nothing, its team choice included.
    EXPECT_EQ(Standings(t), Scores(0, 0, 0));
    EXPECT_EQ(Mine(t), -1);
    EXPECT_EQ(ErrorOf(Stat(t, {{"teamContributions", 25}})), "NoTeam");

    ASSERT_EQ(ErrorOf(Stat(t, {{"teamSelectionStat", 2}})), "");
    auto first = Stat(t, {{"teamContributions", 25}, {"currentPPS", 3}});
    ASSERT_EQ(ErrorOf(first), "");
    EXPECT_EQ(first.data()["functionResult"]["teamContributions"], 25);
    // The same contributionId goes out twice, so 40 is added once: 25 + 40 = 65 for team 2 and for
    // the player.
    ASSERT_EQ(ErrorOf(Stat(t, {{"teamContributions", 40}, {"contributionId", "batch-1"}})), "");
    auto again = Stat(t, {{"teamContributions", 40}, {"contributionId", "batch-1"}});
    EXPECT_EQ(again.data()["functionResult"]["duplicate"], true) << "an answer lost and the request sent again";
    EXPECT_EQ(Standings(t), Scores(0, 65, 0));
    EXPECT_EQ(Mine(t), 65);

    // Changing team later leaves what was given where it went.
    ASSERT_EQ(ErrorOf(Stat(t, {{"teamSelectionStat", 3}, {"teamContributions", 10}})), "");
    // Choice and amount came in one call, and the 10 went to team 3, so the new choice applies to
    // the contribution sent with it.
    EXPECT_EQ(Standings(t), Scores(0, 65, 10));
    auto board = Call("GetLeaderboard", t, {{"statisticName", "teamTotals"}, {"maxResultsCount", 10}}).data();
    // Two entries and not three: team 1 was given nothing and has no place on the board, although
    // the standings show it with 0.
    ASSERT_EQ(board["leaderboard"].size(), 2u);
    EXPECT_EQ(board["leaderboard"][0]["playerId"], kTeam2);
    EXPECT_EQ(board["leaderboard"][0]["statValue"], 65);
    EXPECT_EQ(board["nextReset"], runEnd());
    auto around = Call("GetLeaderboardAroundPlayer", t, {{"statisticName", "teamContributions"}, {"maxResultsCount", 1}}).data();
    ASSERT_EQ(around["leaderboard"].size(), 1u);
    EXPECT_EQ(around["leaderboard"][0]["playerId"], me);
    // The player's own total runs across teams: 65 given to team 2 and 10 to team 3.
    EXPECT_EQ(around["leaderboard"][0]["statValue"], 75);
    EXPECT_EQ(around["nextReset"], runEnd());
    // Other boards never start again.
    EXPECT_FALSE(Call("GetLeaderboard", t, {{"statisticName", "currentPPS"}}).data().contains("nextReset"));
}

TEST_P(TeamEventServiceTest, TheBoardsStartAgainWhenTheRunEnds) {
    StartWithTeams();
    const std::string a = NewPlayer("team-b1"), b = NewPlayer("team-b2");
    ASSERT_EQ(ErrorOf(Stat(a, {{"teamSelectionStat", 1}, {"teamContributions", 300}})), "");
    ASSERT_EQ(ErrorOf(Stat(b, {{"teamSelectionStat", 3}, {"teamContributions", 100}})), "");
    EXPECT_EQ(Standings(a), Scores(300, 0, 100));

    // Taken before the clock moves, because nextEnd() would afterwards give a time 3605 seconds
    // too late.
    const int64_t next = nextEnd();
    clockMs = (runEnd() + 5) * 1000;  // the run is over
    EXPECT_EQ(Standings(a), Scores(0, 0, 0));
    auto board = Call("GetLeaderboard", a, {{"statisticName", "teamTotals"}}).data();
    EXPECT_TRUE(board["leaderboard"].empty());
    // No Heart run is on now, so the next reset is the end of the run still to come.
    EXPECT_EQ(board["nextReset"], next);
    EXPECT_TRUE(Call("GetLeaderboardAroundPlayer", a, {{"statisticName", "teamContributions"}}).data()["leaderboard"].empty());
    // The old statistic is not reported as 0; it is absent from the answer.
    EXPECT_EQ(Mine(a), -1);
    // The choice stays; the next contribution starts the new period from nothing.
    ASSERT_EQ(ErrorOf(Stat(a, {{"teamContributions", 20}})), "");
    EXPECT_EQ(Standings(a), Scores(20, 0, 0));
    EXPECT_EQ(Mine(a), 20);
}

// Many clients at once, each request sent to one of two services on the same database and some
// sent again to the other (their first answer lost): every contribution counts exactly once.
TEST_P(TeamEventServiceTest, TwoServicesOnOneDatabaseCountEveryContributionOnce) {
    StartWithTeams();
    // Declared before the service that uses it, so it is destroyed after that service.
    auto secondStore = OpenAgain();
    platform::service::ServiceConfig c;
    // Both services read the same clock and so agree on which run is on.
    c.nowMs = [this] { return clockMs; };
    platform::service::BackendService second(*secondStore, c);
    auto callOn = [&](platform::service::BackendService& s, const std::string& ticket, const json& args) {
        auto r = s.Call("ExecuteFunction", ticket, json{{"functionName", "UpdateUserStatData"}, {"functionParameter", args}}.dump());
        return json::parse(r.body);
    };

    constexpr int kPlayers = 6, kSends = 15;
    std::vector<std::string> tickets;
    for (int p = 0; p < kPlayers; ++p) {
        tickets.push_back(NewPlayer("team-c" + std::to_string(p)));
        // The remainder spreads the players evenly: players 0 and 3 join team 1, 1 and 4 team 2, 2
        // and 5 team 3.
        ASSERT_EQ(ErrorOf(Stat(tickets.back(), {{"teamSelectionStat", 1 + p % 3}})), "");
    }
    // The threads only count refusals, and the count is checked once they have all been joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int p = 0; p < kPlayers; ++p)
        clients.emplace_back([&, p] {
            for (int k = 0; k < kSends; ++k) {
                // The id names the player and the send, so a repeat carries the same id and no two
                // different contributions share one.
                const json args = {{"teamContributions", 1 + k}, {"contributionId", "p" + std::to_string(p) + "-" + std::to_string(k)}};
                auto& there = (p + k) % 2 ? second : *service;
                auto& other = (p + k) % 2 ? *service : second;
                if (callOn(there, tickets[p], args)["data"].contains("error")) ++failures;
                // Sends 0, 3, 6, 9 and 12 are repeated on the other service. A repeat must be
                // answered without an error, or it counts as a failure.
                if (k % 3 == 0 && callOn(other, tickets[p], args)["data"].contains("error")) ++failures;
            }
        });
    for (auto& th : clients) th.join();
    EXPECT_EQ(failures, 0);
    // The amounts 1 to 15 add up to 120, and two players a team make 240. Had the repeats counted,
    // a player would stand at 155, as they carry 1 + 4 + 7 + 10 + 13 = 35.
    const int perPlayer = kSends * (kSends + 1) / 2;
    EXPECT_EQ(Standings(tickets[0]), Scores(2 * perPlayer, 2 * perPlayer, 2 * perPlayer));
    for (const auto& t : tickets) EXPECT_EQ(Mine(t), perPlayer);
}

TEST_P(TeamEventServiceTest, AFaultyTeamEventInTheSeedIsRefusedWithItsPlace) {
    const std::string seed = dir + "/seed";
    std::filesystem::create_directories(seed);
    struct Case {
        const char* name;
        json teamEvent;
        const char* place;
    };
    const json good = {{"event", "heart"}, {"contributionStatistic", "teamContributions"}, {"teamStatistic", "teamTotals"},
                       {"teams", {{{"teamID", 1}, {"playerId", kTeam1}}}}};
    // Changes one value in a copy of the good seed, so a refusal can only come from that value.
    auto with = [&](const json::json_pointer& at, const json& v) {
        json j = good;
        j[at] = v;
        return j;
    };
    const Case cases[] = {
        {"team 0", with("/teams/0/teamID"_json_pointer, 0), "TeamEvent.teams[0].teamID"},
        {"an account that is no player id", with("/teams/0/playerId"_json_pointer, "abc"), "TeamEvent.teams[0].playerId"},
        {"one board for both", with("/teamStatistic"_json_pointer, "teamContributions"), "TeamEvent.teamStatistic"},
        {"no teams", with("/teams"_json_pointer, json::array()), "TeamEvent.teams"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, which is closed again before the service starts on
        // it.
        std::ofstream(seed + "/title-data.json") << json{{"TeamEvent", c.teamEvent}}.dump();
        try {
            StartService(seed);
            ADD_FAILURE() << "the seed was taken";
        } catch (const std::runtime_error& e) {
            // The message must contain the path of the faulty value, so that whoever edits the
            // seed can find it.
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tw::test
