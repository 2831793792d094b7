// The local implementations of the outside services that the program installs: what each keeps
// in the data folder, what it answers and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/BackKey.h"
#include "engine/Clipboard.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/HttpMakerWebApi.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalNotificationService.h"
#include "platform/LocalSavedGames.h"
#include "platform/LocalServices.h"
#include "platform/LocalSocialNetwork.h"
#include "platform/PlaceholderAds.h"
#include "platform/Reachability.h"
#include "platform/SandboxPurchasing.h"
#include "platform/Service.h"
#include "services/Analytics.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// Shared helpers for the tests below. Lines and File read back what a service wrote under dataDir,
// Settle lets callbacks arrive, and Press and TypeName work the services' screens by object name.
// A request is normally followed by Settle before its answer is checked, because many answers come
// in a later frame.
class LocalServicesTest : public tw::test::EngineTest {
protected:
    // Parses the file one line at a time, so a line that is not complete JSON throws and fails the
    // test. A missing file gives an empty vector, which is why the caller asserts the count before
    // indexing.
    std::vector<nlohmann::json> Lines(const std::string& service) const {
        std::ifstream in(dataDir + "/analytics/" + service + ".jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The whole file is one JSON document. A missing or empty file throws in the parse, so tests
    // that expect no file ask std::filesystem::exists instead.
    nlohmann::json File(const std::string& name) const {
        std::ifstream in(dataDir + "/" + name);
        std::stringstream s;
        s << in.rdbuf();
        return nlohmann::json::parse(s.str());
    }
    // Lets answers handed to the main-thread queue (or to a worker) arrive.
    void Settle() {
        // Workers are joined before the frames run, so an answer a worker puts on the main-thread
        // queue is already there when the queue is worked off. The other way round, the frames
        // could pass before the answer was queued.
        engine::WorkerThreads::JoinAll();
        Frames(2);
    }
    // Presses the button of a service's screen by its object's name.
    void Press(const std::string& name) {
        engine::GameObject* button = engine::GameObject::Find(name);
        // A fatal assertion leaves this helper but not the test that called it. After a missing
        // button the test goes on, with the failure recorded under the button's name.
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::Button>()->Press();
        Settle();
    }
    // Types into the social network's name field.
    void TypeName(const std::string& name) {
        // The field is looked up among the live objects, so the login screen must be open and
        // settled before this is called.
        engine::GameObject* field = engine::GameObject::Find("Name");
        ASSERT_NE(field, nullptr);
        field->GetComponent<engine::InputField>()->set_text(name);
    }
    // Keeps the nine read, write and execute bits, to be compared with an octal number such as
    // 0600. A file that does not exist has unknown permissions, which the mask turns into 0777, so
    // it cannot pass for a private file.
    static int Mode(const std::string& path) {
        return static_cast<int>(std::filesystem::status(path).permissions() & std::filesystem::perms::all);
    }
};

TEST_F(LocalServicesTest, EachAnalyticsServiceAppendsJsonLinesOfItsOwn) {
    InstallLocalServices(dataDir);
    const auto tell = [](platform::AnalyticsService& s) {
        s.LogEvent("Error", {{"content", std::string("GameBalance")}, {"value", 3}});
        s.SetUserProperty("account_created_time", "1/2/2026");
    };
    tell(platform::Service<platform::ProductAnalytics>::Get());
    tell(platform::Service<platform::MobileAnalytics>::Get());
    tell(platform::Service<platform::SocialAppEvents>::Get());
    for (const char* service : {"product", "mobile", "social"}) {
        SCOPED_TRACE(service);
        const auto lines = Lines(service);
        // Exactly two lines: an event that landed in another service's file would leave one list
        // short and another too long. The file is appended to, so the event comes before the
        // property.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["kind"], "event");
        EXPECT_EQ(lines[0]["name"], "Error");
        // Compared as JSON values, so the 3 must have been written as a number; the text "3" would
        // not match.
        EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"content", "GameBalance"}, {"value", 3}}));
        EXPECT_EQ(lines[1]["kind"], "property");
        EXPECT_EQ(lines[1]["parameters"], "1/2/2026");
        EXPECT_FALSE(lines[0]["time"].get<std::string>().empty());
    }
}

TEST_F(LocalServicesTest, NotificationsAreListedUntilTheyFireThenShownUntilCleared) {
    auto service = LocalNotifications(dataDir);
    service->Schedule(2, "Chest", "ready", 600);
    service->Schedule(1, "Boss", "can be summoned", 60);
    service->Schedule(3, "Furnace", "done", 120);
    service->Schedule(3, "Furnace", "done at last", 30);  // the same id replaces the earlier one
    service->Cancel(2);
    auto pending = service->Pending();
    // Chest was cancelled and the second Furnace took the place of the first, which leaves id 3
    // due in 30 seconds and id 1 due in 60. The list runs by due time, soonest first, not by id or
    // by order of scheduling.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].body, "done at last");
    EXPECT_EQ(pending[1].id, 1);
    EXPECT_EQ(File("notifications.json")["pending"].size(), 2u);

    // 45 seconds lies between the two due times: Furnace at 30 has fired and Boss at 60 has not.
    // The calls to Pending and Shown come before the file is read, since a look is what records
    // that a notification has fired.
    engine::Clock::Advance(45);
    EXPECT_EQ(service->Pending().size(), 1u);
    ASSERT_EQ(service->Shown().size(), 1u);
    EXPECT_EQ(File("notifications.json")["shown"][0]["title"], "Furnace");
    service->ClearShown();
    service->CancelAll();
    EXPECT_TRUE(service->Pending().empty());
    EXPECT_TRUE(service->Shown().empty());
    EXPECT_TRUE(File("notifications.json")["pending"].empty());
}

TEST_F(LocalServicesTest, TheNotificationListIsWrittenOnlyWhenItSaysSomethingNewAndOnceForAHold) {
    const std::string path = dataDir + "/notifications.json";
    // An earlier run's list stays in the file until this run's first call writes its own.
    { std::ofstream(path) << R"({"pending":[{"id":9}],"shown":[]})"; }
    auto service = LocalNotifications(dataDir);
    // Nothing with id 7 is scheduled, yet this is the new service's first call, so it still writes
    // its own empty list over the old entry 9. The same call in the table below writes nothing.
    service->Cancel(7);
    EXPECT_TRUE(File("notifications.json")["pending"].empty());

    // Calls that change nothing leave the file alone (it is removed to see that it stays away).
    struct Case {
        const char* what;
        std::function<void()> call;
        bool writes;
    };
    // The cases share one service and run in this order, each starting from the state the last one
    // left. The second schedule, due in 30 seconds, is what fires after the advance of 31, and
    // what it shows is what the last case clears. Moving a case changes what the others should
    // expect.
    const Case cases[] = {
        {"a cancel of nothing scheduled", [&] { service->Cancel(7); }, false},
        {"cancelling all of nothing", [&] { service->CancelAll(); }, false},
        {"clearing nothing shown", [&] { service->ClearShown(); }, false},
        {"a schedule", [&] { service->Schedule(1, "Boss", "ready", 60); }, true},
        {"a cancel of what is scheduled", [&] { service->Cancel(1); }, true},
        {"another schedule", [&] { service->Schedule(2, "Chest", "ready", 30); }, true},
        {"a look once it has fired", [&] { engine::Clock::Advance(31); service->Pending(); }, true},
        {"a look after that", [&] { service->Shown(); }, false},
        {"clearing what was shown", [&] { service->ClearShown(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        c.call();
        EXPECT_EQ(std::filesystem::exists(path), c.writes);
    }

    // A hold writes the list once, at the end of the outermost hold.
    std::filesystem::remove(path);
    {
        // The inner block ends its hold while the outer one is still open, so the file must stay
        // away after it. The write comes when the outer hold is destroyed at the closing brace,
        // hence the blocks.
        const NotificationService::Hold outer(*service);
        {
            const NotificationService::Hold inner(*service);
            for (int32_t id = 10; id < 20; ++id) service->Schedule(id, "Reminder", "come back", id * 100);
        }
        EXPECT_FALSE(std::filesystem::exists(path));
        service->Cancel(10);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    // Ten reminders, ids 10 to 19, less the one cancelled under the outer hold, make nine. The
    // single write therefore carries the state at the end of the hold, not that of the first call
    // in it.
    EXPECT_EQ(File("notifications.json")["pending"].size(), 9u);
    EXPECT_EQ(service->Pending().size(), 9u);
}

TEST_F(LocalServicesTest, TheSocialNetworkAsksForANameKeepsTheLoginAndSharesToTheClipboard) {
    auto social = LocalSocialNetwork(dataDir);
    bool started = false;
    social->Init([&] { started = true; });
    EXPECT_FALSE(started) << "the completion comes in a later frame";
    Settle();
    EXPECT_TRUE(started);
    EXPECT_TRUE(social->IsInitialized());
    EXPECT_FALSE(social->IsLoggedIn());

    std::optional<SocialNetwork::LoginResult> login;
    social->Login({"public_profile", "email"}, [&](const SocialNetwork::LoginResult& r) { login = r; });
    Settle();
    ASSERT_NE(engine::GameObject::Find("SocialLogin"), nullptr) << "the name is asked for";
    // An empty name leaves the screen open and the callback uncalled, so the same login request
    // can still be answered by the second press below.
    Press("Log in");
    EXPECT_FALSE(login) << "not without a name";
    TypeName("  Ada  Lovelace ");
    Press("Log in");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->success);
    // The id is built from the tidied name: outer spaces dropped, the double space made one and
    // the letters lowered, so "  Ada  Lovelace " becomes "ada lovelace". Different spellings of
    // one name thus reach one account.
    EXPECT_EQ(login->userId, "local:ada lovelace");
    EXPECT_EQ(login->accessToken, social->AccessToken());
    EXPECT_EQ(engine::GameObject::Find("SocialLogin"), nullptr);
    EXPECT_EQ(Mode(dataDir + "/social-account.json"), 0600) << "the login is the player's alone";

    // The same name is the same account in another data folder, with the same token.
    struct Case {
        const char* folder;
        const char* name;
        bool sameAccount;
    };
    // The second case types the name in its tidied form and must get the token of "  Ada  Lovelace
    // "; Bob must get another. Each case has a folder of its own, so an equal token cannot have
    // been read from the first login's file.
    for (const Case& c : {Case{"/second", "ada lovelace", true}, Case{"/third", "Bob", false}}) {
        SCOPED_TRACE(c.name);
        auto other = LocalSocialNetwork(dataDir + c.folder);
        login.reset();
        other->Login({}, [&](const SocialNetwork::LoginResult& r) { login = r; });
        Settle();
        TypeName(c.name);
        Press("Log in");
        ASSERT_TRUE(login && login->success);
        EXPECT_EQ(login->accessToken == social->AccessToken(), c.sameAccount);
    }

    // The next run is still logged in; a cancelled login answers a failure.
    auto nextRun = LocalSocialNetwork(dataDir);
    EXPECT_TRUE(nextRun->IsLoggedIn());
    EXPECT_EQ(nextRun->AccessToken(), social->AccessToken());
    // Emptied so that the success of the loop above cannot stand in for this answer. Asking again
    // while logged in still opens the screen, where Cancel answers with a result whose success is
    // false.
    login.reset();
    nextRun->Login({}, [&](const SocialNetwork::LoginResult& r) { login = r; });
    Settle();
    Press("Cancel");
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->success);

    EXPECT_TRUE(social->Share("Look at my pickaxe", "https://tunnelwight.example.com"));
    EXPECT_EQ(engine::Clipboard::GetText(), "Look at my pickaxe https://tunnelwight.example.com");
    // A picture is kept in the data folder and its path goes to the clipboard; one that could not
    // be made is not shared.
    EXPECT_TRUE(social->SharePicture("My snowman", [](const std::string& path) {
        // The picture callback is given the path to write to and says whether it managed. The
        // temporary stream closes at the end of the statement, so the file is complete before true
        // is returned.
        std::ofstream(path, std::ios::binary) << "png";
        return true;
    }));
    const std::string kept = engine::Clipboard::GetText();
    EXPECT_EQ(kept.rfind(dataDir + "/Shared/Screenshot_", 0), 0u) << kept;
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_FALSE(social->SharePicture("My snowman", [](const std::string&) { return false; }));
    // The failed picture comes after a good one on purpose: the clipboard must still hold the
    // earlier path, not an empty text or the path of a picture that was never made.
    EXPECT_EQ(engine::Clipboard::GetText(), kept);
    social->Logout();
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_TRUE(social->AccessToken().empty());
    EXPECT_FALSE(LocalSocialNetwork(dataDir)->IsLoggedIn()) << "logged out for the next run too";
}

TEST_F(LocalServicesTest, GameServicesKeepAchievementsAndBestScoresAndSetADamagedFileAside) {
    {
        auto services = LocalGameServices(dataDir);
        // Starts as true so that the false expected below proves the callback ran and refused.
        // Reports made before signing in are answered, not dropped.
        bool unlocked = true;
        services->ReportProgress("FirstChest", 100.0, [&](bool ok) { unlocked = ok; });
        Settle();
        EXPECT_FALSE(unlocked) << "not signed in";
        services->SignInSilently(nullptr);
        EXPECT_TRUE(services->IsSignedIn()) << "the local player needs no question";
        services->ReportProgress("HundredChest", 50.0, nullptr);
        services->ReportProgress("FirstChest", 100.0, nullptr);
        services->ReportProgress("FirstChest", 100.0, nullptr);
        // The best score is in the middle, so neither keeping the first (50) nor keeping the last
        // (60) would give the expected 70.
        for (int64_t score : {50, 70, 60}) services->ReportScore("picks", score, "player-1", nullptr);
        Settle();
    }
    EXPECT_EQ(File("game-services.json")["scores"]["picks"], 70);
    auto reopened = LocalGameServices(dataDir);
    // HundredChest was reported at 50 percent and does not count as unlocked. FirstChest was
    // reported at 100 twice while signed in and is listed once.
    EXPECT_EQ(reopened->UnlockedAchievements(), std::vector<std::string>{"FirstChest"});

    // This is well-formed JSON with a number where the achievements belong, so the damage must be
    // noticed from the shape of the content and not just from a failed parse.
    std::ofstream(dataDir + "/game-services.json") << "{\"achievements\": 5}";
    auto fresh = LocalGameServices(dataDir);
    EXPECT_TRUE(fresh->UnlockedAchievements().empty());
    EXPECT_TRUE(engine::Debug::Contains("is damaged"));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/game-services.json")) << "set aside, not overwritten";
}

TEST_F(LocalServicesTest, GameServicesViewsListWhatIsKeptAndCloseByTheirButton) {
    auto services = LocalGameServices(dataDir);
    services->SignIn(nullptr);
    services->ReportProgress("FirstChest", 100.0, nullptr);
    services->ReportProgress("unnamed", 100.0, nullptr);
    services->ReportScore("picks", 70, "player-1", nullptr);
    // The views name what they list as the game named it, never by its id.
    services->SetDisplayName("FirstChest", "First Chest");
    services->SetDisplayName("picks", "Lifetime Picks");
    Settle();
    struct Case {
        const char* screen;
        std::function<void()> open;
        const char* shows;
    };
    const Case cases[] = {
        {"GameServicesAchievements", [&] { services->ShowAchievementsUI(); }, "An achievement\nFirst Chest"},
        {"GameServicesLeaderboards", [&] { services->ShowLeaderboardUI(); }, "Lifetime Picks: 70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        Settle();
        // The name is a path from the screen's object down to its text, so the two views, which
        // may use the same child names, are not mixed up.
        engine::GameObject* body = engine::GameObject::Find(std::string(c.screen) + "/Body/Label");
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->GetComponent<engine::Text>()->text.find(c.shows), std::string::npos);
        Press("Close");
        EXPECT_EQ(engine::GameObject::Find(c.screen), nullptr);
        EXPECT_FALSE(engine::BackKey::AnyOpen()) << "a closed view leaves nothing for the back key";
        // The back key closes the view as its button does.
        c.open();
        Settle();
        EXPECT_TRUE(engine::BackKey::CloseTopmost());
        Settle();
        EXPECT_EQ(engine::GameObject::Find(c.screen), nullptr);
        EXPECT_FALSE(engine::BackKey::AnyOpen());
    }
}

TEST_F(LocalServicesTest, SavedGamesRoundTripAndRefuseNamesThatLeaveTheirFolder) {
    auto saves = LocalSavedGames(dataDir);
    bool written = false;
    // The length is given because the bytes hold a zero: 4 + 1 + 5 makes 10. Built from the
    // literal alone, the string would end after "save" and the round trip would prove nothing
    // about binary data.
    saves->Write({"slot-1.sav", "Plain, 3 pickaxes", 61'000}, std::string("save\0bytes", 10), [&](bool ok) { written = ok; });
    Settle();
    EXPECT_TRUE(written);
    std::optional<SavedGames::SavedGame> opened;
    saves->Open("slot-1.sav", SavedGames::ConflictResolution::LongestPlaytime, [&](auto game) { opened = game; });
    Settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->description, "Plain, 3 pickaxes");
    EXPECT_EQ(opened->playedTimeMs, 61'000);
    std::optional<std::string> read;
    saves->Read(*opened, [&](std::optional<std::string> bytes) { read = std::move(bytes); });
    Settle();
    EXPECT_EQ(read, std::string("save\0bytes", 10));
    ASSERT_EQ(saves->List().size(), 1u);
    EXPECT_EQ(saves->List()[0].name, "slot-1.sav");
    for (const char* file : {"current.data", "current.json"})
        EXPECT_EQ(Mode(dataDir + "/saved-games/slot-1.sav/" + file), 0600) << file;

    // A name nobody wrote opens as a new, empty saved game.
    saves->Open("fresh", SavedGames::ConflictResolution::LongestPlaytime, [&](auto game) { opened = game; });
    Settle();
    ASSERT_TRUE(opened);
    saves->Read(*opened, [&](std::optional<std::string> bytes) { read = std::move(bytes); });
    Settle();
    // A new saved game reads as a string of no bytes, which is different from the missing value
    // that a refused name gives below.
    EXPECT_EQ(read, std::string());

    // The names are empty, the parent folder, a step out of the folder, a nested path, an absolute
    // path and a drive path with a backslash. Write, Open and Read must each refuse all of them.
    for (const char* name : {"", "..", "../escape", "a/b", "/abs", "c:\\x"}) {
        SCOPED_TRACE(name);
        // The three results start as the opposite of what is expected: true, a game and "unread".
        // A callback that never came would fail the checks as surely as a wrong answer.
        bool ok = true;
        saves->Write({name}, "x", [&](bool r) { ok = r; });
        std::optional<SavedGames::SavedGame> game{SavedGames::SavedGame{}};
        saves->Open(name, SavedGames::ConflictResolution::LongestPlaytime, [&](auto g) { game = g; });
        std::optional<std::string> bytes = "unread";
        saves->Read({name}, [&](std::optional<std::string> b) { bytes = std::move(b); });
        // Must stay inside the loop body, because the callbacks hold references to variables that
        // end with this pass.
        Settle();
        EXPECT_FALSE(ok);
        EXPECT_FALSE(game);
        EXPECT_FALSE(bytes);
    }
    // From the saved-games folder, "../escape" would land directly in the data folder, so that is
    // where a leak would show.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/escape"));
}

TEST_F(LocalServicesTest, OpeningASavedGameKeepsTheVersionThePolicyPicks) {
    // Another device's version of the saved game that was not settled yet, beside this one's.
    const auto otherDevice = [this](const std::string& game, int64_t playedMs, int64_t modified) {
        const std::string folder = dataDir + "/saved-games/" + game;
        std::ofstream(folder + "/tablet.data") << "tablet's bytes";
        std::ofstream(folder + "/tablet.json") << nlohmann::json{{"playedTimeMs", playedMs}, {"lastModified", modified}}.dump();
    };
    struct Case {
        const char* name;
        int64_t otherPlayedMs, otherModified;
        SavedGames::ConflictResolution policy;
        const char* kept;
    };
    // Unix time in whole seconds: ticks since the epoch divided by the ticks in a second. The
    // modification times in the table are offsets from it.
    const int64_t now = (engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
    // This device's version has 60'000 ms played and is saved at about now. In the first case
    // 90'000 wins although it was saved 500 seconds earlier. The last two have the same figures,
    // 30'000 played and saved 500 seconds later, and differ in policy alone, which turns the
    // result round.
    const Case cases[] = {
        {"played-longer-elsewhere", 90'000, now - 500, SavedGames::ConflictResolution::LongestPlaytime, "tablet's bytes"},
        {"played-longer-here", 30'000, now + 500, SavedGames::ConflictResolution::LongestPlaytime, "this device's"},
        {"saved-later-elsewhere", 30'000, now + 500, SavedGames::ConflictResolution::MostRecentlySaved, "tablet's bytes"},
    };
    auto saves = LocalSavedGames(dataDir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saves->Write({c.name, "", 60'000}, "this device's", nullptr);
        Settle();
        otherDevice(c.name, c.otherPlayedMs, c.otherModified);
        std::optional<SavedGames::SavedGame> opened;
        saves->Open(c.name, c.policy, [&](auto game) { opened = game; });
        std::optional<std::string> bytes;
        Settle();
        ASSERT_TRUE(opened);
        saves->Read(*opened, [&](std::optional<std::string> b) { bytes = std::move(b); });
        Settle();
        EXPECT_EQ(bytes, c.kept);
        // Opening settles the conflict on disk whichever version wins, so the other device's
        // details are gone in all three cases and the next open has nothing to choose between.
        EXPECT_FALSE(std::filesystem::exists(dataDir + "/saved-games/" + c.name + "/tablet.json")) << "settled";
    }
}

TEST_F(LocalServicesTest, TheSavedGamesPickerShowsTheNewestAndAnswersTheChoice) {
    auto saves = LocalSavedGames(dataDir);
    for (int i = 1; i <= 6; ++i) {
        saves->Write({"game-" + std::to_string(i), "Game " + std::to_string(i), i * 1000}, "bytes", nullptr);
        Frames(1, 2.0);  // each written later than the one before
    }
    Settle();
    struct Case {
        const char* press;
        SavedGames::SelectStatus status;
        const char* chosen;
    };
    for (const Case& c : {Case{"SavedGame game-6", SavedGames::SelectStatus::Selected, "game-6"},
                          Case{"Close", SavedGames::SelectStatus::Cancelled, ""}}) {
        SCOPED_TRACE(c.press);
        std::optional<SavedGames::SelectStatus> status;
        // Starts as "none" because a cancelled choice answers with a game whose name is empty. An
        // empty start would look the same as that answer.
        std::string chosen = "none";
        // Six games exist and five are allowed, so the list runs from game-6 down to game-2. With
        // the two flags as given, the picker has no button for a new game but does offer deletion,
        // which the last part of the test uses.
        saves->ShowSelectUI("Save game progress", 5, false, true, [&](SavedGames::SelectStatus s, const auto& game) {
            status = s;
            chosen = game.name;
        });
        Frames(1);
        EXPECT_NE(engine::GameObject::Find("SavedGame game-2"), nullptr);
        EXPECT_EQ(engine::GameObject::Find("SavedGame game-1"), nullptr) << "five at most, the newest";
        EXPECT_EQ(engine::GameObject::Find("New saved game"), nullptr);
        Press(c.press);
        Settle();
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, c.status);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(engine::GameObject::Find("SavedGamesPicker"), nullptr);
    }
    // Deleting from the picker removes the saved game and lists the rest again.
    saves->ShowSelectUI("Save game progress", 5, false, true, nullptr);
    Frames(1);
    Press("Delete game-6");
    Frames(1);
    EXPECT_EQ(saves->List().size(), 5u);
    // With game-6 deleted, five games are left and all fit, so game-1, cut off before, now has a
    // place. This shows the list was built again and not just shortened.
    EXPECT_NE(engine::GameObject::Find("SavedGame game-1"), nullptr);
}

TEST_F(LocalServicesTest, TheSandboxStoreGrantsKnownProductsAndKeepsThemUntilConfirmed) {
    auto store = SandboxPurchasing(dataDir);
    Purchasing::PurchaseResult early;
    // Asked before Initialize on purpose. The result is checked after Settle, by which time the
    // store has started, so a purchase held back until then and granted would show up here.
    store->Purchase("runic_small", [&](const Purchasing::PurchaseResult& r) { early = r; });
    store->Initialize({{"runic_small", Purchasing::ProductKind::Consumable, 299},
                       {"runic_subscription", Purchasing::ProductKind::Subscription, 999}},
                      nullptr);
    Settle();
    EXPECT_FALSE(early.success) << "before the store has started";
    ASSERT_TRUE(store->GetProduct("runic_small"));
    // Prices are given in hundredths: 299 becomes "$2.99" and 999 becomes 9.99.
    EXPECT_EQ(store->GetProduct("runic_small")->localizedPriceString, "$2.99");
    EXPECT_EQ(store->GetProduct("runic_subscription")->localizedPrice, 9.99);

    std::vector<Purchasing::PurchaseResult> results;
    for (const char* id : {"runic_small", "no_such_product"})
        store->Purchase(id, [&](const Purchasing::PurchaseResult& r) { results.push_back(r); });
    Settle();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].success);
    EXPECT_FALSE(results[1].success);
    // The unknown product was answered with a failure and left nothing pending, so the granted one
    // is alone in the list.
    EXPECT_EQ(store->PendingPurchases().size(), 1u);

    // Not confirmed before the end of the run: offered again at the next start.
    auto nextRun = SandboxPurchasing(dataDir);
    ASSERT_EQ(nextRun->PendingPurchases().size(), 1u);
    EXPECT_EQ(nextRun->PendingPurchases()[0].transactionId, results[0].transactionId);
    // Confirmed through the second instance and checked through a third, so the confirmation must
    // have reached the data folder and not just that instance's memory.
    nextRun->ConfirmPendingPurchase(results[0].transactionId);
    EXPECT_TRUE(SandboxPurchasing(dataDir)->PendingPurchases().empty());
}

TEST_F(LocalServicesTest, ThePlaceholderVideoPaysClosesOrFails) {
    auto ads = PlaceholderAds();
    struct Case {
        const char* button;
        std::string expected;
    };
    // The expected text is the callbacks in the order they come. Watching to the end pays before
    // it closes, closing early pays nothing, and a failure comes after the opening without a
    // close.
    for (const Case& c : {Case{"Watch to the end", "opened rewarded closed"}, Case{"Close", "opened closed"},
                          Case{"Fail", "opened failed"}}) {
        SCOPED_TRACE(c.button);
        std::string heard;
        ASSERT_TRUE(ads->IsVideoAvailable("PPSBoost"));
        ads->ShowRewardedVideo("PPSBoost", {[&] { heard += "opened "; }, [&] { heard += "rewarded "; },
                                            [&] { heard += "closed"; }, [&](int32_t, const std::string&) { heard += "failed"; }});
        Frames(1);
        EXPECT_FALSE(ads->IsVideoAvailable("PPSBoost"));
        std::string second;
        // Asked while the first video is still up. The refusal is checked with no frame between,
        // so it must come during the call itself, and the first video must go on undisturbed to
        // its own ending.
        ads->ShowRewardedVideo("Other", {nullptr, nullptr, nullptr, [&](int32_t, const std::string&) { second = "failed"; }});
        EXPECT_EQ(second, "failed") << "one video at a time";
        engine::GameObject* button = engine::GameObject::Find(c.button);
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->Press();
        Frames(1);
        EXPECT_EQ(heard, c.expected);
        EXPECT_EQ(engine::GameObject::Find("PlaceholderAd"), nullptr);
    }
}

// The placeholder offerwall keeps the player's running total in the data folder: a close reports
// what is new with the total, the next credit check the same total once more, and a restart goes
// on from the total it had.
TEST_F(LocalServicesTest, ThePlaceholderOfferwallReportsItsRunningTotal) {
    std::vector<std::string> heard;
    // Writes each callback into one list, so the tests can check order as well as content. A
    // credit is noted as new credits, a slash and the running total; a report lacking either key
    // throws.
    const auto listen = [&heard](RewardedAds& ads) {
        ads.SetOfferwallListener({.onAvailabilityChanged = [&](bool a) { heard.push_back(a ? "available" : "unavailable"); },
                                  .onOpened = [&] { heard.push_back("opened"); },
                                  .onShowFailed = [&](const std::string&) { heard.push_back("failed"); },
                                  .onCredited = [&](const RewardedAds::CreditInfo& c) {
                                      heard.push_back(c.at("credits") + "/" + c.at("totalCredits"));
                                  },
                                  .onCreditsCheckFailed = nullptr,
                                  .onClosed = [&] { heard.push_back("closed"); }});
    };
    const auto press = [this](const std::string& name) {
        engine::GameObject* b = engine::GameObject::Find("PlaceholderAd/" + name);
        ASSERT_NE(b, nullptr) << name;
        b->GetComponent<engine::Button>()->Press();
        Frames(1);
    };
    auto ads = PlaceholderAds(dataDir);
    listen(*ads);
    ads->ShowOfferwall();
    EXPECT_EQ(heard, std::vector<std::string>{"failed"}) << "not before the network has started";
    heard.clear();
    ads->Init("key", "user", {"offerwall"});
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"available"});
    heard.clear();
    ads->ShowOfferwall();
    Frames(1);
    press("Task5");
    press("Task25");
    // The tasks are worth 5 and 25, but neither is reported yet. While the wall is open it also
    // counts as unavailable.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "unavailable"})) << "paid when it closes";
    press("Close");
    // 5 + 25 gives 30 new credits and a total of 30. The credit comes before the close, and the
    // wall is available again after it.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "unavailable", "30/30", "closed", "available"}));
    heard.clear();
    // The first check repeats the report made at the close and the second stays silent, so two
    // calls add a single entry. The total in the report lets a listener tell a repeat from new
    // credits.
    ads->GetOfferwallCredits();
    ads->GetOfferwallCredits();
    EXPECT_EQ(heard, std::vector<std::string>{"30/30"}) << "the close's report once more, then nothing new";

    heard.clear();
    auto nextRun = PlaceholderAds(dataDir);
    listen(*nextRun);
    nextRun->Init("key", "user", {"offerwall"});
    nextRun->ShowOfferwall();
    Frames(1);
    press("Task10");
    press("Close");
    // Counted from the end because opening events come first: the last three entries are the
    // credit, "closed" and "available". The total is the 30 from the earlier instance plus the 10
    // just earned.
    EXPECT_EQ(heard.at(heard.size() - 3), "10/40") << "the total goes on after a restart";

    // Readable JSON whose numbers cannot both hold, since more has been delivered (9) than was
    // ever earned (5). Such a file is treated as damaged too.
    std::ofstream(dataDir + "/offerwall.json") << R"({"total": 5, "delivered": 9})";
    heard.clear();
    auto damaged = PlaceholderAds(dataDir);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/offerwall.json.bad")) << "a damaged file is set aside";
}

TEST_F(LocalServicesTest, TheNetworkIsReachableUnlessTheSettingSaysOtherwise) {
    auto network = LocalReachability();
    EXPECT_TRUE(network->IsReachable());
    // Changed under the same object, which must not have kept its first answer.
    engine::PlayerPrefs::SetInt("NetworkReachable", 0);
    EXPECT_FALSE(network->IsReachable()) << "read at every question";
    engine::PlayerPrefs::SetInt("NetworkReachable", 1);
    EXPECT_TRUE(network->IsReachable());
    // The setting is 1 at this point, so Offline answers no regardless of it.
    EXPECT_FALSE(Reachability::Offline().IsReachable());
}

TEST_F(LocalServicesTest, TheWebApiSendsTheRequestAsGivenAndRefusesABadHost) {
    httplib::Server server;
    std::string seenQuery, seenTime;
    server.Get("/api/redemptions/", [&](const httplib::Request& req, httplib::Response& res) {
        seenQuery = req.get_param_value("code");
        seenTime = req.get_header_value("X-BRELVOX-TIME");
        res.set_header("X-BRELVOX-ERROR", "004");
        res.status = 400;
        res.set_content("{}", "application/json");
    });
    // Binding comes before the thread starts, so the port the system picked is known here and the
    // address below can be built from it.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    auto api = HttpMakerWebApi("http://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(api->BaseAddress(), "http://127.0.0.1:" + std::to_string(port));
    MakerWebApi::Response response;
    // Left as it is, the & would end the value at "AB" and begin another key, and the server would
    // see a different code.
    const std::string code = MakerWebApi::EncodeQueryValue("AB&C D");
    api->Get("/api/redemptions/?project=tunnelwight&code=" + code, {{"X-BRELVOX-TIME", "638000000000000000"}},
             [&](const MakerWebApi::Response& r) { response = r; });
    Settle();
    // The server is stopped first, since its thread stays in the listening call until then and the
    // join would not return. The join must come before the test ends, as destroying a running
    // thread ends the program, and it also makes the strings written by the handler ready to read.
    server.stop();
    serving.join();
    EXPECT_EQ(response.status, 400);
    // The server sent the name in capitals, so the lookup must ignore case, as HTTP header names
    // do.
    EXPECT_EQ(response.Header("x-brelvox-error"), "004");
    EXPECT_EQ(seenQuery, "AB&C D") << "an encoded value adds no key";
    EXPECT_EQ(seenTime, "638000000000000000");

    // In turn: a scheme other than http or https, a path after the host, a user part before it,
    // and no scheme at all.
    for (const char* host : {"ftp://host", "https://host/path", "https://user@host", "host"}) {
        SCOPED_TRACE(host);
        MakerWebApi::Response refused;
        // Starts at -1 so that the 0 expected below can come only from the callback. A refused
        // host is answered with status 0 and an error text.
        refused.status = -1;
        // The api is a temporary that is gone when this statement ends, so an answer that arrives
        // during Settle must not depend on it.
        HttpMakerWebApi(host)->Get("/api/version_check/", {}, [&](const MakerWebApi::Response& r) { refused = r; });
        Settle();
        EXPECT_EQ(refused.status, 0);
        EXPECT_FALSE(refused.error.empty());
    }
}

} // namespace
