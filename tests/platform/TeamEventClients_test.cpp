// The team event between games and `tunnelwight-backend` processes, over HTTP: two games, each
// with a data folder and a device of its own, join different teams and give blocks; after a
// refresh both read the same standings and team board. Each store runs it with one server for
// both games, and with two server processes on the one database (PostgreSQL: how the backend
// grows past one machine; the PostgreSQL half is skipped without a test server).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StoreFixture.h"
#include "backend/PFTitleData.h"
#include "backend/PFUserData.h"
#include "core/GameStateReset.h"
#include "core/PlatformController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "events/EventTeamConfigAsset.h"
#include "events/TeamManager.h"
#include "platform/Service.h"
#include "platform/ServiceBackend.h"
#include "platform/service/BackendProcess.h"

namespace tw::test {
namespace {

class TeamEventClientsTest : public StoreTest {
protected:
    void TearDown() override {
        ResetAllGameState();
        StoreTest::TearDown();
    }
    // A game as a fresh process on its own data folder and device, against the server at url.
    void PlayAs(const std::string& name, const std::string& url) {
        ResetAllGameState();
        engine::Debug::SetQuiet(true);
        const std::string folder = dir + "/" + name;
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        PlatformController::secureDeviceId = [name] { return "device-" + name; };
        platform::Service<platform::Backend>::Install(platform::ServiceBackend::OverHttp(url));
        EventTeamConfigAsset::RegisterResources();
        engine::GameObject::Create("TeamManager")->AddComponent<TeamManager>();
    }
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            engine::WorkerThreads::JoinAll();
            engine::Engine::RunFrames(1, 1.0 / 60.0);
        }
    }
    void Give(int32_t team, int32_t blocks) {
        TeamManager::SetTeam(team);
        Settle();
        TeamManager::AddContribution(blocks);
        TeamManager::SubmitPendingStats();
        Settle();
        EXPECT_EQ(TeamManager::ContributionsNotCounted(), 0) << "counted";
    }
    // What a refresh shows: the standings and the team board's totals by team account.
    std::pair<json, std::map<std::string, int32_t>> Refresh() {
        json standings;
        std::map<std::string, int32_t> board;
        PFTitleData::GetTitleData(
            {"currentTeamStandings"},
            [&standings](const PFTitleData::Result& data) { standings = json::parse(data.at("currentTeamStandings")); }, false);
        Settle();
        PFUserData::GetLeaderboard("teamTotals", 0, 10, false, [&board](const platform::Backend::Leaderboard& b) {
            for (const auto& e : b.entries) board[e.playerId] = e.statValue;
        });
        Settle();
        return {standings, board};
    }
};
TW_STORE_SUITE(TeamEventClientsTest);

TEST_P(TeamEventClientsTest, TwoGamesInDifferentTeamsSeeTheSameTotals) {
    store.reset();  // the servers open the database themselves
    for (bool twoServers : {false, true}) {
                SCOPED_TRACE(twoServers ? "two server processes on one database" : "one server");
        platform::service::BackendProcess first, second;
        ASSERT_TRUE(first.Start(TW_BACKEND_PROGRAM, storeSpec, {"--threads", "8"}));
        if (twoServers) {
            ASSERT_TRUE(second.Start(TW_BACKEND_PROGRAM, storeSpec, {"--threads", "8"}));
        }
        const std::string a = first.url(), b = twoServers ? second.url() : first.url();

        PlayAs(twoServers ? "alice2" : "alice", a);
        Give(1, 75);        PlayAs(twoServers ? "bob2" : "bob", b);
        Give(2, 50);
        const auto seenByB = Refresh();
        PlayAs(twoServers ? "alice2" : "alice", a);
        const auto seenByA = Refresh();
        // The second round adds to what the first left (the boards never start again here).
        const int32_t round = twoServers ? 2 : 1;
        const json expected = {{{"teamID", 1}, {"teamScore", 75 * round}},
                               {{"teamID", 2}, {"teamScore", 50 * round}},
                               {{"teamID", 3}, {"teamScore", 0}}};
        EXPECT_EQ(seenByB.first, expected);
        EXPECT_EQ(seenByA.first, seenByB.first);
        EXPECT_EQ(seenByA.second, seenByB.second);
        EXPECT_EQ(seenByA.second.at("7EA3000000000001"), 75 * round);
        ResetAllGameState();  // the game's connections close before the servers stop
    }
}

} // namespace
} // namespace tw::test
