// Account linking in the window: two devices (two data folders) reach one backend, as two phones
// reach one server. The first links its account to a social login from the settings screen's
// sync popup, typing its name into the local social network; the second logs in with the same
// name, chooses the account's copy and gets the progress, and its next start logs in to that
// account. The link errors and the nag screen of a device without an id show over the game, and
// a saved game of the platform's that is further on loads from the picker. Screenshots go to
// $TW_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WindowTest.h"
#include "backend/CloudRecovPopup.h"
#include "backend/DeviceSyncPopup.h"
#include "backend/UIDeviceSyncImportant.h"
#include "core/GameModule.h"
#include "core/PlatformController.h"
#include "debug/DebugCommands.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "mining/BootedGame.h"
#include "save/EncryptPrefs.h"
#include "mining/TapClickArea.h"
#include "platform/LocalServices.h"
#include "platform/SavedGames.h"
#include "platform/Service.h"
#include "platform/ServiceBackend.h"
#include "state/GameDataAccounts.h"
#include "support/FakeBackend.h"
#include "support/FakeSocialNetwork.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

namespace {

namespace fs = std::filesystem;

class AccountWindowTest : public tw::test::WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        std::error_code ec;
        for (const std::string& dir : {serverDir, secondDevice}) fs::remove_all(dir, ec);
    }
    // A start of the program on a data folder, against the one backend both devices share.
    void StartOn(const std::string& folder) {
        FreshGame();
        engine::Application::SetPersistentDataPath(folder);
        BiomeController::Init();
        engine::Graphics::SetRenderer(&window);
        platform::InstallLocalServices(folder);
        platform::Service<platform::Backend>::Install(
            platform::ServiceBackend::Embedded(serverDir, engine::Application::DataPath() + "/backend"));
        GameModules::RegisterDebugCommands();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Settle(n); }));
        Settle(30);
    }
    // Frames with the backend's workers joined, so its answers arrive.
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::WorkerThreads::JoinAll();
            Step(1);
        }
    }
    void ClickGui(engine::Rect r) { ClickAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2), 6); }
    void ClickOn(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        Click(engine::RectOf(go)->WorldRect().center());
    }
    void Type(const std::string& letters) {
        for (char c : letters) {
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event e{};
                e.type = type;
                e.key.keysym.sym = SDLK_a + (c - 'a');
                SDL_PushEvent(&e);
                Step(1);
            }
        }
    }
    void Mine(int count) {
        const engine::Vector2 block = TapClickArea::BlockRect().center();
        for (int hits = 0; hits < 2000 && RecordsController::GetDoubleRecord(Record::LifetimeBlocksBroken) < count; ++hits)
            ClickGui({block.x, block.y, 0, 0});
    }
    // The HUD's settings button, then the settings screen's sync button.
    void OpenSyncPopup(const std::string& shot = "") {
        ClickOn("SettingsButton");
        Settle(30);
        ASSERT_EQ(UIScreenManager::Instance->GetActiveScreenName(), "SocialScreen");
        if (!shot.empty()) Shot(shot);
        ClickOn("DeviceSyncButton");
        Settle(40);  // the entry
        EXPECT_NE(UIScreenManager::Instance->GetActiveScreenName(), "SocialScreen") << "back to the root";
    }
    // The sync popup's social button and the social network's login with the account's name.
    void LinkAs(const std::string& name, const std::string& shotPrefix) {
        OpenSyncPopup(shotPrefix.empty() ? "" : shotPrefix + "-settings.png");
        auto* popup = dynamic_cast<DeviceSyncPopup*>(PopupViewController::Find()->currentView.get());
        ASSERT_NE(popup, nullptr);
        if (!shotPrefix.empty()) Shot(shotPrefix + "-sync-popup.png");
        ClickGui(popup->socialButtonRect->rect);
        Settle(3);
        ASSERT_NE(engine::GameObject::Find("SocialLogin"), nullptr) << "the social network asks for the name";
        Type(name);
        if (!shotPrefix.empty()) Shot(shotPrefix + "-social-login.png");
        ClickOn("Log in");
        Settle(30);
    }
    UISimplePopup* Popup() const { return UIScreenManager::Instance->GetScreenComponent<UISimplePopup>(); }

    std::string serverDir = tw::test::MakeTempDir("tw-shared-backend");
    std::string secondDevice = tw::test::MakeTempDir("tw-second-device");
};

TEST_F(AccountWindowTest, ASecondDeviceThatLogsInWithTheLinkedAccountGetsTheProgress) {
    // The first device plays, then links.
    StartOn(dataDir);
    const std::string firstPlayer = GameData::playfabID;
    ASSERT_FALSE(firstPlayer.empty());
    Mine(3);
    const double collected = RecordsController::GetDoubleRecord(Record::LifetimeBlocks);
    LinkAs("ada", "first-device");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->titleLoc->Term(), "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE");
    EXPECT_TRUE(GameData::accountSyncedFB);
    Shot("first-device-linked.png");
    Settle(30);
    EXPECT_EQ(GameData::CustomID.size(), 36u) << "the account got a custom id of its own";
    engine::Application::NotifyPause(true);  // leaving
    Settle(5);

    // The second device starts on an account of its own, then links with the same name.
    StartOn(secondDevice);
    EXPECT_NE(GameData::playfabID, firstPlayer) << "a device of its own";
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), 0.0);
    LinkAs("ada", "second-device");
    auto* question = dynamic_cast<CloudRecovPopup*>(PopupViewController::Find()->currentView.get());
    ASSERT_NE(question, nullptr) << "the player chooses between the two games";
    Settle(30);
    Shot("second-device-choose-copy.png");
    ClickGui(question->yesButton->rect);
    Settle(90);  // the fade, the load, then the cloud save
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), collected) << "the progress came";
    EXPECT_TRUE(GameData::accountSyncedFB);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->titleLoc->Term(), "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE");
    Shot("second-device-progress-arrived.png");
    const std::string accountId = GameData::CustomID;
    EXPECT_EQ(accountId.size(), 36u);
    engine::Application::NotifyPause(true);
    Settle(5);

    // Its next start logs in to the linked account by its custom id.
    StartOn(secondDevice);
    EXPECT_EQ(GameData::CustomID, accountId);
    EXPECT_EQ(GameData::playfabID, firstPlayer) << "the first device's account";
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), collected);
}

TEST_F(AccountWindowTest, ASavedGameFurtherOnOpensFromThePickerWithItsLongestPlayedVersion) {
    // A phone plays a little; its game, and an earlier one played for less time, are versions of
    // one saved game on a tablet that starts new.
    StartOn(dataDir);
    const std::string earlier = EncryptPrefs::GetSaveFileInBytes().value_or("");
    Mine(3);
    const double collected = RecordsController::GetDoubleRecord(Record::LifetimeBlocks);
    ASSERT_GT(collected, 0.0);
    const std::string further = EncryptPrefs::GetSaveFileInBytes().value_or("");
    engine::Application::NotifyPause(true);
    Settle(5);

    StartOn(secondDevice);
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), 0.0);
    auto& games = platform::Service<platform::SavedGames>::Get();
    bool written = false;
    games.Write({"phone", "Phone game", 60'000}, earlier, [&](bool ok) { written = ok; });
    Settle(3);
    ASSERT_TRUE(written);
    const std::string folder = secondDevice + "/saved-games/phone";
    std::ofstream(folder + "/tablet.data", std::ios::binary) << further;
    std::ofstream(folder + "/tablet.json") << R"({"description": "Phone game", "playedTimeMs": 600000, "lastModified": 1})";

    ASSERT_FALSE(DebugCommands::Run("savedgames", {}));  // the redeem box's service code
    Settle(5);
    ASSERT_NE(engine::GameObject::Find("SavedGame phone"), nullptr) << "the picker offers it";
    Shot("saved-games-picker.png");
    ClickOn("SavedGame phone");
    Settle(90);  // the open, the read, the fade and the load
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), collected) << "the longest played version loaded";
    Shot("saved-games-loaded.png");
}

TEST_F(AccountWindowTest, LinkErrorsShowTheirCodeAndADeviceWithoutAnIdIsAskedToLink) {
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    backend.Fail("LoginWithSocial", 1500);
    auto& social = tw::test::FakeSocialNetwork::Install();
    social.loggedIn = true;
    // No usable device id: the login is skipped and the nag waits for the screens.
    PlatformController::secureDeviceId = [] { return std::string(); };
    PlatformController::networkAddressFile = dataDir + "/no-such-file";
    GameModules::RegisterDebugCommands();
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(40);
    auto* nag = UIScreenManager::Instance->GetScreenComponent<UIDeviceSyncImportant>();
    ASSERT_NE(nag, nullptr);
    Shot("link-nag.png");
    nag->OnCancelButton();
    Step(40);
    Shot("link-nag-second-warning.png");
    nag->OnCancelButton();
    Step(5);

    // The backend's social login fails: the sync error with its code.
    backend.loggedIn = true;
    ClickOn("SettingsButton");
    Step(30);
    ClickOn("DeviceSyncButton");
    Step(40);
    auto* popup = dynamic_cast<DeviceSyncPopup*>(PopupViewController::Find()->currentView.get());
    ASSERT_NE(popup, nullptr);
    ClickGui(popup->socialButtonRect->rect);
    Step(30);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->titleLoc->Term(), "UI_POPUP/SYNC_ERROR_TITLE");
    EXPECT_EQ(Popup()->messageLocParams->Parameters().at("NUM"), "003");
    Shot("link-error-003.png");
}

} // namespace
