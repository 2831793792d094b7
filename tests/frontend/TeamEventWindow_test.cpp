// The Heart team event in the window, against the backend embedded in the game, on the manual
// clock with a Heart run in the event schedule: the HUD's event button asks a player without a
// team to join one (a free pick by hand), the Heart screen then shows the team and a gift moves
// the bars at once and pays its reward; after leaving the team the roulette picks the next one;
// at 00:30 UTC the choice is closed for 30 minutes. Screenshots at the default size, and of the
// popup and the screen in a small and a landscape window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "WindowTest.h"
#include "engine/Application.h"
#include "core/Common.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "support/EngineTest.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/LeaderboardHelper.h"
#include "events/TeamManager.h"
#include "events/UIHeartEventScreen.h"
#include "events/UITeamSelectPopup.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "platform/LocalServices.h"
#include "platform/Service.h"
#include "platform/ServiceBackend.h"
#include "tutorials/TutorialController.h"
#include "ui/UIScreenManager.h"

namespace {

using engine::GameObject;

GameObject* FindTeamEventWindow(const char* name) { return GameObject::Find(name); }

class TeamEventWindowTest : public tw::test::WindowTest {
protected:
    UIScreenManager* Screens() const { return UIScreenManager::Instance.get(); }
    template <class T>
    T* Top() const {
        return Screens()->GetScreenComponent<T>();
    }
    // Boots against the embedded backend, whose schedule (title data "EventPayload", which the
    // start-up check hands to the game) holds a Heart run from yesterday to a week ahead.
    void BootIntoHeart() {
        platform::InstallLocalServices(dataDir);
        const std::string seed = dataDir + "/seed";
        std::filesystem::create_directories(seed);
        for (const char* file : {"title-data.json", "catalog.json", "news.json"})
            std::filesystem::copy_file(engine::Application::DataPath() + "/backend/" + file, seed + "/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
        nlohmann::json title = nlohmann::json::parse(std::ifstream(seed + "/title-data.json"));
        // The backend runs on the machine's clock, and the game's time of events follows the server's.
        const int64_t now = Brelvox::Common::ToUnixTime(tw::test::MachineUtcNow());
        title["EventPayload"] = nlohmann::json{{"eventPayloadList",
                                                {{{"eventName", "heart"}, {"eventMonthYear", 22026}, {"eventStart", now - 86400},
                                                  {"eventEnd", now + 7 * 86400}}}}}
                                    .dump();
        std::ofstream(seed + "/title-data.json") << title.dump();
        platform::Service<platform::Backend>::Install(platform::ServiceBackend::Embedded(dataDir, seed));
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        GameData::biomesUnlocked[1] = true;  // past the first biome: the event strip shows
        TutorialController::OnTutorialStateChange.Invoke();
        Wait(6);  // the info popup and notices settle
        Screens()->BackToRoot();
        Wait(1);
        ASSERT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Heart);
    }
    void OpenFromHud() {
        GameObject* button = FindTeamEventWindow("EventButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy());
        ClickOn(button, 30);
    }
    float Fill(int team) {
        GameObject* bar = FindTeamEventWindow(("TeamBar" + std::to_string(team)).c_str());
        return bar ? bar->GetComponent<TeamProgressBar>()->ProgressBarImage->fillAmount : -1;
    }
};

TEST_F(TeamEventWindowTest, AFirstPickTheHeartScreenAGiftAndTheRouletteAfterLeaving) {
    BootIntoHeart();
    OpenFromHud();
    Seconds(0.5);
    ASSERT_NE(Top<UITeamSelectPopup>(), nullptr) << "without a team the choice comes first";
    EXPECT_EQ(FindTeamEventWindow("Price")->GetComponent<engine::Text>()->text, "FREE") << "the first pick of a run is free";
    Shot("team-select.png");

    ClickOn(FindTeamEventWindow("PickButton"), 40);
    ASSERT_NE(FindTeamEventWindow("Team1"), nullptr);
    Shot("team-manual.png");
    ClickOn(FindTeamEventWindow("Team1"), 20);
    EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelected, 1);
    Wait(2.5);
    ASSERT_NE(Top<UIHeartEventScreen>(), nullptr) << "the Heart screen opens again after the choice";
    Wait(1);
    EXPECT_FALSE(FindTeamEventWindow("LoadingArea") && FindTeamEventWindow("LoadingArea")->activeInHierarchy()) << "the team is known";
    EXPECT_EQ(FindTeamEventWindow("TeamName")->GetComponent<engine::Text>()->text, "Arrows");

    // A gift: the blocks go, the reward comes, and the bars move before the backend hears of it.
    GameData::AddBlockToInventory(BlockIndex::EnchantArrow, 100, false, 0);
    const int32_t golden = GameData::GetBlockCount(BlockIndex::GoldenEnchantArrow);
    ClickOn(FindTeamEventWindow("ContributeButton"), 40);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::EnchantArrow), 75);
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::GoldenEnchantArrow), golden + 1);
    EXPECT_FLOAT_EQ(Fill(1), 1.0f) << "the only team with blocks holds the whole bar";
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 25);
    Wait(6);  // the next check seals the gift and saves it before it leaves
    EXPECT_FALSE(TeamManager::PendingContributions.batchId.empty());
    engine::WorkerThreads::JoinAll();  // the save is written
    Wait(1);  // sent, counted, and the boards read again
    EXPECT_EQ(TeamManager::ContributionsNotCounted(), 0);
    EXPECT_EQ(FindTeamEventWindow("Mine")->GetComponent<engine::Text>()->text, "25");
    EXPECT_EQ(FindTeamEventWindow("Rank")->GetComponent<engine::Text>()->text, "1");
    EXPECT_TRUE(FindTeamEventWindow("ResetRow") && FindTeamEventWindow("ResetRow")->activeInHierarchy()) << "the boards start again when the run ends";
    Seconds(0.6);  // the bars' fill
    Shot("heart-screen.png");

    // Leaving for runic: asked first, then straight to the teams' buttons.
    RunicDust::Award(25, RunicDust::RunicRewardOrigins::BVXCode);
    Seconds(0.2);
    ClickOn(FindTeamEventWindow("RunicResetButton"), 40);
    ClickOn(FindTeamEventWindow("YesButton"), 40);
    Wait(1);
    EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelected, 0);
    ASSERT_NE(Top<UITeamSelectPopup>(), nullptr);
    ASSERT_NE(FindTeamEventWindow("Team3"), nullptr) << "the teams' buttons come first";
    ClickOn(FindTeamEventWindow("Team3"), 20);
    Wait(2.5);
    ASSERT_NE(Top<UIHeartEventScreen>(), nullptr);
    EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelected, 3);

    // Leaving through the videos: each one watched counts down the price, the last leaves the
    // team and the screen stays; the next opening asks again, and the roulette picks.
    GameObject* adReset = FindTeamEventWindow("AdResetButton");
    ASSERT_NE(adReset, nullptr);
    const auto videosLeft = [adReset] { return adReset->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(videosLeft(), "\u25B6 5/5");
    for (int watched = 1; watched <= 5; ++watched) {
        ClickOn(adReset, 5);
        GameObject* video = GameObject::Find("PlaceholderAd/Watch to the end");
        ASSERT_NE(video, nullptr) << "video " << watched;
        ClickOn(video, 5);
        if (watched == 1) {
            EXPECT_EQ(videosLeft(), "\u25B6 4/5");
        }
        if (watched < 5) {
            EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelected, 3);
        }
    }
    EXPECT_EQ(TeamManager::TeamSelectedSaveData.lastTeamSelected, 0);
    ASSERT_NE(Top<UIHeartEventScreen>(), nullptr) << "the screen stays";
    EXPECT_EQ(videosLeft(), "\u25B6 5/5") << "the price starts again";
    EXPECT_EQ(FindTeamEventWindow("TeamName"), nullptr) << "the team it left is not shown as its own";
    EXPECT_EQ(FindTeamEventWindow("TeamLogo"), nullptr);
    Shot("heart-left-for-videos.png");
    Screens()->BackToRoot();
    Wait(1);
    OpenFromHud();
    Seconds(0.5);
    ASSERT_NE(Top<UITeamSelectPopup>(), nullptr);
    ClickOn(FindTeamEventWindow("RandomButton"), 50);
    Shot("team-roulette.png");
    EXPECT_NE(TeamManager::TeamSelectedSaveData.lastTeamSelected, 0) << "the roulette's team is kept before it plays";
    Wait(6);
    EXPECT_NE(Top<UIHeartEventScreen>(), nullptr);
    Screens()->Back();
    Wait(1);
    EXPECT_EQ(Top<UIHeartEventScreen>(), nullptr) << "the back key closes the screen";
}

TEST_F(TeamEventWindowTest, AtHalfPastMidnightTheChoiceOpensAtOne) {
    engine::Clock::UseManual(engine::DateTime(2026, 2, 10, 0, 30, 0, 0, engine::DateTimeKind::Utc));
    BootIntoHeart();
    engine::Clock::UseManual(engine::DateTime(2026, 2, 10, 0, 30, 0, 0, engine::DateTimeKind::Utc));
    OpenFromHud();
    Seconds(0.5);
    ASSERT_NE(Top<UITeamSelectPopup>(), nullptr);
    GameObject* clock = FindTeamEventWindow("Countdown");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->activeInHierarchy());
    const std::string left = clock->GetComponent<engine::Text>()->text;
    EXPECT_TRUE(left == "30:00" || left == "29:59") << left << ": 30 minutes to go";
    EXPECT_FALSE(FindTeamEventWindow("PickButton") && FindTeamEventWindow("PickButton")->activeInHierarchy());
    Shot("team-cooldown.png");
    engine::Clock::Advance(29 * 60 + 57);
    Wait(3);
    ASSERT_NE(FindTeamEventWindow("PickButton"), nullptr);
    EXPECT_TRUE(FindTeamEventWindow("PickButton")->activeInHierarchy()) << "at 01:00 the choice opens";
}

class TeamEventSizesTest : public TeamEventWindowTest {
protected:
    TeamEventSizesTest() { openAtSetUp = false; }
};

TEST_F(TeamEventSizesTest, ThePopupAndTheScreenFitSmallAndLandscapeWindows) {
    const std::pair<int, int> sizes[] = {{320, 480}, {960, 600}};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        const auto [w, h] = sizes[i];
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        if (i > 0) {
            engine::Graphics::SetRenderer(nullptr);
            window.Close();
            FreshGame();
        }
        Open(w, h);
        BootIntoHeart();
        TeamManager::SetTeam(0);  // the last size's choice is in the save: start without a team
        OpenFromHud();
        Seconds(0.5);
        Shot("team-select-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        TeamManager::SetTeam(2);
        Screens()->BackToRoot();
        Wait(1);
        OpenFromHud();
        Wait(1);
        ASSERT_NE(Top<UIHeartEventScreen>(), nullptr);
        Shot("heart-screen-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
}

} // namespace
