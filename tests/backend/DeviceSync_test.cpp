// Account linking: the social login and the link, the linking answer and the copy the player
// chooses, the account's custom id, de-linking, and the nag screen for a device without an id.
#include <gtest/gtest.h>

#include "CloudSaveTest.h"
#include "backend/CloudRecovPopup.h"
#include "backend/DeviceSync.h"
#include "backend/DeviceSyncPopup.h"
#include "backend/PFCloudSave.h"
#include "backend/UIDeviceSyncImportant.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "mining/BootedGame.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPickaxes.h"
#include "support/FakeSocialNetwork.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

namespace {

// Game state lives in GameData's statics and in the fake backend, not in the fixture, so a test
// that walks through a table of cases has to put back by hand whatever the previous case changed.
class DeviceSyncTest : public tw::test::CloudSaveTest {
protected:
    // The order matters: the fake network is installed before the login, the player id is
    // overwritten after it so the tests know its value, and Forget comes last so the traffic of
    // login and boot is not counted.
    void SetUp() override {
        CloudSaveTest::SetUp();
        social = &tw::test::FakeSocialNetwork::Install();
        LogIn();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        Settle();
        GameData::playfabID = "device-player";
        Forget();
    }
    // Clears what the fake recorded so far.
    void Forget() {
        // Only the recordings go. Answers set for functions, planned failures and the links the
        // backend accepted stay, and a test that counts those clears them itself.
        backend->logins.clear();
        backend->calls.clear();
        backend->requests.clear();
        analytics->events.clear();
    }
    UISimplePopup* Popup() const { return UIScreenManager::Instance->GetScreenComponent<UISimplePopup>(); }
    // The title term of the popup in front, or "" when none is.
    std::string PopupTitle() const {
        UISimplePopup* p = Popup();
        return p && p->titleLoc ? p->titleLoc->Term() : std::string();
    }
    // The error code travels as the NUM parameter of the popup's message. The result is "" when
    // there is no popup, when its message has no parameters and when NUM is absent, so an empty
    // code alone does not prove that no popup is up.
    std::string PopupCode() const {
        UISimplePopup* p = Popup();
        if (!p || !p->messageLocParams) return "";
        const auto& params = p->messageLocParams->Parameters();
        const auto it = params.find("NUM");
        return it == params.end() ? "" : it->second;
    }
    // Popups can lie behind one another, so the front one is confirmed and given a frame to go
    // until none is found. The loop has no other way out: it relies on OK removing the popup.
    void ClosePopups() {
        while (UISimplePopup* p = Popup()) {
            p->OnOkayButton();
            Frames(1);
        }
    }
    // The save question is held by PopupViewController, while the simple popups are screens of
    // UIScreenManager, so ClosePopups does not remove it. Null means that nothing, or a view of
    // another type, is current.
    CloudRecovPopup* Question() const {
        PopupViewController* queue = PopupViewController::Find();
        return queue ? dynamic_cast<CloudRecovPopup*>(queue->currentView.get()) : nullptr;
    }
    // One linking run can call CheckAndSave twice: first for the link, with previousPlayFabId,
    // then for the ordinary save, with saveDataKey. FirstSent reads the former and LastSent the
    // latter. Without such a call the result is an empty Json, which the caller has to rule out.
    Json FirstSent(const std::string& function) const {
        for (const auto& call : backend->calls)
            if (call.name == function) return Json::parse(call.argumentsJson);
        return {};
    }
    Json LastSent(const std::string& function) const {
        for (auto it = backend->calls.rbegin(); it != backend->calls.rend(); ++it)
            if (it->name == function) return Json::parse(it->argumentsJson);
        return {};
    }
    // Nothing the flow logged or reported holds the custom id.
    void ExpectTheIdNowhere(const std::string& id) const {
        // Every text contains the empty string, so with an empty id the checks below would fail
        // without any leak.
        ASSERT_FALSE(id.empty());
        EXPECT_FALSE(engine::Debug::Contains(id)) << "the log";
        // Only text parameters can carry the id, so numbers are passed over. The search is for a
        // part of the text, so an id inside a longer message counts as well.
        for (const auto& e : analytics->events)
            for (const auto& [key, value] : e.parameters)
                if (const auto* text = std::get_if<std::string>(&value)) {
                    EXPECT_EQ(text->find(id), std::string::npos) << e.name;
                }
    }

    // A tap at the middle of a rectangle of the legacy layer (top-left origin).
    void TapGui(engine::Rect r) {
        // Tap counts y from the bottom of the screen, the rectangle from the top. On a screen 1000
        // high, a rectangle with y 100 and height 50 has its middle at 125, so the tap goes to
        // 875.
        Tap(r.x + r.width / 2, static_cast<float>(engine::Screen::height) - (r.y + r.height / 2));
        engine::Input::BeginFrame();
    }

    // Not owned: SetUp points it at the installed fake.
    tw::test::FakeSocialNetwork* social = nullptr;
};

// ---- linking ----

TEST_F(DeviceSyncTest, TheSocialLoginLinksOrAsksTheAccountItBelongsToForItsCopy) {
    // The backend's answer to the social login picks the path. Success moves this game to the
    // account found, through CheckAndSave; 1001 links the login to the current account, through
    // LinkSocial; any other error ends with code "003".
    struct Case {
        const char* name;
        int32_t socialLoginError;  // 0: the backend knows the social login
        int32_t linkError;
        bool checkAndSaveWorks;
        const char* code;   // the sync error's code, "" for none
        const char* origin; // where the failure is reported
        // True only where LinkSocial succeeded. A known social login can end synced too, but
        // without a new link, so that case has false here.
        bool linked;
    };
    const Case cases[] = {
        {"a known social login: this game goes to its account", 0, 0, true, "", "", false},
        {"the linking save fails", 0, 0, false, "001", "DeviceSync:CheckAndSave", false},
        {"an unknown social login: linked to this account", 1001, 0, true, "", "", true},
        {"the link is refused", 1001, 1011, true, "002", "DeviceSync:LinkFB", false},
        {"the backend's social login fails otherwise", 1500, 0, true, "003", "DeviceSync:PFFBLogin", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosePopups();
        Forget();
        GameData::accountSyncedFB = false;
        GameData::CustomID = "";
        GameData::playfabID = "device-player";
        social->loggedIn = false;
        // Forget keeps the accepted links, and the counts of 0 and 1 below are meant per case.
        backend->socialLinks.clear();
        if (c.socialLoginError) backend->Fail("LoginWithSocial", c.socialLoginError);
        if (c.linkError) backend->Fail("LinkSocial", c.linkError);
        // Drops the answer given for the previous case, so that CheckAndSave has none when
        // checkAndSaveWorks is false. That is how the failing save with code "001" is brought
        // about.
        backend->functions.clear();
        if (c.checkAndSaveWorks) Answer("CheckAndSave", Json{{"resultMessage", "saved"}, {"custom_id", "acct"}});

        DeviceSync::FBLoginForSync();
        Settle();
        ASSERT_FALSE(backend->logins.empty());
        // The first login is the one under test; a login with the account's custom id may follow
        // it.
        EXPECT_EQ(backend->logins[0].socialAccessToken, "fake-token") << "the backend's login by the social token";
        // No account may be created here: an unknown token has to come back as an error, since
        // that error is what leads to linking it to the current account.
        EXPECT_FALSE(backend->logins[0].createAccount);
        // In the first case linked is false, yet login error 0 and a working save make the
        // expectation true. In the second the save fails, so both halves are false.
        EXPECT_EQ(GameData::accountSyncedFB, c.linked || (c.socialLoginError == 0 && c.checkAndSaveWorks));
        EXPECT_EQ(PopupCode(), c.code);
        if (*c.origin) {
            EXPECT_EQ(LastErrorType("PlayFabError"), c.origin);
        }
        if (c.socialLoginError == 0) {
            const Json sent = FirstSent("CheckAndSave");
            ASSERT_TRUE(sent.is_object());
            // The account being joined learns which player this game belonged to: the id that was
            // current before the social login.
            EXPECT_EQ(sent["previousPlayFabId"], "device-player");
            EXPECT_EQ(sent["custom_id"], "");
            // The save is sent as text inside the arguments, so it is parsed back to prove that it
            // is a complete record and not merely present.
            EXPECT_TRUE(EncryptPrefs::CreateFromJson(sent["saveData"].get<std::string>()).has_value());
            EXPECT_EQ(backend->socialLinks.size(), 0u);
        } else if (c.socialLoginError == 1001) {
            // A refused link must leave nothing behind: 0 links after error 1011, 1 otherwise.
            ASSERT_EQ(backend->socialLinks.size(), c.linkError ? 0u : 1u);
            if (c.linked) {
                EXPECT_EQ(backend->socialLinks[0].id, "fake-token");
                // Without force, a social login that already belongs to another account is not
                // pulled away from it.
                EXPECT_FALSE(backend->socialLinks[0].force);
                EXPECT_EQ(PopupTitle(), "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE");
                EXPECT_EQ(LastSent("CheckAndSave").count("saveDataKey"), 1u) << "then the game's own cloud save";
            }
        }
    }

    // The social network refuses the login: the player is told and nothing reaches the backend.
    ClosePopups();
    // The loop's last case recorded a login, which would spoil the check that none is made here.
    Forget();
    social->loggedIn = false;
    social->loginSucceeds = false;
    DeviceSync::FBLoginForSync();
    Settle();
    EXPECT_TRUE(backend->logins.empty());
    EXPECT_EQ(PopupTitle(), "UI_POPUP/FACEBOOK_ERROR_TITLE");
}

// FBLink is given a token, so the social network's own login is left out and the outcome depends
// on the CheckAndSave answer alone.
TEST_F(DeviceSyncTest, TheLinkingAnswerIsFollowed) {
    const std::string behind = CopyFurtherOn(-1, 0);  // Wood a level lower than this game's
    struct Case {
        const char* name;
        Json answer;
        bool linked;
        const char* popup;  // the simple popup in front afterwards
        bool question;
        const char* customId;  // GameData::CustomID afterwards ("new": a GUID of its own)
        bool asksForTheAccount;
    };
    const Case cases[] = {
        {"saved", {{"resultMessage", "saved"}, {"custom_id", "acct"}}, true, "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE", false, "acct",
         false},
        {"outdated", {{"resultMessage", "outdated_save"}, {"custom_id", "acct"}}, false, "UI_POPUP/SYNC_CONFLICT_TITLE", false,
         "acct", false},
        // Linking always asks, even for a copy that is not further on.
        {"not saved, a copy", {{"resultMessage", "not_saved"}, {"conflictSave", behind}, {"custom_id", "acct"}}, false, "", true,
         "acct", false},
        {"not saved without a copy", {{"resultMessage", "not_saved"}, {"custom_id", "acct"}}, false, "UI_POPUP/SYNC_ERROR_TITLE",
         false, "acct", false},
        {"saved, the account has no custom id", {{"resultMessage", "saved"}}, true, "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE", false,
         "new", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosePopups();
        // A question left open by the previous case would still be found by Question(). Marking it
        // complete and running two frames lets the controller drop it.
        if (PopupViewController::Find()->currentView) PopupViewController::Find()->currentView->popUpComplete = true;
        Frames(2);
        Forget();
        GameData::accountSyncedFB = false;
        GameData::CustomID = "";
        Answer("CheckAndSave", c.answer);
        DeviceSync::FBLink("given-token");
        Settle();
        // The front login is the one by token. Where the answer names a custom id, the back one is
        // the login with that id, checked further down.
        EXPECT_EQ(backend->logins.front().socialAccessToken, "given-token");
        // One event is sent for a linking attempt, whichever answer it gets.
        EXPECT_EQ(analytics->Count("SyncEvent"), 1);
        EXPECT_EQ(GameData::accountSyncedFB, c.linked);
        EXPECT_EQ(PopupTitle(), c.popup);
        EXPECT_EQ(Question() != nullptr, c.question);
        // Only an answer without custom_id makes the game read the account, to see whether it has
        // an id before making one.
        EXPECT_EQ(backend->Requests("GetAccountInfo"), c.asksForTheAccount ? 1 : 0);
        if (std::string(c.customId) == "new") {
            // The new id differs from run to run, so only its length can be checked: 32 hex digits
            // and 4 hyphens make 36.
            EXPECT_EQ(GameData::CustomID.size(), 36u);
        } else {
            EXPECT_EQ(GameData::CustomID, c.customId);
            EXPECT_EQ(backend->logins.back().customId, c.customId) << "the game logs in with the account's id";
        }
    }
    EXPECT_EQ(PopupCode(), "") << "the last popup carries no code";

    // The out-of-date warning is given once a run.
    ClosePopups();
    // The same answer as the "outdated" case, which has already used up the warning in this test.
    // This step therefore depends on the loop above having run.
    Answer("CheckAndSave", Json{{"resultMessage", "outdated_save"}, {"custom_id", "acct"}});
    DeviceSync::FBLink("given-token");
    Settle();
    EXPECT_EQ(PopupTitle(), "");

    // A linking function that failed on the server linked nothing, and the player hears so.
    for (const Result& failed : {Result{std::string("boom"), std::nullopt, {}, "JavascriptException"},
                                 Result{std::nullopt, std::string("[1, 2]")}}) {
        // The first round is an error raised by the function. The second is a reply that parses
        // but is an array, so it has no resultMessage to follow. Both have to end unlinked, with
        // code "001".
        ClosePopups();
        GameData::accountSyncedFB = false;
        Answer("CheckAndSave", failed);
        DeviceSync::FBLink("given-token");
        Settle();
        EXPECT_FALSE(GameData::accountSyncedFB);
        EXPECT_EQ(PopupCode(), "001");
    }
}

TEST_F(DeviceSyncTest, TheChosenServerCopyLoadsAndKeepsTheLinkAndTheAccountsId) {
    // The account's copy was made before it was linked and before it had a custom id.
    const bool wasSynced = GameData::accountSyncedFB;
    // The copy is taken now, while the game is not linked, so loading it as it stands would reset
    // the link. Its first pickaxe is five levels further on, which makes the load visible.
    const std::string copy = CopyFurtherOn(5, 0);
    ASSERT_FALSE(wasSynced);
    const int32_t levels = GameData::pickaxeLevels[0];
    Answer("CheckAndSave", Json{{"resultMessage", "not_saved"}, {"conflictSave", copy}, {"custom_id", "acct-id"}});
    DeviceSync::FBLink("given-token");
    Settle();
    CloudRecovPopup* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title, "Save Conflict");
    EXPECT_TRUE(question->showConfimStep);
    // The linking itself called CheckAndSave once, so the recordings are cleared to let the counts
    // below start at 0.
    Forget();
    // Saving at this point would send the old game over the copy the player has just chosen, so
    // the save has to wait until the load is done.
    question->OnYes();
    EXPECT_EQ(backend->Calls("CheckAndSave"), 0) << "nothing is sent before the copy is the game";
    RunFor(2.0);
    Settle();
    EXPECT_EQ(GameData::pickaxeLevels[0], levels + 5) << "the progress came";
    EXPECT_TRUE(GameData::accountSyncedFB);
    EXPECT_EQ(GameData::CustomID, "acct-id") << "the copy did not take the account's id away";
    EXPECT_EQ(PopupTitle(), "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE");
    ASSERT_EQ(backend->Calls("CheckAndSave"), 1) << "then the game, now the copy, is saved";
    // The key tells the ordinary save from the linking call, which carries previousPlayFabId.
    EXPECT_EQ(LastSent("CheckAndSave")["saveDataKey"], "saveData");

    // A copy that fails its check cannot be chosen: the player hears "004" and nothing is loaded.
    ClosePopups();
    // Back to the level before the load, so that loading the tampered copy would show as a change.
    GameData::pickaxeLevels[0] = levels;
    Answer("CheckAndSave", Json{{"resultMessage", "not_saved"}, {"conflictSave", Tampered(copy)}, {"custom_id", "acct-id"}});
    DeviceSync::FBLink("given-token");
    Settle();
    // The question is put even for a tampered copy; the refusal comes only when Yes is pressed.
    ASSERT_NE(Question(), nullptr);
    Question()->OnYes();
    RunFor(2.0);
    EXPECT_EQ(PopupCode(), "004");
    EXPECT_EQ(GameData::pickaxeLevels[0], levels);

    // Refused twice over: linked, and this game replaces the account's copy.
    ClosePopups();
    // Gives the answered question time to leave the controller, so that the next Question() finds
    // the new one.
    Frames(2);
    GameData::accountSyncedFB = false;
    Answer("CheckAndSave", Json{{"resultMessage", "not_saved"}, {"conflictSave", copy}, {"custom_id", "acct-id"}});
    DeviceSync::FBLink("given-token");
    Settle();
    ASSERT_NE(Question(), nullptr);
    // The first No only leads to the "are you sure" step. There Yes confirms the refusal, so this
    // pair keeps the device's game.
    Question()->OnNo();
    Question()->OnYes();
    Settle();
    EXPECT_TRUE(GameData::accountSyncedFB);
    EXPECT_EQ(PopupTitle(), "UI_POPUP/DEVICE_SYNC_SUCCESS_TITLE");
    ASSERT_EQ(backend->userData.count("saveData"), 1u);
    // The backend stores the record in Base64, so it is decoded before it is read. The level below
    // is the device's own, not the copy's, which is five higher.
    const auto written = PFCloudSave::ReadServerRecord(*SecurityController::Base64Decode(backend->userData["saveData"]));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written->pickaxeLevels)[0], levels);
}

// ---- the custom id ----

TEST_F(DeviceSyncTest, AnAccountWithoutACustomIdGetsOneAndOneItHasIsAdopted) {
    struct Case {
        const char* name;
        std::string accountId;  // the account's custom id before
        int claims;             // 1184 answers before a link works
        bool infoFails;
        bool gotOne;
        // Requests made, not links gained: "claimed twice" counts 2 and still ends without an id.
        int links;
        const char* reported;
    };
    const Case cases[] = {
        {"the account has one: adopted", "a1b2", 0, false, true, 0, ""},
        {"none: a new one", "", 0, false, true, 1, ""},
        {"claimed once: tried again with another", "", 1, false, true, 2, ""},
        {"claimed twice: given up", "", 2, false, false, 2, "CustomIDLinking"},
        {"the account cannot be read", "", 0, true, false, 0, "GetAccountInfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        GameData::CustomID = "";
        backend->account.customId = c.accountId;
        backend->customIdLinks.clear();
        // A failure planned for one case and not used up would otherwise hit the next one.
        backend->failures.clear();
        // The last argument is how many requests fail. With 0 the first one succeeds; with 1 the
        // second does; with 2 both attempts are spent and the game gives up.
        backend->Fail("LinkCustomId", 1184, c.claims);
        if (c.infoFails) backend->Fail("GetAccountInfo", 1500);
        DeviceSync::CreateAndLinkCustomID();
        DeviceSync::CreateAndLinkCustomID();  // a second ask meanwhile adds nothing
        Settle();
        Settle();
        EXPECT_EQ(!GameData::CustomID.empty(), c.gotOne);
        EXPECT_EQ(backend->Requests("LinkCustomId"), c.links);
        if (!c.accountId.empty()) {
            EXPECT_EQ(GameData::CustomID, c.accountId);
            ASSERT_FALSE(backend->logins.empty());
            EXPECT_EQ(backend->logins.back().customId, c.accountId) << "and logs in with it";
        } else if (c.gotOne) {
            // The fake keeps only the links it accepted. After one claimed id there have been 2
            // requests but 1 link, and the game must hold the id of that one, not the refused one.
            ASSERT_EQ(backend->customIdLinks.size(), 1u);
            EXPECT_EQ(GameData::CustomID, backend->customIdLinks.back().id);
            EXPECT_EQ(GameData::CustomID.size(), 36u) << "a GUID in its 36-character form";
            // An id that another account holds must be refused rather than taken over; the refusal
            // is what makes the game try a different one.
            EXPECT_FALSE(backend->customIdLinks.back().force);
        }
        if (*c.reported) {
            EXPECT_EQ(LastErrorType("PlayFabError"), c.reported);
        }
        if (!GameData::CustomID.empty()) ExpectTheIdNowhere(GameData::CustomID);
    }
}

// ---- de-linking ----

TEST_F(DeviceSyncTest, DeLinkingCommitsTheNewIdOnlyOnceItsAccountExists) {
    struct Case {
        const char* name;
        bool linked;
        int32_t loginError;
        int notNew;  // logins that find an account already there
        bool relinkFails;
        bool moved;
        const char* popup;
        const char* reported;
    };
    const Case cases[] = {
        {"not linked: nothing to undo", false, 0, 0, false, false, "UI_POPUP/SYNC_ERROR_INACTIVE_TITLE", ""},
        {"the new login fails", true, 1500, 0, false, false, "UI_POPUP/DELINK_FAILURE_TITLE", "DeLinking-LoginWCustom"},
        {"the id is taken twice", true, 0, 2, false, false, "UI_POPUP/DELINK_FAILURE_TITLE", ""},
        {"the id is taken once, the next is new", true, 0, 1, false, true, "UI_POPUP/DELINK_SUCCESS_TITLE", ""},
        {"moved", true, 0, 0, false, true, "UI_POPUP/DELINK_SUCCESS_TITLE", ""},
        {"moved, the device stays behind", true, 0, 0, true, true, "UI_POPUP/DELINK_SUCCESS_TITLE", "DeLinking-RelinkDeviceID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosePopups();
        Forget();
        backend->deviceLinks.clear();
        backend->failures.clear();
        GameData::accountSyncedFB = c.linked;
        GameData::CustomID = "old-id";
        // Starts logged in, so that the logout, or its absence when there was no link, can be
        // seen.
        social->loggedIn = true;
        if (c.loginError) backend->Fail("LoginWithCustomId", c.loginError);
        if (c.relinkFails) backend->Fail("LinkDeviceId", 1011);
        // The new account knows its own id.
        backend->functions["CheckAndSave"] = [](const std::string&) {
            // The id is read when the function is called, not when the case is set up. The game
            // adopts the custom_id of this answer, so a fixed one would replace the id it has just
            // made.
            return Result{std::nullopt, Json{{"resultMessage", "saved"}, {"custom_id", GameData::CustomID}}.dump()};
        };
        int logins = 0;
        // Logins by a new id that find an account there already, then one that makes it.
        backend->newlyCreatedAnswers.assign(static_cast<size_t>(c.notNew), false);
        // Holds once the queued answers are used up. With notNew 1 the first login finds an
        // existing account and the second makes a new one; with 2 both tries find one and the move
        // is given up.
        backend->loginNewlyCreated = true;
        DeviceSync::DeLinkToNewCustomID(false);
        Settle();
        // Counts only logins that carry a custom id and may create an account, which are the tries
        // at a new id.
        for (const auto& l : backend->logins) logins += !l.customId.empty() && l.createAccount;
        EXPECT_EQ(PopupTitle(), c.popup);
        if (*c.reported) {
            EXPECT_EQ(LastErrorType("PlayFabError"), c.reported);
        }
        if (!c.linked) {
            EXPECT_TRUE(backend->logins.empty());
            EXPECT_TRUE(social->loggedIn) << "nothing changed";
            continue;
        }
        // Also true of the failed moves: the logout is not taken back when the new login fails.
        EXPECT_FALSE(social->loggedIn) << "logged out of the social network";
        if (!c.moved) {
            EXPECT_EQ(GameData::CustomID, "old-id") << "the old id still logs in";
            EXPECT_TRUE(GameData::accountSyncedFB);
            EXPECT_TRUE(backend->deviceLinks.empty());
            continue;
        }
        EXPECT_NE(GameData::CustomID, "old-id");
        EXPECT_EQ(GameData::CustomID.size(), 36u);
        EXPECT_FALSE(GameData::accountSyncedFB);
        // One try for each id already taken and one for the id that worked: 0 gives 1, 1 gives 2.
        EXPECT_EQ(logins, c.notNew + 1);
        EXPECT_EQ(backend->logins.back().customId, GameData::CustomID);
        // A failed relink of the device does not undo the move. The player still sees success, and
        // the failure is only reported.
        ASSERT_EQ(backend->deviceLinks.size(), c.relinkFails ? 0u : 1u);
        if (!c.relinkFails) {
            EXPECT_EQ(backend->deviceLinks[0].id, PlatformController::DeviceID());
            EXPECT_TRUE(backend->deviceLinks[0].force) << "the device leaves the linked account";
            EXPECT_EQ(backend->Calls("CheckAndSave"), 1) << "and the game is saved to its new account";
        }
        ExpectTheIdNowhere(GameData::CustomID);
    }
}

// ---- the nag screen ----

TEST_F(DeviceSyncTest, TheNagIsOfferedOnceARunAndNotWithinAWeekAcrossTheTurnOfTheYear) {
    struct Case {
        const char* name;
        engine::DateTime today;
        // The day of the year of the last offer, without the year; 0 stands for never.
        int lastDay;
        bool linked;
        bool offered;
    };
    // 10 March 2026 is day 31 + 28 + 10 = 69, so day 65 is 4 days back and day 62 is 7, the first
    // distance that allows a new offer. Across the new year the old year's length is added: 2 +
    // 365 - 360 = 7, but 2 + 365 - 363 = 4.
    const Case cases[] = {
        {"never offered", {2026, 3, 10}, 0, false, true},
        {"linked", {2026, 3, 10}, 0, true, false},
        {"offered four days ago", {2026, 3, 10}, 65, false, false},
        {"offered a week ago", {2026, 3, 10}, 62, false, true},
        {"day 2 after day 360: seven days", {2026, 1, 2}, 360, false, true},
        {"day 2 after day 363: four days", {2026, 1, 2}, 363, false, false},
        {"day 1 after day 366 of a leap year", {2025, 1, 1}, 366, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets that the screen was shown in this run; without this only the first offer of the
        // table could succeed.
        UIDeviceSyncImportant::ResetForTests();
        if (UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName))
            UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName)->RemoveSelf();
        Frames(1);
        engine::Clock::SetUtcNow(c.today + engine::TimeSpan::FromHours(15));
        GameData::lastSyncImportantPopupDay = c.lastDay;
        GameData::accountSyncedFB = c.linked;
        UIDeviceSyncImportant::AttemptToShow();
        Frames(1);
        EXPECT_EQ(UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName) != nullptr, c.offered);
        if (!c.linked) {
            // An offer stores today's day of the year, 69 for 10 March. When none is made the
            // saved day must stay, or the week would start again with each attempt.
            EXPECT_EQ(GameData::lastSyncImportantPopupDay, c.offered ? c.today.DayOfYear() : c.lastDay);
        }
        if (!c.offered) continue;
        // Not twice in a run, however long ago the saved day.
        UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName)->RemoveSelf();
        Frames(1);
        // With the saved day at 0 the week no longer stands in the way, so only the memory of this
        // run can hold the screen back.
        GameData::lastSyncImportantPopupDay = 0;
        UIDeviceSyncImportant::AttemptToShow();
        Frames(1);
        EXPECT_EQ(UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName), nullptr);
    }
}

TEST_F(DeviceSyncTest, TheNagsCancelWarnsOnceAndItsSocialButtonLinks) {
    GameData::accountSyncedFB = false;
    UIDeviceSyncImportant::AttemptToShow();
    Frames(1);
    auto* nag = UIScreenManager::Instance->GetScreenComponent<UIDeviceSyncImportant>();
    ASSERT_NE(nag, nullptr);
    // The first press does not close the screen: it swaps the message and disables the button for
    // about a second, so a double tap cannot skip the warning.
    nag->OnCancelButton();
    EXPECT_TRUE(nag->cancelClick);
    EXPECT_EQ(nag->messageLoc->Term(), "UI_POPUP/DEVICESYNC_IMPORTANT_INFO2");
    EXPECT_FALSE(nag->cancelbtnCG->interactable) << "the button rests";
    RunFor(1.1);
    EXPECT_TRUE(nag->cancelbtnCG->interactable);
    nag->OnCancelButton();
    Frames(2);
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName), nullptr) << "closed the second time";

    // Another run: the social button starts linking and closes the screen for good.
    UIDeviceSyncImportant::ResetForTests();
    // The first showing stored today's day, which would block this one even after the reset.
    GameData::lastSyncImportantPopupDay = 0;
    UIDeviceSyncImportant::AttemptToShow();
    Frames(1);
    // The earlier screen has been removed, so its pointer must not be used again.
    nag = UIScreenManager::Instance->GetScreenComponent<UIDeviceSyncImportant>();
    ASSERT_NE(nag, nullptr);
    social->loggedIn = false;
    nag->OnFBClick();
    Settle();
    EXPECT_TRUE(social->loggedIn) << "the social login was asked for";
    EXPECT_EQ(backend->logins.back().socialAccessToken, "fake-token");
    EXPECT_EQ(UIScreenManager::Instance->GetActiveScreen(UIDeviceSyncImportant::kScreenName), nullptr);
}

TEST_F(DeviceSyncTest, TheSyncPopupsButtonWaitsForItsEntryThenLinks) {
    PopupViewController* queue = PopupViewController::Find();
    ASSERT_NE(queue, nullptr);
    auto popup = std::make_shared<DeviceSyncPopup>();
    EXPECT_EQ(popup->title, engine::LocalizationManager::GetTranslation("UI_POPUP/DEVICESYNC_TITLE"));
    // The rows follow one another down the panel, the icon inside the button at its left.
    const engine::Rect bg = popup->backgroundRect->rect, button = popup->socialButtonRect->rect;
    // The width is relative to the screen, so the expectation is computed from it and not from a
    // fixed number of pixels.
    EXPECT_FLOAT_EQ(bg.width, engine::Screen::width * 0.8f);
    EXPECT_LT(popup->titleRect->rect.y, popup->subTitleRect->rect.y);
    EXPECT_FLOAT_EQ(popup->messageRect->rect.y, popup->subTitleRect->rect.y + popup->subTitleRect->rect.height);
    EXPECT_GT(button.y, popup->messageRect->rect.y + popup->messageRect->rect.height);
    EXPECT_TRUE(button.Contains(popup->socialIconRect->rect.center()));
    EXPECT_FLOAT_EQ(popup->socialLabelRect->rect.x + popup->socialLabelRect->rect.width, button.x + button.width);

    queue->ShowPopup(popup, false);
    Frames(1);
    // With the social login already there, the tap leads straight to the backend login, and an
    // empty login list means that the tap was ignored.
    social->loggedIn = true;
    TapGui(button);
    EXPECT_TRUE(backend->logins.empty()) << "still flying in";
    // Half a second is enough for the entry to end; the same tap at the same place then counts.
    RunFor(0.5);
    TapGui(button);
    Settle();
    EXPECT_TRUE(popup->popUpComplete);
    ASSERT_FALSE(backend->logins.empty());
    EXPECT_EQ(backend->logins.back().socialAccessToken, "fake-token");

    // A tap outside closes it without linking.
    Frames(2);
    Forget();
    auto second = std::make_shared<DeviceSyncPopup>();
    queue->ShowPopup(second, false);
    RunFor(0.5);
    // The middle of this rectangle is (4, 4), in the top left corner of the screen.
    TapGui({2, 2, 4, 4});
    Frames(2);
    EXPECT_TRUE(second->popUpComplete);
    EXPECT_TRUE(backend->logins.empty());
}

} // namespace
