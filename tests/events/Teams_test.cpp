// The team event in the game: the team file and its checks, the player's choice and when it is
// read back from the backend, the standings and the bars, the contributions held until the
// backend has counted them, the price of a pick by hand, the roulette and the closed hour.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "EventSchedule.h"
#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Texture.h"
#include "chests/rewards/ItemCostHelper.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventTeamConfigAsset.h"
#include "events/LeaderboardHelper.h"
#include "events/TeamArt.h"
#include "events/TeamImageHelper.h"
#include "events/TeamManager.h"
#include "events/TeamRandomHelper.h"
#include "events/UIHeartEventScreen.h"
#include "events/UITeamSelectPopup.h"
#include "state/GameDataEvents.h"
#include "support/FakeBackend.h"
#include "ui/ScreenFixture.h"

namespace {

using namespace engine;
using nlohmann::json;
using Result = platform::Backend::FunctionResult;

class TeamsTest : public tw::test::ScreenTest {
protected:
    // The assets and templates must be registered before anything loads them, and the fake backend
    // must stand before the TeamManager wakes and can call it. The heart event is started last.
    void SetUp() override {
        ScreenTest::SetUp();
        EventTeamConfigAsset::RegisterResources();
        TeamArt::Register();
        UITeamSelectPopup::RegisterTemplate();
        UIHeartEventScreen::RegisterTemplate();
        backend = &tw::test::FakeBackend::Install();
        backend->loginSucceeds = backend->loggedIn = true;
        // Every request is recorded before it is answered, so refused ones appear in sent as well.
        // Choices and contributions both arrive through this one function.
        backend->functions["UpdateUserStatData"] = [this](const std::string& args) {
            sent.push_back(json::parse(args));
            return refuseWith.empty() ? Result{} : Result{std::string("refused"), std::nullopt, {}, refuseWith};
        };
        GameObject::Create("Timers")->AddComponent<TimerController>();
        teams = GameObject::Create("TeamManager")->AddComponent<TeamManager>();
        Frames(1);
        tw::test::Process({{"heart", -3600, 7 * 86400}});
    }
    int64_t TicksAgo(double seconds) { return Clock::UtcNow().AddSeconds(-seconds).Ticks(); }
    // The contributions sent so far, in order.
    std::vector<int> Sends() const {
        // Choices of a team share the list with contributions and are told apart by their key, so
        // they are skipped here.
        std::vector<int> out;
        for (const json& a : sent)
            if (a.contains("teamContributions")) out.push_back(a["teamContributions"]);
        return out;
    }

    tw::test::FakeBackend* backend = nullptr;
    TeamManager* teams = nullptr;
    std::vector<json> sent;
    // While this is not empty, each call is refused with this text as the reason. Clearing it lets
    // the next call through.
    std::string refuseWith;
};

// ---- the team file ----

TEST_F(TeamsTest, TheTeamFileHoldsThreeHeartTeamsWithTheirLogos) {
    // An ASSERT, because the loop below takes the ids 1 to 3 for granted.
    ASSERT_EQ(teams->teamDefinitionDict.size(), 3u);
    const std::string accounts[] = {"7EA3000000000001", "7EA3000000000002", "7EA3000000000003"};
    for (int32_t id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        const TeamDefinition* team = teams->GetTeamDefinitionForID(id);
        ASSERT_NE(team, nullptr);
        EXPECT_FALSE(LocalizationManager::GetTranslation(team->term).empty());
        // A missing translation could come back as the term itself, which would pass the check for
        // empty text.
        EXPECT_NE(LocalizationManager::GetTranslation(team->term), team->term) << "a real text";
        EXPECT_NE(Resources::Load<Sprite>(team->image), nullptr) << team->image << " is painted";
        EXPECT_EQ(team->GetPlayerIDForEnvironment(), accounts[id - 1]);
    }
    // Zero stands for no team throughout, in the stored choice as in the standings, so no
    // definition may answer to it.
    EXPECT_EQ(teams->GetTeamDefinitionForID(0), nullptr);
    // Against the beta title the teams' beta accounts hold their totals.
    PlayerPrefs::SetString("BackendTitleId", TeamDefinition::kDefaultBetaTitleId);
    // The title id is looked up when the account is asked for: changing the preference takes
    // effect without loading the team file again.
    EXPECT_EQ(teams->GetTeamDefinitionForID(2)->GetPlayerIDForEnvironment(), "7EA3B00000000002");
}

TEST_F(TeamsTest, AFaultyTeamFileIsRefusedWholeWithThePlaceOfTheFault) {
    // The shipped file is the starting point, so each case differs from a valid document in a
    // single value.
    const json good = json::parse(std::ifstream(Application::DataPath() + "/teams.json"));
    struct Case {
        const char* name;
        std::string pointer;
        json value;
        // The part of the message that names the place, and not the whole wording.
        const char* place;
    };
    const Case cases[] = {
        {"a colour that is no colour", "/eventTeamConfigs/0/teamDefinitions/1/teamColor", "red", "teamDefinitions[1].teamColor"},
        {"team 0", "/eventTeamConfigs/0/teamDefinitions/0/id", 0, "teamDefinitions[0].id"},
        {"two teams with one id", "/eventTeamConfigs/0/teamDefinitions/2/id", 1, "teamDefinitions[2].id"},
        {"an account of the wrong form", "/eventTeamConfigs/0/teamDefinitions/2/teamPlayerIDBeta", "7ea3", "teamPlayerIDBeta"},
        {"an event that does not exist", "/eventTeamConfigs/0/specialEvent", "Valentine", "eventTeamConfigs[0].specialEvent"},
        {"no term", "/eventTeamConfigs/0/teamDefinitions/0/term", "", "teamDefinitions[0].term"},
        {"no teams", "/eventTeamConfigs/0/teamDefinitions", json::array(), "eventTeamConfigs[0].teamDefinitions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for every case, so that one fault does not carry over into the next.
        json doc = good;
        doc[json::json_pointer(c.pointer)] = c.value;
        Debug::ClearCaptured();
        auto asset = EventTeamConfigAsset::ReadDocument(doc.dump(), "teams.json");
        // One bad value in one team empties the whole list. The event is not left running with the
        // remaining teams.
        EXPECT_TRUE(asset->EventTeamConfigs.empty()) << "refused whole";
        ASSERT_FALSE(Debug::Captured().empty());
        EXPECT_NE(Debug::Captured().back().message.find(c.place), std::string::npos) << Debug::Captured().back().message;
    }
    Debug::ClearCaptured();
    EXPECT_TRUE(EventTeamConfigAsset::ReadDocument("{\"eventTeamConfigs\": [", "teams.json")->EventTeamConfigs.empty());
    // A text that cannot be parsed has no field to name, so the message gives the file with its
    // line instead.
    EXPECT_NE(Debug::Captured().back().message.find("teams.json:1:"), std::string::npos) << "not JSON: the line and column";

    // The same id in two events: the map keeps the later, the look-up across the file the earlier.
    json twice = good;
    // A second event with the same three ids, where only the third team has a different name. That
    // name shows which of the two entries a look-up found.
    json other = good["eventTeamConfigs"][0];
    other["specialEvent"] = "Winter";
    other["teamDefinitions"][2]["term"] = "TEAM_EVENT/TEAM_ROSES";
    twice["eventTeamConfigs"].push_back(other);
    auto asset = EventTeamConfigAsset::ReadDocument(twice.dump(), "teams.json");
    Resources::Register(EventTeamConfigAsset::AssetPath(), asset);
    EventTeamConfigAsset::ResetForTests();
    // The old manager has already built its map from the shipped file. It has to be gone before a
    // new one is made to read the changed document.
    Object::Destroy(teams->gameObject());
    Frames(1);
    auto* later = GameObject::Create("Later")->AddComponent<TeamManager>();
    // Filling the map lets a later entry replace an earlier one with the same id, while the search
    // through the file below stops at the first match.
    EXPECT_EQ(later->GetTeamDefinitionForID(3)->term, "TEAM_EVENT/TEAM_ROSES");
    EXPECT_EQ(EventTeamConfigAsset::Instance()->GetTeamForID(3)->term, "TEAM_EVENT/TEAM_SWEETS");
}

// ---- the choice ----

TEST_F(TeamsTest, AFreshChoiceAnswersAtOnceAndAnOlderOneAsksTheBackend) {
    // The backend names team 2 while the stored choice is team 1, so the answer shows where it
    // came from.
    backend->statistics = {{"teamSelectionStat", 2}};
    struct Case {
        const char* name;
        TeamSaveData choice;
        bool atOnce;
        int32_t team;  // 0: none
    };
    // The limit lies between four and six minutes. Having left a team is a choice too: fresh, it
    // answers "none" at once, while the empty record has no time and so asks the backend.
    const Case cases[] = {
        {"4 minutes old", {1, TicksAgo(4 * 60)}, true, 1},
        {"6 minutes old", {1, TicksAgo(6 * 60)}, false, 2},
        {"never chosen", {}, false, 2},
        {"left a minute ago", {0, TicksAgo(60)}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TeamManager::TeamSelectedSaveData = c.choice;
        sent.clear();
        backend->requests.clear();
        bool answered = false;
        // Starts at -1, so that a callback which did not come differs from one that came without a
        // team.
        int32_t got = -1;
        teams->GetSelectedTeam([&](std::optional<TeamDefinition> team) {
            answered = true;
            got = team ? team->id : 0;
        });
        // Checked before any frame runs: a fresh choice calls back inside GetSelectedTeam itself,
        // and an older one only later.
        EXPECT_EQ(answered, c.atOnce);
        Frames(2);
        EXPECT_TRUE(answered);
        EXPECT_EQ(got, c.team);
        EXPECT_EQ(backend->Requests("GetPlayerStatistics"), c.atOnce ? 0 : 1);
        // A fresh choice of a team is sent again; the backend's answer changes nothing stored.
        EXPECT_EQ(sent.size(), c.atOnce && c.team ? 1u : 0u);
        // For the six-minute case the caller is told team 2 while the save still holds team 1.
        EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelected, c.choice.lastTeamSelected);
    }
    const int64_t now = Clock::UtcNow().Ticks();
    TeamManager::SetTeam(3);
    // An exact match is possible because the clock does not move between the reading above and the
    // call.
    EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelectedUTCTicks, now);
    Frames(1);
    EXPECT_EQ(sent.back(), (json{{"teamSelectionStat", 3}}));
}

// ---- standings and bars ----

TEST_F(TeamsTest, TheLeaderIsTheFirstHighestScoreAboveNothing) {
    struct Case {
        const char* text;
        int32_t leader;  // -1: refused
    };
    // The two teams at 40 give team 1, the first in the list. Zero and negative totals lead
    // nothing. 4294967296 is two to the 32nd, which would wrap to 0 in 32 bits, so it is refused
    // and not cut down.
    const Case cases[] = {
        {R"([{"teamID":1,"teamScore":40},{"teamID":2,"teamScore":40},{"teamID":3,"teamScore":10}])", 1},
        {R"([{"teamID":3,"teamScore":5},{"teamID":2,"teamScore":9}])", 2},
        {R"([{"teamID":1,"teamScore":0},{"teamID":2,"teamScore":0}])", 0},
        {R"([])", 0},
        {R"([{"teamID":1,"teamScore":-4}])", 0},
        {R"({"teamID":1})", -1},
        {R"([{"teamID":1,"teamScore":"40"}])", -1},
        {R"([{"teamID":1,"teamScore":4294967296}])", -1},
        {R"([{"teamID":1}])", -1},
        {"not json", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto standings = TeamManager::ParseStandings(c.text, error);
        // A leader of 0 still means good standings, just without a leader. Only -1 expects the
        // text to be refused.
        ASSERT_EQ(standings.has_value(), c.leader >= 0) << error;
        if (standings) {
            EXPECT_EQ(TeamManager::LeadingTeam(*standings), c.leader);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(TeamsTest, ThePopupShowsTheLeaderOnlyFromGoodStandings) {
    backend->titleData = {{"currentTeamStandings", R"([{"teamID":2,"teamScore":40},{"teamID":3,"teamScore":10}])"}};
    manager->Show(UITeamSelectPopup::kName);
    Frames(2);
    GameObject* leader = GameObject::Find("LeadingTeam");
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->activeSelf());
    EXPECT_EQ(GameObject::Find("LeaderName")->GetComponent<Text>()->text, "Roses");
    manager->Back();
    Frames(30);
    // The first text lacks its closing bracket, the second is valid but has no score above zero.
    // Both have to look the same to the player.
    for (const char* bad : {"[{\"teamID\": 2}", "[{\"teamID\":1,\"teamScore\":0}]"}) {
        SCOPED_TRACE(bad);
        backend->titleData = {{"currentTeamStandings", bad}};
        manager->Show(UITeamSelectPopup::kName);
        Frames(2);
        // Find passes over inactive objects, so nothing found means the leader's panel is hidden
        // or absent.
        EXPECT_FALSE(GameObject::Find("LeadingTeam")) << "the leader stays hidden";
        manager->Back();
        Frames(30);
    }
}

TEST_F(TeamsTest, BarsFillByTheirShareHighestFirstAndStayEmptyAtNothing) {
    auto* screenManager = manager;
    TeamManager::SetTeam(2);
    screenManager->Show(UIHeartEventScreen::kName);
    Frames(2);
    auto* screen = screenManager->GetScreenComponent<UIHeartEventScreen>();
    ASSERT_NE(screen, nullptr);
    // No network here: the cover stays and says why.
    ASSERT_TRUE(screen->LoadingArea->activeSelf());
    EXPECT_EQ(screen->LoadingArea->GetComponentInChildren<Text>(true)->text, LocalizationManager::GetTranslation("TEAM_EVENT/OFFLINE"));
    LeaderboardHelper* boards = screen->leaderboardHelper.get();
    // This local hides the fixture's own teams, the manager. From here on the name means the board
    // with the bars.
    UILeaderboardHolder& teams = boards->LeaderboardHolders[1];
    auto fills = [&] {
        // Read from the column's children, because sorting moves the bars on screen while the
        // TeamProgressBars list keeps its order.
        std::vector<std::pair<int32_t, float>> out;  // in the order on screen
        Transform* column = teams.TeamProgressBars[0]->transform()->parent();
        for (int i = 0; i < column->childCount(); ++i) {
            auto* bar = column->GetChild(i)->GetComponent<TeamProgressBar>();
            out.emplace_back(bar->TeamID, bar->ProgressBarImage->fillAmount);
        }
        return out;
    };
    using Board = platform::Backend::Leaderboard;
    // The cover shows that no live board arrived, so the results are handed over directly. The
    // totals add up to 500, which gives 300/500 = 0.6 and twice 100/500 = 0.2.
    boards->UpdateProgressBarLeaderboardEntriesWithResult(
        Board{{{"7EA3000000000002", 1, 100}, {"7EA3000000000001", 0, 300}, {"7EA3000000000003", 2, 100}}, std::nullopt}, teams);
    // Long enough for the bars to finish moving to their new fill.
    RunFor(0.6);
    const auto shares = fills();
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares[0].first, 1);
    EXPECT_FLOAT_EQ(shares[0].second, 0.6f);
    EXPECT_EQ(shares[1].first, 2) << "equal totals keep the bars' own order";
    EXPECT_FLOAT_EQ(shares[1].second, 0.2f);
    EXPECT_EQ(shares[2].first, 3);
    EXPECT_FLOAT_EQ(shares[2].second, 0.2f);
    // Index 1 is team 2 in the list's own order, although it need not be the second bar on screen.
    EXPECT_TRUE(teams.TeamProgressBars[1]->TeamStar->activeSelf()) << "the player's own team";
    EXPECT_FALSE(teams.TeamProgressBars[0]->TeamStar->activeSelf());

    boards->UpdateProgressBarLeaderboardEntriesWithResult(
        Board{{{"7EA3000000000001", 0, 0}, {"7EA3000000000002", 1, 0}, {"7EA3000000000003", 2, 0}}, std::nullopt}, teams);
    RunFor(0.6);
    // With a sum of zero the share would be 0/0. The bars must read exactly empty and not an
    // undefined number.
    for (const auto& [id, fill] : fills()) {
        EXPECT_EQ(fill, 0.0f) << "team " << id;
    }

    // The player's own board: position 0 is rank 1.
    boards->UpdatePersonalRankWithResult(Board{{{"me", 0, 75}}, std::nullopt}, boards->LeaderboardHolders[0]);
    EXPECT_EQ(boards->LeaderboardHolders[0].RankText->text, "1");
    EXPECT_EQ(boards->LeaderboardHolders[0].ValueText->text, "75");
}

// ---- contributions ----

TEST_F(TeamsTest, ContributionsGoOutAtMostOnceAMinuteAndWhenTheScreenCloses) {
    TeamManager::TeamSelectedSaveData = {1, Clock::UtcNow().Ticks()};
    auto* screenManager = manager;
    screenManager->Show(UIHeartEventScreen::kName);
    Frames(2);
    auto* screen = screenManager->GetScreenComponent<UIHeartEventScreen>();
    ASSERT_NE(screen, nullptr);
    // Drops whatever opening the screen has sent, so the lists below hold this test's
    // contributions only.
    sent.clear();

    screen->UpdateStatFromContribution(25);
    EXPECT_TRUE(Sends().empty()) << "nothing goes out before the next check";
    // Just over five seconds, the gap within which the next check comes round.
    RunFor(5.1);
    EXPECT_EQ(Sends(), std::vector<int>({25}));
    for (int i = 0; i < 3; ++i) {
        RunFor(10);
        // Three contributions inside the same minute gather into one batch, which later leaves as
        // a single 75.
        screen->UpdateStatFromContribution(25);
    }
    RunFor(25);
    EXPECT_EQ(Sends(), std::vector<int>({25})) << "within the minute nothing more";
    // Brings the time since the first send to a minute: 3 × 10 + 25 + 5 seconds.
    RunFor(5);
    EXPECT_EQ(Sends(), std::vector<int>({25, 75}));
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 0);
    // Separate batches need separate ids, since the id is what lets the backend recognise one it
    // has already counted.
    EXPECT_NE(sent[0]["contributionId"], sent[1]["contributionId"]);

    screen->UpdateStatFromContribution(10);
    screenManager->Back();
    Frames(30);
    // The 10 leaves on closing although the minute since the last send has not passed.
    EXPECT_EQ(Sends(), std::vector<int>({25, 75, 10})) << "closing sends what waits";
}

TEST_F(TeamsTest, ASendThatFailsKeepsItsBatchAndTheSameIdGoesAgain) {
    TeamManager::TeamSelectedSaveData = {1, Clock::UtcNow().Ticks()};
    // Kept aside so that the same recording function can be put back after the failure.
    auto handler = backend->functions["UpdateUserStatData"];
    backend->functions.erase("UpdateUserStatData");  // the call fails
    TeamManager::AddContribution(40);
    RunFor(5.1);
    // The count includes a batch that was sent but not confirmed, so nothing leaves it until the
    // backend has answered.
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 40) << "kept";
    const std::string id = TeamManager::PendingContributions.batchId;
    ASSERT_FALSE(id.empty());
    // A sealed batch keeps its amount. If the 5 joined it, the same id would stand for 40 in one
    // attempt and 45 in the next, and the backend could not count it once correctly.
    TeamManager::AddContribution(5);  // after the batch was sealed: the next one
    backend->functions["UpdateUserStatData"] = handler;
    RunFor(5);
    ASSERT_EQ(sent.size(), 1u) << "tried again at the next check";
    // The retry repeats both the amount and the id, and it does not have to wait out the minute
    // between batches.
    EXPECT_EQ(sent[0], (json{{"teamContributions", 40}, {"contributionId", id}}));
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 5);
}

TEST_F(TeamsTest, RefusedContributionsAreMendedOrToldNeverLostQuietly) {
    TeamManager::TeamSelectedSaveData = {2, Clock::UtcNow().Ticks()};
    // Above the server's limit: the batch comes back and leaves again in halves.
    refuseWith = "ContributionTooLarge";
    TeamManager::AddContribution(300);
    RunFor(5.1);
    EXPECT_EQ(TeamManager::PendingContributions.pendingContributions, 300);
    // The refused batch is opened again: its 300 returns to the waiting amount and its id is
    // dropped, because the halves are new batches.
    EXPECT_TRUE(TeamManager::PendingContributions.batchId.empty());
    refuseWith.clear();
    RunFor(5);
    RunFor(60);
    RunFor(60);
    // The 300 is the refused attempt, recorded all the same. The two halves follow and together
    // make up the full amount.
    EXPECT_EQ(Sends(), std::vector<int>({300, 150, 150}));
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 0);

    // The server missed the choice: it hears it again and the batch waits.
    sent.clear();
    refuseWith = "NoTeam";
    TeamManager::AddContribution(20);
    RunFor(60);
    // The refused contribution comes first, then the choice sent again because of it. The handler
    // refuses that one too, so the 20 goes on waiting.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (json{{"teamSelectionStat", 2}}));
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 20);
    refuseWith.clear();
    RunFor(60);
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 0);
}

TEST_F(TeamsTest, AChangeOfTeamWaitsForTheContributionsOfTheOldOne) {
    TeamManager::TeamSelectedSaveData = {1, Clock::UtcNow().Ticks()};
    TeamManager::AddContribution(25);
    TeamManager::SetTeam(3);
    Frames(3);
    ASSERT_EQ(sent.size(), 2u);
    // A contribution's message carries no team, only the amount and an id. The order alone credits
    // the 25 to team 1: if the choice went first, it would count for team 3.
    EXPECT_EQ(sent[0]["teamContributions"], 25);
    EXPECT_EQ(sent[1], (json{{"teamSelectionStat", 3}}));
}

// ---- the pick's price, the roulette, the closed hour ----

TEST_F(TeamsTest, TwoPicksByHandAreFreeInEachRun) {
    auto& claimed = GameData::teamSelectionPopupRunicPromotionClaimed;
    // Claims are stored under the id of the event's current run, so a new run starts with its own
    // free picks.
    const std::string run = EventController::ActiveSeasonPayload->GetUniqueID();
    struct Case {
        std::vector<std::string> claimed;
        bool free;
    };
    // Only entries with this run's id count. The last case has three claims, but two belong to
    // another run, so one free pick is left.
    const Case cases[] = {{{}, true}, {{run}, true}, {{run, run}, false}, {{"heart-0", "heart-0", run}, true}};
    for (const auto& c : cases) {
        claimed = c.claimed;
        EXPECT_EQ(UITeamSelectPopup::IsValidForRunicPromotion(), c.free) << c.claimed.size();
    }
    claimed = {run, run};
    manager->Show(UITeamSelectPopup::kName);
    Frames(2);
    auto* popup = manager->GetScreenComponent<UITeamSelectPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->itemCostHelper->blockCost, 25) << "the third pick costs runic";
    EventController::ResetEventData();
    // Without an active event there is no id to count claims against, and the answer is no.
    EXPECT_FALSE(UITeamSelectPopup::IsValidForRunicPromotion()) << "no run, no free pick";
}

TEST_F(TeamsTest, TheRouletteSlowsDownAndStopsOnTheChosenTeam) {
    auto* roulette = GameObject::Create("Roulette")->AddComponent<TeamRandomHelper>();
    GameObject* logo = GameObject::Create("Logo");
    logo->AddComponent<Image>();
    auto* view = logo->AddComponent<TeamImageHelper>();
    view->TeamImageInstance = logo->GetComponent<Image>();
    roulette->teamLogo = view;
    for (int32_t id : {1, 2, 3}) roulette->TeamDefinitionsToCycle.push_back(*teams->GetTeamDefinitionForID(id));
    roulette->endSelectedTeam = *teams->GetTeamDefinitionForID(2);
    EXPECT_FLOAT_EQ(roulette->DelayAt(0), 0.05f);
    // The delay climbs evenly from 0.05 to 1 over two seconds: halfway it is 0.05 + 0.95 / 2 =
    // 0.525. After two seconds it stays at 1.
    EXPECT_FLOAT_EQ(roulette->DelayAt(1), 0.525f);
    EXPECT_FLOAT_EQ(roulette->DelayAt(2), 1.0f);
    EXPECT_FLOAT_EQ(roulette->DelayAt(5), 1.0f);

    bool done = false;
    roulette->OnComplete.Add(Action::Keyed(this, 0, [&done] { done = true; }));
    std::vector<std::pair<double, std::string>> changes;  // when each new team showed
    double finishedAt = 0;
    roulette->StartRoullette();
    // Six seconds at 60 frames each are the ceiling, so a roulette that does not finish fails the
    // test and does not hang it.
    for (int frame = 1; frame <= 60 * 6 && !done; ++frame) {
        Frames(1);
        const std::string now = view->TeamImageInstance->sprite;
        if (!done && (changes.empty() || changes.back().second != now)) changes.emplace_back(frame / 60.0, now);
        if (done) finishedAt = frame / 60.0;
    }
    ASSERT_TRUE(done);
    // The checks below index the last two changes and compare neighbours, which needs a list of
    // some length.
    ASSERT_GE(changes.size(), 8u);
    // Ever slower (to a frame), the last step begins at 2 s or later and the one before it earlier.
    for (size_t i = 2; i < changes.size(); ++i)
        EXPECT_GE(changes[i].first - changes[i - 1].first, changes[i - 1].first - changes[i - 2].first - 1.5 / 60.0) << i;
    // The two seconds may run out during a delay, so the last change falls on or after that mark
    // and the one before it still ahead of it.
    EXPECT_GE(changes.back().first, 2.0);
    EXPECT_LT(changes[changes.size() - 2].first, 2.0);
    EXPECT_NEAR(finishedAt - changes.back().first, 1.0, 2.0 / 60.0) << "the last step waits the longest delay";
    EXPECT_EQ(view->TeamImageInstance->sprite, "Textures/Teams/Roses");
}

TEST_F(TeamsTest, TheChoiceIsClosedInTheFirstUtcHour) {
    // Half past midnight UTC, the middle of the closed hour, so half an hour is left on the
    // countdown.
    Clock::UseManual(DateTime(2026, 2, 10, 0, 30, 0, 0, DateTimeKind::Utc));
    manager->Show(UITeamSelectPopup::kName);
    Frames(2);
    auto* popup = manager->GetScreenComponent<UITeamSelectPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->EventCooldownMode->gameObject()->activeSelf());
    EXPECT_FALSE(popup->TeamSelectionMode->gameObject()->activeSelf());
    EXPECT_EQ(GameObject::Find("Countdown")->GetComponent<Text>()->text, "30:00");
    // Two seconds past the opening, in steps of half a second: 3604 steps, where steps of a
    // sixtieth would take over a hundred thousand.
    RunFor(30 * 60 + 2, 0.5);
    EXPECT_FALSE(popup->EventCooldownMode->gameObject()->activeSelf());
    EXPECT_TRUE(popup->TeamSelectionMode->gameObject()->activeSelf()) << "at 01:00 the choice opens";
}

} // namespace
