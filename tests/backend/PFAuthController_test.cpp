// The backend session: which id a login uses, the gate every backend call passes, the errors that
// mean the session is gone, and what a login leaves behind.
#include <gtest/gtest.h>

#include <fstream>

#include "BackendTest.h"
#include "backend/PFAuthController.h"
#include "backend/PFCloudSave.h"
#include "backend/PFErrorHandler.h"
#include "backend/UIDeviceSyncImportant.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "platform/LocalServices.h"
#include "platform/Service.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SecurityController.h"
#include "state/GameDataAccounts.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

namespace {

class PFAuthControllerTest : public tw::test::BackendTest {};

TEST_F(PFAuthControllerTest, TheGateLogsInOnceAndRepeatsTheCallAsARetry) {
    struct Case {
        const char* name;
        bool session, retry, loginSucceeds;
        bool passes;
        size_t logins;
        int repeats;
    };
    for (const Case& c : {Case{"with a session", true, false, true, true, 0, 0},
                          Case{"first try, the login works", false, false, true, false, 1, 1},
                          Case{"first try, the login fails", false, false, false, false, 1, 0},
                          Case{"a retry without a session", false, true, true, false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        backend->logins.clear();
        backend->loggedIn = c.session;
        backend->loginSucceeds = c.loginSucceeds;
        int repeats = 0;
        EXPECT_EQ(PFAuthController::SessionGate(c.retry, [&repeats] { ++repeats; }), c.passes);
        EXPECT_EQ(backend->logins.size(), c.logins);
        EXPECT_EQ(repeats, c.repeats);
    }
}

TEST_F(PFAuthControllerTest, ALoginUsesTheCustomIdAloneOrMakesTheDevicesAccount) {
    const std::string device(32, 'a'), zeros(32, '0');
    struct Case {
        std::string customId, deviceId;
        bool sent;
    };
    for (const Case& c : {Case{"", device, true}, Case{"linked-id", device, true}, Case{"linked-id", zeros, true},
                          Case{"", zeros, false}, Case{"", "", false}}) {
        SCOPED_TRACE(c.customId + "/" + c.deviceId);
        backend->logins.clear();
        StandInCalls::Clear();
        UIDeviceSyncImportant::ResetForTests();
        GameData::lastSyncImportantPopupDay = 0;
        GameData::CustomID = c.customId;
        PlatformController::secureDeviceId = [id = c.deviceId] { return id; };
        PlatformController::networkAddressFile = dataDir + "/no-such-file";
        int failures = 0;
        PFAuthController::PlayFabAuth(false, nullptr, [&failures] { ++failures; });
        ASSERT_EQ(backend->logins.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(failures, 1) << "the fake refuses every login that is sent, and nothing is sent for no id";
        EXPECT_EQ(UIDeviceSyncImportant::hasShownThisSession, c.customId.empty() && !c.sent) << "the link screen is offered";
        if (!c.sent) continue;
        const auto& login = backend->logins.front();
        EXPECT_EQ(login.titleId, "TW1E");
        EXPECT_EQ(login.customId, c.customId);
        if (c.customId.empty()) {
            EXPECT_EQ(login.deviceId, c.deviceId);
            EXPECT_TRUE(login.createAccount) << "the first login makes the account";
            EXPECT_FALSE(login.operatingSystem.empty() || login.deviceModel.empty());
        } else {
            EXPECT_TRUE(login.deviceId.empty()) << "the device id is not sent with a custom id";
            EXPECT_FALSE(login.createAccount) << "an unknown custom id must fail";
        }
    }
}

TEST_F(PFAuthControllerTest, WithASessionOnlyAForcedLoginAsksAgain) {
    LogIn();
    int successes = 0;
    PFAuthController::PlayFabAuth(false, [&successes] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(backend->logins.empty());
    PFAuthController::PlayFabAuth(true, [&successes] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(backend->logins.size(), 1u);
}

TEST_F(PFAuthControllerTest, ALoginKeepsThePlayerForAnalyticsAndAsksForTheNews) {
    backend->loginSucceeds = true;
    PFAuthController::PlayFabAuth(false, nullptr, nullptr);
    EXPECT_EQ(GameData::playfabID, "fake-player");
    EXPECT_EQ(analytics->userId, "fake-player");
    EXPECT_EQ(backend->Requests("GetTitleNews"), 1);
}

TEST_F(PFAuthControllerTest, AFailedLoginIsReportedWithoutTheCustomId) {
    for (const std::string id : {"", "secret-linked-id"}) {
        SCOPED_TRACE(id.empty() ? "by device" : "by custom id");
        analytics->events.clear();
        GameData::CustomID = id;
        bool failed = false;
        PFAuthController::PlayFabAuth(true, nullptr, [&failed] { failed = true; });
        EXPECT_TRUE(failed);
        ASSERT_EQ(analytics->events.size(), 1u);
        const auto& p = analytics->events[0].parameters;
        EXPECT_EQ(std::get<std::string>(p.at("content")), "PlayFabError");
        EXPECT_EQ(std::get<std::string>(p.at("type")), id.empty() ? "Auth-DeviceID" : "Auth-CustomID");
        EXPECT_EQ(std::get<std::string>(p.at("error")), "AccountNotFound");
        EXPECT_TRUE(engine::Debug::Contains("Backend error AccountNotFound 1001")) << "and reaches the log";
        for (const auto& [key, value] : p) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                EXPECT_EQ(text->find("secret"), std::string::npos) << key;
            }
        }
    }
    EXPECT_FALSE(engine::Debug::Contains("secret-linked-id"));
}

TEST_F(PFAuthControllerTest, OnlyTheThreeSessionCodesAreWorthALoginAndOnlyOnce) {
    LogIn();
    for (int32_t code : {0, 1000, 1001, 1073, 1074, 1075, 1100, 1153, 1184, 1500, 1501}) {
        SCOPED_TRACE(code);
        const bool session = code == 1074 || code == 1100 || code == 1153;
        EXPECT_EQ(PFErrorHandler::IsKnownAuthError({code, ""}), session);
        for (bool isRetry : {false, true}) {
            backend->logins.clear();
            int retried = 0;
            PFErrorHandler::OnPlayFabError_withAuthRetry({code, ""}, [&retried] { ++retried; }, isRetry);
            EXPECT_EQ(retried, session && !isRetry ? 1 : 0);
            EXPECT_EQ(backend->logins.size(), session && !isRetry ? 1u : 0u);
        }
    }
}

TEST_F(PFAuthControllerTest, ServerFunctionValuesAreReadOnlyAsTexts) {
    struct Case {
        const char* key;
        const char* response;
        std::optional<std::string> value;
    };
    for (const Case& c : {Case{"custom_id", R"({"custom_id":"abc","x":"y"})", "abc"}, Case{"missing", R"({"a":"b"})", std::nullopt},
                          Case{"n", R"({"n":5})", std::nullopt}, Case{"a", "not json", std::nullopt},
                          Case{"a", R"(["a"])", std::nullopt}}) {
        SCOPED_TRACE(c.response);
        EXPECT_EQ(PFAuthController::ExtractCloudScriptValue(c.key, c.response), c.value);
    }
}

// The embedded backend's damaged store was made anew: the custom id this game holds names nobody
// there, so the account is made again from the device id, and the custom id linked to it finds
// it from then on. The player hears of it once, when the main scene is up.
TEST_F(PFAuthControllerTest, AnAccountLostWithADamagedStoreIsMadeAgainFromTheDevice) {
    std::ofstream(dataDir + "/backend.db", std::ios::binary) << "not a database";
    platform::InstallLocalServices(dataDir);
    ASSERT_FALSE(platform::Service<platform::Backend>::Get().StoreSetAside().empty());
    GameData::CustomID = "custom-of-the-old-store";
    int logins = 0;
    PFAuthController::PlayFabAuth(false, [&logins] { ++logins; }, nullptr);
    Settle();
    EXPECT_EQ(logins, 1);
    const std::string player = GameData::playfabID;
    EXPECT_FALSE(player.empty());
    EXPECT_TRUE(engine::Debug::Contains("made again from the device id"));
    // The next login is by the custom id, as every later start's is: it finds the new account.
    PFAuthController::PlayFabAuth(true, [&logins] { ++logins; }, nullptr);
    Settle();
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(GameData::playfabID, player);

    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    Frames(60);
    UISimplePopup* popup = UIScreenManager::Instance->GetActiveScreenComponent<UISimplePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Account file damaged");
    EXPECT_NE(popup->messageText->text.find("backend.db.bad"), std::string::npos) << popup->messageText->text;
}

// The session that starts on a store made anew (its file damaged, or gone) keeps the cloud copy
// from then on, as the popup says, not only from the next start: the account made again holds the
// game being played before this session ends, and a later save replaces it as in any session.
class StoreMadeAnewTest : public PFAuthControllerTest {
protected:
    void PlayASessionAndExpectTheCloudCopy() {
        platform::InstallLocalServices(dataDir);
        ASSERT_TRUE(platform::Service<platform::Backend>::Get().StoreMadeAnew());
        GameData::CustomID = "custom-of-the-old-store";
        RecordsController::SetRecord(Record::LifetimeBlocks, 1234.0);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        Play(10);
        EXPECT_EQ(StoredBlocks(), 1234.0);

        // A save asked for as the game asks for one (a currency spent) goes in once its window ends.
        RecordsController::SetRecord(Record::LifetimeBlocks, 2345.0);
        PFCloudSave::AttemptSave(false);
        Play(static_cast<int>(PFCloudSave::MAX_SAVE_INTERVAL_SEC) + 5);
        EXPECT_EQ(StoredBlocks(), 2345.0);
    }
    // The blocks collected of the session's cloud copy, if it has one.
    std::optional<double> StoredBlocks() {
        std::optional<double> blocks;
        platform::Service<platform::Backend>::Get().GetUserData(
            {PFCloudSave::SAVEKEY},
            [&blocks](const std::map<std::string, platform::Backend::DataValue>& data) {
                const auto it = data.find(PFCloudSave::SAVEKEY);
                if (it == data.end()) return;
                const auto text = SecurityController::Base64Decode(it->second.value);
                if (auto record = text ? PFCloudSave::ReadServerRecord(*text) : std::nullopt) blocks = record->totalBlocks;
            },
            nullptr);
        Settle();
        return blocks;
    }
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Frames(1, 1.0);
            engine::WorkerThreads::JoinAll();
        }
    }
};

TEST_F(StoreMadeAnewTest, ADamagedStoreHoldsTheCloudCopyWithinTheSameSession) {
    std::ofstream(dataDir + "/backend.db", std::ios::binary) << "not a database";
    PlayASessionAndExpectTheCloudCopy();
}

// The data folder deleted under a running game leaves a save with the custom id and no store.
TEST_F(StoreMadeAnewTest, AMissingStoreHoldsTheCloudCopyWithinTheSameSession) {
    PlayASessionAndExpectTheCloudCopy();
    EXPECT_EQ(platform::Service<platform::Backend>::Get().StoreSetAside(), "");
}

} // namespace
