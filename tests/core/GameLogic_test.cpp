/*
 * Runs the game's root object through start-up, load completion, pause, resume and quit against
 * fake services, and checks what it sets off and when. A test installs its fakes, boots the
 * loading scene, joins the worker threads and steps frames until the main scene runs; a fake that
 * must see start-up has to be in place before the boot. Time moves through simulated frames and
 * clock advances, so limits in seconds can be tested exactly. The fakes add up their calls, so
 * later checks compare with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/GameDataAccounts.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"
#include "tutorials/UITutorialManager.h"
#include "bosses/BossControllerNew.h"
#include "CoreTest.h"
#include "platform/LocalServices.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBackend.h"
#include "support/FakeGameServices.h"
#include "support/FakeSocialNetwork.h"
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/UIDeviceSyncImportant.h"
#include "chests/ChestController.h"
#include "core/GameLogic.h"
#include "core/GameScenes.h"
#include "core/PlatformController.h"
#include "core/StandInCalls.h"
#include "core/TimerController.h"
#include "debug/AbilityCommands.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "events/EventController.h"
#include "events/SeasonalBadgeController.h"
#include "items/FurnaceController.h"
#include "mining/BiomeController.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/Achievements.h"
#include "progression/GoalDataSO.h"
#include "progression/MissionController.h"
#include "progression/RecordsController.h"
#include "progression/UIReturnRewardScreen.h"
#include "save/MobileSaveSystem.h"
#include "save/SaveSystem.h"
#include "services/Analytics.h"
#include "services/PluginController.h"
#include "support/FakeNotifications.h"
#include "support/FakePushMessaging.h"
#include "services/SocialEvent.h"
#include "mining/IdleDamageController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {


// Adds the boot sequence, an exact time away and a backend set-up to the common fixture.
class GameLogicTest : public tw::test::CoreTest {
protected:
    // The biomes are set up after the base fixture. Tests that call FreshGame must repeat this
    // step themselves.
    void SetUp() override {
        CoreTest::SetUp();
        BiomeController::Init();
    }

    // Start-up as the program does it: the loading scene, then frames until the main scene runs.
    void BootToMainScene() {
        GameScenes::Boot();
        Frames(1);  // the root starts and asks for the load
        RunToMainScene();
    }
    // The loop is limited to 60 frames so that a start-up that hangs fails the test instead of
    // blocking it. The ASSERT leaves this helper and not the calling test, which runs on.
    void RunToMainScene() {
        FinishLoad();
        for (int i = 0; i < 60 && !SceneController::IsMainScene(); ++i) Frames(1);
        ASSERT_TRUE(SceneController::IsMainScene());
        Frames(2);
    }
    // The load runs on a worker thread: wait for it, then let its completion reach the main thread.
    void FinishLoad() {
        // The join has to come first: frames stepped before the worker is done could pass without
        // its completion.
        WorkerThreads::JoinAll();
        Frames(3);
    }

    // The time away is measured when the delayed resume step runs, one game second after the
    // resume: the clock stands still while paused except for the advance, and the first frame
    // after the resume covers the rest, so the step sees exactly `awaySeconds`.
    void PauseAndResumeAfter(double awaySeconds) {
        Application::NotifyPause(true);
        // For 6 seconds away the clock moves 5 here and the frame after the resume adds the last
        // one.
        Clock::Advance(awaySeconds - 1.0);
        Application::NotifyPause(false);
        Engine::StepFrame(1.0);
    }

    // Call this before the boot, since start-up already logs in. The returned fake records logins
    // and calls for later comparison.
    static tw::test::FakeBackend& ConfigureBackend(bool loginSucceeds) {
        PlayerPrefs::SetString("BackendTitleId", "tunnelwight-test");
        auto& backend = tw::test::FakeBackend::Install();
        backend.loginSucceeds = loginSucceeds;
        return backend;
    }
    // A cloud save was asked for: it went out and started a new window, or it waits for the
    // window's end.
    static bool CloudSaveAsked() {
        const auto& s = PFCloudSave::state();
        // Either sign alone would miss a case: a save that went out at once leaves nothing
        // scheduled, and a waiting one may not have moved the threshold.
        return s.scheduledSave || s.saveThreshold > Clock::UtcNow();
    }

    static bool InOrder(const std::vector<std::string>& expected) { return tw::test::CalledInOrder(expected); }
};

// Follows one start in three stages: what exists right after the boot, what the root's first frame
// adds, and what waits for the load. The backend refuses logins throughout, which must not keep
// the main scene from starting.
TEST_F(GameLogicTest, StartUpWakesTheRootRegistersTimersAndReachesTheMainScene) {
    auto& backend = tw::test::FakeBackend::Install();  // refuses every login
    auto& os = tw::test::FakeNotifications::Install();
    auto& push = tw::test::FakePushMessaging::Install();
    auto& social = tw::test::FakeSocialNetwork::Install();
    GameScenes::Boot();
    GameLogic* root = GameLogic::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(AbilityController::AbilityCollection().size(), 18u) << "the ability table is built before the load";
    EXPECT_TRUE(TimerController::IsRunning(AbilityController::timerName));
    EXPECT_TRUE(EventController::OnSpecialEventUpdate.Contains(engine::Action(&SeasonalBadgeController::OnSpecialEventUpdate)))
        << "the badge track follows the events before the load";
    EXPECT_TRUE(SeasonalBadgeController::HasEventData(SpecialEvent::Winter));
    EXPECT_TRUE(MissionController::HasInstance());
    EXPECT_NE(GoalDataSO::Instance(), nullptr);

    // A second root destroys its own object.
    Handle<GameObject> second(GameObject::Create("GameLogic"));
    // The handle turns false once its object is destroyed, which is checked after the next frame.
    second->AddComponent<GameLogic>();
    EXPECT_EQ(GameLogic::Instance(), root);

    Frames(1);  // Start
    EXPECT_FALSE(second);
    const std::vector<std::string> six = {"SaveRoutine", "AchievementCheck", "EventCheck",
                                          "AchievementPickBlock", "PFSaveRoutine", "SecondsPlayed"};
    // The abilities' timer comes first: the table is built when the root wakes.
    ASSERT_GE(TimerController::timerKeys.size(), six.size() + 1);
    EXPECT_EQ(TimerController::timerKeys[0], AbilityController::timerName);
    EXPECT_EQ(std::vector<std::string>(TimerController::timerKeys.begin() + 1, TimerController::timerKeys.begin() + 7), six);
    for (const auto& name : six) {
        EXPECT_TRUE(TimerController::IsRunning(name)) << name;
        // A delay equal to the interval means that the first run comes one full interval after
        // registration, not at once.
        EXPECT_FLOAT_EQ(TimerController::timers[name].startDelay, TimerController::timers[name].interval) << name;
        EXPECT_TRUE(TimerController::timers[name].shouldUseRealSeconds) << name;
    }
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_TRUE(SaveSystem::IsBound());
    EXPECT_TRUE(social.initialized) << "the social network's SDK starts with the root";
    EXPECT_TRUE(Analytics::IsInitialised()) << "analytics starts with the root";
    EXPECT_EQ(os.cleared, 1) << "the notifications of the last pause go";
    EXPECT_EQ(os.cancelled, std::vector<int32_t>{12345});
    EXPECT_EQ(GameData::StoragePath, dataDir) << "the save folder is chosen before the load";
    EXPECT_TRUE(GameData::isLoading);
    // The load is still under way, so the idle hit must not be registered yet; it appears once the
    // main scene runs.
    EXPECT_EQ(TimerController::timers.count("Idle_blockhit"), 0u);
    EXPECT_FALSE(root->hasAppStarted);

    RunToMainScene();  // no backend installed: the login fails and start-up goes on
    EXPECT_EQ(GameLogic::Instance(), root) << "kept across the switch";
    EXPECT_FALSE(GameData::isLoading);
    EXPECT_TRUE(GameData::loadSucceeded);
    EXPECT_TRUE(root->hasAppStarted);
    EXPECT_TRUE(TimerController::IsRunning("Idle_blockhit"));
    ASSERT_NE(UITutorialManager::CurrentTutorial(), nullptr) << "play started: a new player's first tutorial";
    EXPECT_TRUE(TimerController::IsRunning(GameData::kSeasonalTimer));
    ASSERT_EQ(backend.logins.size(), 1u) << "the built-in title logs in at start";
    EXPECT_EQ(backend.logins[0].titleId, "TW1E");
    EXPECT_FALSE(PFAuthController::IsClientLoggedIn());
    EXPECT_TRUE(GameData::pushNotifPermRequested && GameData::chestNotifEnabled && GameData::pushNotifcationsEnabled);

    // The player data checks start 3 s after the load completes, so 3.5 s includes them.
    RunFor(3.5);
    // The player data checks: the catalogue needs no session, the other three each ask for one.
    EXPECT_EQ(backend.Requests("GetCatalogItems"), 1);
    // With every login refused no session is ever kept, so each request that needs one tries again
    // and adds an entry.
    EXPECT_EQ(backend.logins.size(), 1u + 1u + 3u) << "the start-up login, the balance's and the three checks'";
    EXPECT_EQ(push.checks, 1) << "the push token is asked for after the checks";
}

TEST_F(GameLogicTest, LoadCompletionReadsTheCachedBalance) {
    // A damaged cached copy is reported and the built-in balance stays in force.
    std::ofstream(dataDir + "/gb.json") << "not a balance document";
    auto& backend = tw::test::FakeBackend::Install();  // refuses every login
    BootToMainScene();
    // The cached copy is read on another thread, so that thread must finish before the log is
    // searched.
    WorkerThreads::JoinAll();
    Frames(2);
    EXPECT_TRUE(Debug::Contains("CheckLocalBalanceThread"));
    // Fewer than 3 s have passed, so the delayed checks have not added their attempts yet.
    EXPECT_EQ(backend.logins.size(), 1u) << "the start-up login only";
    RunFor(3.5);
    EXPECT_EQ(backend.logins.size(), 5u) << "3 s later the server copy and three player data checks ask for a session first";
}

TEST_F(GameLogicTest, LoginWithoutAUsableIdCountsAsFailedAndStillReachesTheMainScene) {
    ConfigureBackend(true);
    // An existing file with an empty line and a missing file are different ways to end up without
    // an id, and both must lead to the same result.
    std::string emptyLine = dataDir + "/address-empty";
    std::ofstream(emptyLine) << "\n";
    // No secure id; the address file either has an empty line or is missing (all zeros).
    for (const std::string& addressFile : {emptyLine, dataDir + "/missing"}) {
        SCOPED_TRACE(addressFile);
        // Each pass starts from a clean game. The reset also means that the biomes and the backend
        // have to be set up again.
        FreshGame();
        BiomeController::Init();
        auto& backend = ConfigureBackend(true);
        // Must be replaced before the boot, because the start-up login asks for the id.
        PlatformController::secureDeviceId = [] { return std::string(); };
        PlatformController::networkAddressFile = addressFile;
        BootToMainScene();
        // This backend would accept a login, so an empty list means that none was attempted, not
        // that one was refused.
        EXPECT_TRUE(backend.logins.empty()) << "nothing to log in with";
        EXPECT_NE(UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName), nullptr)
            << "the link screen is offered once the screens exist";
        EXPECT_FALSE(PFAuthController::IsClientLoggedIn());
        // The version check needs a session, so it must not go out either.
        EXPECT_EQ(backend.Calls("VersionCheck"), 0);
        EXPECT_NE(UITutorialManager::CurrentTutorial(), nullptr) << "play started: a new player's first tutorial";
    }
}

// Starts the game twice on one data folder with the local services in place of a fake. The second
// pass resets the game's state but keeps the folder, so the same player id can come only from what
// was stored there.
TEST_F(GameLogicTest, AFreshGameLogsInToTheEmbeddedBackendAtStartAndKeepsItsPlayer) {
    std::string firstPlayer;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "a new player" : "the next start");
        if (run > 0) {
            FreshGame();
            BiomeController::Init();
        }
        platform::InstallLocalServices(dataDir);
        GameScenes::Boot();
        Frames(1);
        // The login is answered through worker threads, so each turn joins them and then steps a
        // frame to deliver the answer. The limit of 120 turns keeps a failing login from looping
        // forever.
        for (int i = 0; i < 120 && !PFAuthController::IsClientLoggedIn(); ++i) {
            WorkerThreads::JoinAll();
            Frames(1);
        }
        ASSERT_TRUE(PFAuthController::IsClientLoggedIn());
        ASSERT_EQ(GameData::playfabID.size(), 16u);
        if (run == 0) firstPlayer = GameData::playfabID;
        EXPECT_EQ(GameData::playfabID, firstPlayer) << "the device's account, kept in the data folder";
        // Start-up is brought to its end so that the next pass does not reset the game in the
        // middle of a load.
        RunToMainScene();
    }
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/backend.db"));
}

// Income is the frame's length times the rate, as long as the gap is below 2 seconds. At 100 per
// second, 1.999 s pays 199.9, a gap of exactly 2 s pays nothing, and the next 0.5 s pays 50.
TEST_F(GameLogicTest, FrameIncomeStopsAtTwoSecondGaps) {
    BootToMainScene();
    // Set after the boot, so that picks earned or loaded during start-up do not count.
    GameData::picksPS = 100.0;
    GameData::currentPicks = 0.0;
    Engine::StepFrame(1.999);
    // The frame time is a float, so the expected value starts from 1.999f; the double 1.999 would
    // differ in the last digits.
    const double expected = static_cast<double>(1.999f) * 100.0;
    EXPECT_DOUBLE_EQ(GameData::currentPicks, expected);
    Engine::StepFrame(2.0);
    EXPECT_DOUBLE_EQ(GameData::currentPicks, expected) << "a gap of 2000 ms pays nothing";
    Engine::StepFrame(0.5);
    EXPECT_DOUBLE_EQ(GameData::currentPicks, expected + static_cast<double>(0.5f) * 100.0)
        << "the stopwatch restarts after a gap";
}

// A return does more the longer the player was away: over 5 s pays for the time, over 60 s renews
// the session and the app events, over 480 s also reads the catalogue. Each limit is tested on the
// value itself, which must not count, and one second above it.
TEST_F(GameLogicTest, ResumeStepsFollowTheirStrictLimits) {
    auto& backend = ConfigureBackend(true);
    auto& social = tw::test::FakeSocialNetwork::Install();  // started at once: a resume activates it again
    BootToMainScene();
    ASSERT_TRUE(FurnaceController::Instance) << "the main scene's furnace";
    // Otherwise the catalogue read of start-up would fall into the first case and be counted
    // there.
    RunFor(4.0);  // the start-up backend checks are done
    // A long cooldown that every return shortens by the time away.
    ASSERT_TRUE(AbilityCommands::Give(AbilityType::Drill, 1) && AbilityCommands::Equip(AbilityType::Drill));
    Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    // The six cases take 1093 s away in total, so a cooldown of 5000 does not run out and each
    // drop can be measured in full.
    drill->SetCoolDown(5000);

    struct Case {
        double away;
        bool pays, renews, checks;
    };
    const Case cases[] = {
        {5.0, false, false, false},  {6.0, true, false, false},  {60.0, true, false, false},
        {61.0, true, true, false},   {480.0, true, true, false}, {481.0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        StandInCalls::Clear();
        // Counts taken before the pause, because the fakes keep adding up over all six cases.
        const int activations = social.activations;
        const int checks = backend.Calls("VersionCheck");
        const int catalogueReads = backend.Requests("GetCatalogItems");
        // The drill's cooldown carries over from case to case, so its drop is measured from here;
        // the other countdowns are set to a fixed value each time.
        const int32_t cooldown = drill->CoolDown;
        PickaxePowerController::SetCoolDown(5000.0f);
        BossControllerNew::bossSummonTimerRemaining = 5000;
        // A long craft under way and a long boost: the return shortens both by the time away.
        FurnaceController::Instance->ActivateBoost(10000, FurnaceBoostLevel::x2);
        FurnaceController::SetupFromLoad(BlockIndex::Pumpkin, 10000, 1, 1);
        PauseAndResumeAfter(c.away);
        EXPECT_LE(BossControllerNew::bossSummonTimerRemaining, 5000 - static_cast<int32_t>(c.away)) << "the boss cooldown too";
        // For 61 s away the drop is 62: the time away plus one tick from the frame that follows
        // the resume.
        EXPECT_EQ(cooldown - drill->CoolDown, static_cast<int32_t>(c.away) + 1) << "the time away and the resume frame's tick";
        EXPECT_GE(5000.0f - PickaxePowerController::CurrentCooldown, c.away) << "the power's cooldown too";
        EXPECT_NEAR(10000 - FurnaceController::AdBoostDurationSec, c.away + 1, 1) << "the time away and a tick";
        // Paying the time away moves the furnace's work on by the time away (and a tick's 0.1 s).
        const float made = 10000.0f - FurnaceController::CurrentOperation->RemainingCraftTime;
        // Up to 5 s away nothing is paid, so the craft may move by no more than the tick; the
        // margin of 0.11 covers it.
        EXPECT_NEAR(made, c.pays ? c.away : 0.0, 0.11);
        EXPECT_EQ(backend.Calls("VersionCheck") - checks, c.renews ? 1 : 0) << "the session renewed, then the check";
        EXPECT_EQ(social.activations, activations) << "app events start again a second later";
        // Covers both delayed steps: the app events after one second and the catalogue read after
        // three.
        RunFor(3.5);
        EXPECT_EQ(social.activations - activations, c.renews ? 1 : 0) << "the social network's app events again";
        EXPECT_EQ(backend.Requests("GetCatalogItems") - catalogueReads, c.checks ? 1 : 0);
    }
}

// The version check runs at most once a minute, counted from the last check and not from the last
// load. The second load comes after 30 s and skips it; the third comes 61 s after the check,
// though just 31 s after the second load, and runs it.
TEST_F(GameLogicTest, LoadCompletionsUnderAMinuteApartCheckOnce) {
    auto& backend = ConfigureBackend(true);
    BootToMainScene();
    EXPECT_EQ(backend.logins.size(), 1u);
    EXPECT_EQ(backend.Calls("VersionCheck"), 1);
    ASSERT_TRUE(GameLogic::Instance()->lastPFAuthVersionCheck.has_value());
    // The first completion switches this on for a new player. Switching it off here shows whether
    // a later completion overwrites the choice.
    GameData::chestNotifEnabled = false;  // the player's choice is kept after the first completion

    RunFor(30.0, 0.5);
    // A value other than 0, so that the reset by the next completion can be seen.
    PickaxePowerController::CurrentBlocksBrokenCount = 7;  // the start of play counts from 0
    GameLogic::Instance()->Load();
    FinishLoad();
    EXPECT_EQ(backend.logins.size(), 1u) << "the session is kept";
    EXPECT_EQ(backend.Calls("VersionCheck"), 1);
    EXPECT_EQ(PickaxePowerController::CurrentBlocksBrokenCount, 0) << "a later completion in the main scene starts play again";
    // Starting play again must not add a second idle hit, which would double the damage.
    EXPECT_EQ(TimerController::timers["Idle_blockhit"].ListOfActions.size(), 1u);
    EXPECT_FALSE(GameData::chestNotifEnabled);

    RunFor(31.0, 0.5);
    GameLogic::Instance()->Load();
    FinishLoad();
    EXPECT_EQ(backend.Calls("VersionCheck"), 2) << "over a minute later the check runs again";
}

// A custom id without a player id is the one combination of the two that forces a new login. The
// other three keep the running session.
TEST_F(GameLogicTest, LoginIsForcedOnlyForACustomIdWithoutBackendPlayer) {
    auto& backend = ConfigureBackend(true);
    BootToMainScene();
    // With a session, only a forced login asks the backend again.
    ASSERT_TRUE(backend.loggedIn);
    struct Case {
        const char* customId;
        const char* playfabId;
        bool forced;
    };
    for (const Case& c : {Case{"", "", false}, Case{"custom", "", true}, Case{"custom", "player", false},
                          Case{"", "player", false}}) {
        SCOPED_TRACE(std::string(c.customId) + "/" + c.playfabId);
        const size_t logins = backend.logins.size();
        GameData::CustomID = c.customId;
        GameData::playfabID = c.playfabId;
        // Called directly, without a load, so that the ids just set are the ones it sees.
        GameLogic::Instance()->OnLoadComplete();
        // An ASSERT rather than an EXPECT, since the check below reads the last login and is
        // meaningful only if this case added one.
        ASSERT_EQ(backend.logins.size() - logins, c.forced ? 1u : 0u);
        if (c.forced) {
            EXPECT_EQ(backend.logins.back().customId, c.customId);
        }
    }
}

// Calls the one-second tick by hand 1500 times, with no frames in between, so the timer adds no
// seconds of its own. Events are due at 60, 120 and so on up to 1200; the last 300 ticks must stay
// silent.
TEST_F(GameLogicTest, FirstMinutesAreLoggedForTheFirstTwentyMinutesOnly) {
    BootToMainScene();
    // Installed after the boot so that events logged by start-up are not in the list.
    auto& analytics = tw::test::FakeAnalytics::Install();
    GameLogic* root = GameLogic::Instance();
    std::vector<int32_t> loggedAt;
    for (int32_t s = 1; s <= 1500; ++s) {
        const size_t before = analytics.events.size();
        root->SecondsPlayedTick();
        if (analytics.events.size() > before) loggedAt.push_back(s);
    }
    std::vector<int32_t> expected;
    for (int32_t m = 1; m <= 20; ++m) expected.push_back(m * 60);
    EXPECT_EQ(loggedAt, expected);
    EXPECT_EQ(RecordsController::GetIntRecord(Record::LifetimeSecondsPlayed), 1500);
    const auto& last = analytics.events.back();
    EXPECT_EQ(last.name, "FirstMinutes");
    // The minute is sent twice, as text and as a number. std::get throws if the parameter holds
    // the other type, so the types are checked as well.
    EXPECT_EQ(std::get<std::string>(last.parameters.at("content")), "20");
    EXPECT_EQ(std::get<std::string>(last.parameters.at("type")), "minutes");
    EXPECT_EQ(std::get<int32_t>(last.parameters.at("value")), 20);
}

// Pausing does its work in a fixed order: the open reward is paid, the game is saved, and then the
// cloud copy is asked for. Before the main scene runs a pause must do nothing, because the game is
// not loaded yet.
TEST_F(GameLogicTest, PauseAndQuitSaveOnlyOnceTheMainSceneRuns) {
    auto& os = tw::test::FakeNotifications::Install();
    GameScenes::Boot();
    // Stops in the loading scene, with the load not yet completed.
    Frames(1);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_TRUE(os.scheduled.empty()) << "pause ignored in the loading scene";
    RunToMainScene();

    StandInCalls::Clear();
    // With a rate of 2 the reward of 1000 below is worth 2000 picks.
    GameData::rawPPS = 2.0;
    const double picksBefore = GameData::currentPicks;
    UIReturnRewardScreen::CreateReward(1000, Biomes::Plain);
    ASSERT_TRUE(UIReturnRewardScreen::RewardGUIActive);
    // Each save is a new file of the data folder.
    auto saveFiles = [] {
        // A save may still be on its way to disk on a worker thread, so the count has to wait for
        // it.
        WorkerThreads::JoinAll();
        // The name filter keeps other files in the data folder out of the count.
        return MobileSaveSystem::ListNewestFirst(Application::PersistentDataPath(), &MobileSaveSystem::IsSaveFileName).size();
    };
    EXPECT_EQ(saveFiles(), 0u);
    Clock::Advance(10.0);
    Application::NotifyPause(true);
    EXPECT_EQ(saveFiles(), 1u);
    EXPECT_EQ(GameData::currentPicks, picksBefore + 2000) << "the open return reward is paid before the save";
    EXPECT_EQ(os.scheduled.size(), 64u) << "the notifications that bring the player back";
    EXPECT_EQ(AbilityController::AbilityResumeCooldowns.size(), 5u) << "the slots' cooldowns at the pause";
    EXPECT_TRUE(CloudSaveAsked()) << "then the cloud copy";
    // The reward is closed once paid, so quitting afterwards cannot pay it again.
    EXPECT_FALSE(UIReturnRewardScreen::RewardGUIActive);
    // The clock stands still during the pause, so the stored time can be compared exactly.
    EXPECT_EQ(GameLogic::Instance()->lastResumeTime, Clock::UtcNow());
    EXPECT_FALSE(Screen::sleepTimeoutNever);
    Application::NotifyPause(false);
    EXPECT_TRUE(Screen::sleepTimeoutNever);

    StandInCalls::Clear();
    Clock::Advance(1.0);
    // Quits straight after the resume, which must save again and not rely on the pause's file.
    GameLogic::Instance()->OnApplicationQuit();
    EXPECT_EQ(saveFiles(), 2u);
    // The fake keeps the 64 of the pause and adds another 64.
    EXPECT_EQ(os.scheduled.size(), 128u) << "scheduled again at quit";
    EXPECT_FALSE(TimerController::IsRunning(PickaxePowerController::timerName));
}

// Calls the timers' callbacks directly or lets their time pass, first with a condition missing and
// then with it met, so both the refusal and the effect are seen.
TEST_F(GameLogicTest, TimerCallbacksReportWhatIsDue) {
    BootToMainScene();
    GameLogic* root = GameLogic::Instance();

    // Pending achievements: only with the game-services user signed in, and one per call.
    GameData::achievementsEarned[3] = GameData::achievementsEarned[5] = true;
    // Entry 5 is earned and already reported, which leaves entry 3 as the one still due.
    GameData::GachievementsEarned[5] = true;
    auto& services = tw::test::FakeGameServices::Install();
    services.signedIn = true;
    root->AchievementCheck();
    // Being signed in at the service is not enough; the game's own flag, set next, must be true
    // too.
    EXPECT_TRUE(services.reported.empty());
    GameData::UserAchievementAuth = true;
    root->AchievementCheck();
    EXPECT_EQ(services.reported, std::vector<std::string>{Achievements::PlatformId(Achievements::AcIds::TenThousandBlocks)});

    // The cloud copy on the timer needs a linked account.
    root->PFSaveRoutine();
    EXPECT_FALSE(CloudSaveAsked());
    GameData::accountSyncedFB = true;
    root->PFSaveRoutine();
    EXPECT_TRUE(CloudSaveAsked());

    // The idle hit, four times a second while there is idle damage.
    Handle<GameObject> field(GameObject::Create("Blocks"));
    field->AddComponent<BlockLevelManager>();
    // A first second without idle damage shows that the hits leave the block at full health.
    RunFor(1.0);
    const Biome& biome = BiomeController::CurrentBiome();
    EXPECT_EQ(biome.getCurrentBlockHealth(), biome.getCurrentBlockBaseHealth());
    IdleDamageController::currentIdleHitDamage(2.5);
    RunFor(1.0);
    // Four hits of 2.5 would take 10. Three are required, 7.5 in all, because the last hit may
    // fall just outside the second.
    EXPECT_LE(biome.getCurrentBlockHealth(), biome.getCurrentBlockBaseHealth() - 3 * 2.5);
}

// Even a delay of zero waits for the next frame, so a caller can finish its own work before the
// action runs.
TEST_F(GameLogicTest, DelayedActionsNeverRunInsideTheCall) {
    BootToMainScene();
    int runs = 0;
    GameLogic::Instance()->StartCoroutineWithDelay([&runs] { ++runs; }, 0.0f);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    GameLogic::Instance()->StartCoroutineWithDelay([&runs] { ++runs; }, 1.0f);
    Time::timeScale = 0.0f;
    // Three seconds would be ample for a one-second delay in real time; at scale 0 the count must
    // not move.
    RunFor(3.0);
    EXPECT_EQ(runs, 1) << "frozen with the time scale";
    Time::timeScale = 1.0f;
    // The delay resumes with the time scale; the extra 0.1 s covers the frame steps.
    RunFor(1.1);
    EXPECT_EQ(runs, 2);
}

} // namespace
