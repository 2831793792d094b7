// Gifts to the team survive the game being killed: against the backend embedded in the game, a
// batch saved and sent whose answer never arrived is sent again with its id at the next start,
// and the backend counts it once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/PFTitleData.h"
#include "engine/MainThreadQueue.h"
#include "events/TeamManager.h"
#include "mining/BootedGame.h"
#include "platform/LocalServices.h"
#include "support/EngineTest.h"

namespace {

class TeamsRestartTest : public tw::test::EngineTest {
protected:
    void Boot() {
        platform::InstallLocalServices(dataDir);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        RunFor(4.0);  // the start-up checks
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) {
            engine::WorkerThreads::JoinAll();
            Frames(1);
        }
    }
    nlohmann::json Standings() {
        nlohmann::json out;
        PFTitleData::GetTitleData(
            {"currentTeamStandings"},
            [&out](const PFTitleData::Result& data) { out = nlohmann::json::parse(data.at("currentTeamStandings")); }, false);
        Settle();
        return out;
    }
};

TEST_F(TeamsRestartTest, ABatchWhoseAnswerWasLostIsSentAgainAndCountedOnce) {
    Boot();
    TeamManager::SetTeam(1);
    Settle();
    TeamManager::AddContribution(75);
    TeamManager::SubmitPendingStats();  // sealed and saved; it leaves once the save is written
    engine::WorkerThreads::JoinAll();
    Frames(1);
    engine::WorkerThreads::JoinAll();  // the backend has counted it; its answer waits unread
    const TeamContributionSaveData sent = TeamManager::PendingContributions;
    ASSERT_FALSE(sent.batchId.empty());
    EXPECT_EQ(sent.batchAmount, 75);

    // Killed: nothing more of this run happens. The next start finds the batch in its save.
    FreshGame();
    BiomeController::Init();
    Boot();
    EXPECT_EQ(TeamManager::PendingContributions, sent);
    EXPECT_EQ(Standings()[0]["teamScore"], 75) << "the first send was counted before the game died";
    RunFor(6.0);
    Settle();
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 0);
    EXPECT_EQ(Standings()[0], (nlohmann::json{{"teamID", 1}, {"teamScore", 75}})) << "counted once";
}

} // namespace
