// The cloud copy: the throttle, overlapping saves, the further-on rule and the conflict
// decision, the server's verdicts, and force save, force load and the reset.
#include <gtest/gtest.h>

#include "CloudSaveTest.h"
#include "backend/PFCloudSave.h"
#include "core/GameLogic.h"
#include "core/SceneController.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "platform/service/BackendProtocol.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataEvents.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataSession.h"
#include "support/LogCount.h"
#include "engine/Clock.h"
#include "mining/BootedGame.h"

namespace {

using Decision = PFCloudSave::Decision;

// Drives PFCloudSave against a fake backend. A test scripts the answer to "CheckAndSave", starts a
// save, lets Settle() deliver what is pending, and then reads the recorded calls, logins,
// analytics events and GameData. The state of PFCloudSave is static, so a test that runs several
// cases resets it between them.
class PFCloudSaveTest : public tw::test::CloudSaveTest {
protected:
    void SaidToCheckAndSave(const Json& verdict) { Answer("CheckAndSave", verdict); }
    // Counts calls when they are made, not when they are answered, so tests can read it before
    // Settle(). Clearing backend->calls starts the count again.
    int Saves() const { return backend->Calls("CheckAndSave"); }
    // What the last "CheckAndSave" sent.
    Json LastSent() const {
        // Walks from the newest call back, so other functions called after the save do not hide
        // it. With no save sent the result is a null Json, and a comparison on one of its keys
        // fails instead of reading an older save.
        for (auto it = backend->calls.rbegin(); it != backend->calls.rend(); ++it)
            if (it->name == "CheckAndSave") return Json::parse(it->argumentsJson);
        return {};
    }
};

TEST_F(PFCloudSaveTest, SavesInsideTheWindowAreGatheredIntoOneAtItsEnd) {
    LogIn();
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
    SaidToCheckAndSave({{"resultMessage", "saved"}, {"custom_id", "id"}});
    // The id must match the one in the answer. A different custom_id makes the game log in again
    // and repeat the save, which would spoil the counts below.
    GameData::CustomID = "id";

    // Goes out at once and opens the 180 s window that the later attempts fall into.
    PFCloudSave::AttemptSaveWithoutDelay(false);
    Settle();
    ASSERT_EQ(Saves(), 1);
    RunFor(10.0, 0.5);
    PFCloudSave::AttemptSave(false);  // 170 s left: one save at 172 s
    EXPECT_TRUE(PFCloudSave::state().scheduledSave);
    RunFor(10.0, 0.5);
    PFCloudSave::AttemptSave(false);  // already waiting: nothing more
    RunFor(160.0, 0.5);
    Settle();
    EXPECT_EQ(Saves(), 1) << "180 s after the first save, the gathered one still waits for its 2 s";
    // Now 182.5 s have passed. The save asked for at 10 s had 170 s of window left plus the 2 s,
    // so it was due at 182 s.
    RunFor(2.5, 0.5);
    Settle();
    EXPECT_EQ(Saves(), 2);
    EXPECT_FALSE(PFCloudSave::state().scheduledSave);
    // Long enough for two more windows. Had the attempt at 20 s scheduled a save of its own, it
    // would show up here as a third.
    RunFor(400.0, 1.0);
    EXPECT_EQ(Saves(), 2) << "exactly one";
    EXPECT_EQ(LastSent()["saveDataKey"], "saveData");
    // The copy travels as JSON text inside the arguments, and it has to be one that the game's own
    // loader accepts.
    EXPECT_TRUE(EncryptPrefs::CreateFromJson(LastSent()["saveData"].get<std::string>()).has_value());
}

TEST_F(PFCloudSaveTest, AtMostTwoSavesAreDroppedWhileOneIsInFlight) {
    LogIn();
    SaidToCheckAndSave({{"resultMessage", "saved"}, {"custom_id", "id"}});
    GameData::CustomID = "id";
    // There is no Settle() between the calls, so the first stays unanswered. Call 1 goes out,
    // calls 2 and 3 are dropped, and call 4 goes out in spite of the flight: two in all.
    for (int i = 0; i < 4; ++i) PFCloudSave::SaveToPlayFab(false, false);
    EXPECT_EQ(Saves(), 2) << "the first, two dropped, the third while in flight";
    EXPECT_TRUE(PFCloudSave::state().PFSaveInProgress);
    Settle();
    EXPECT_FALSE(PFCloudSave::state().PFSaveInProgress);
    PFCloudSave::SaveToPlayFab(false, false);
    EXPECT_EQ(Saves(), 3);

    // A failed call also ends the flight.
    Settle();
    // With no scripted function the call itself fails, which is a different path from an answer
    // with a bad verdict. The in-flight flag has to be cleared on this path too.
    backend->functions.clear();
    PFCloudSave::SaveToPlayFab(false, false);
    Settle();
    EXPECT_FALSE(PFCloudSave::state().PFSaveInProgress);
    EXPECT_EQ(LastErrorType("PlayFabError"), "PF-CheckSave:");
}

// The failure comes while the arguments are built, before a call exists whose answer could end the
// flight. If the flag stayed set, the next two saves would be dropped.
TEST_F(PFCloudSaveTest, ASnapshotThatCannotBeSentLeavesNothingInFlight) {
    LogIn();
    SaidToCheckAndSave({{"resultMessage", "saved"}});
    // Neither byte can occur in valid UTF-8, and the JSON library throws when it writes such a
    // string out.
    GameData::CustomID = "\xff\xfe";  // no JSON form
    PFCloudSave::SaveToPlayFab(false, false);
    Settle();
    EXPECT_EQ(Saves(), 0);
    EXPECT_FALSE(PFCloudSave::state().PFSaveInProgress);
    EXPECT_EQ(Errors("SaveToPlayFab"), 1);
    GameData::CustomID = "id";
    PFCloudSave::SaveToPlayFab(false, false);
    EXPECT_EQ(Saves(), 1) << "the next save is not dropped";
}

TEST_F(PFCloudSaveTest, WithoutASessionOnlyAFirstTryLogsIn) {
    SaidToCheckAndSave({{"resultMessage", "saved"}});
    backend->loginSucceeds = true;
    // A retry while the game runs on, then a first try while it closes. Either condition alone is
    // enough to keep the gate from logging in, although a login would succeed here.
    for (auto [retry, onClose] : {std::pair{true, false}, std::pair{false, true}}) {
        PFCloudSave::SaveToPlayFab(retry, onClose);
        EXPECT_TRUE(backend->logins.empty()) << "no login for a retry or while closing";
    }
    // The gate logs in by device, as no custom id is held yet, and repeats the save. The answer
    // names no custom_id, so one is linked and used for the second login. That login does not
    // repeat the save, hence a single one below.
    PFCloudSave::SaveToPlayFab(false, false);
    Settle();
    // The save's login; the custom id linked after it logs in once more, as that account now must.
    ASSERT_EQ(backend->logins.size(), 2u);
    EXPECT_TRUE(backend->logins[0].customId.empty());
    EXPECT_FALSE(backend->logins[1].customId.empty());
    EXPECT_EQ(Saves(), 1);
}

// The measures are compared in the order levels, missions, chests, blocks. The first unequal one
// settles the question and later ones are not looked at.
TEST_F(PFCloudSaveTest, TheFirstMeasureThatDiffersDecides) {
    GameData::pickaxeLevels.assign(GameData::pickaxeLevels.size(), 0);
    GameData::pickaxeLevels[0] = 3;
    // Missions are added up over the badges: 2 + 1 = 3 here equals the single badge with 3 in the
    // first case below.
    GameData::eventBadges = {{.missionsCompleted = 2}, {.missionsCompleted = 1}};
    RecordsController::SetRecord(Record::ChestsOpened, 10);
    RecordsController::SetRecord(Record::LifetimeBlocks, 500.0);
    struct Case {
        const char* name;
        int32_t levels, missions, chests;
        double blocks;
        bool further;
    };
    // The copy must be strictly ahead, so a tie on all four counts as not further. In the third
    // case 2 levels against 3 decide at once, and 99 chests and 9999 blocks change nothing.
    for (const Case& c : {Case{"equal on all four", 3, 3, 10, 500, false},
                          Case{"one more level, fewer chests", 4, 3, 2, 0, true},
                          Case{"one level less, more of the rest", 2, 9, 99, 9999, false},
                          Case{"more missions, fewer blocks", 3, 4, 10, 0, true},
                          Case{"fewer missions, more chests", 3, 2, 50, 500, false},
                          Case{"more chests", 3, 3, 11, 0, true},
                          Case{"only more blocks", 3, 3, 10, 500.5, true},
                          Case{"only fewer blocks", 3, 3, 10, 499, false}}) {
        SCOPED_TRACE(c.name);
        EncryptPrefs record;
        record.pickaxeLevels = std::vector<int32_t>{c.levels};
        record.eventBadges = std::vector<EventBadgeSaveData>{{.missionsCompleted = c.missions}};
        record.chestsOpened = c.chests;
        record.totalBlocks = c.blocks;
        EXPECT_EQ(PFCloudSave::IsSaveFurtherInProgression(record), c.further);
    }
    // A missing list and an empty one both count as no missions, so a copy without badges can
    // still be compared.
    EXPECT_EQ(PFCloudSave::CountMissionsCompleted(nullptr), 0);
    const std::vector<EventBadgeSaveData> none;
    EXPECT_EQ(PFCloudSave::CountMissionsCompleted(&none), 0);
}

TEST_F(PFCloudSaveTest, ACopyFurtherOnIsTakenSilentlyOnlyWithAllThePurchases) {
    // The local game holds 2 valid purchases. A copy with 1 would lose one of them, which is why
    // the last case asks the player instead of loading.
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 2);
    struct Case {
        const char* name;
        int32_t levels, purchases;
        Decision decision;
    };
    for (const Case& c : {Case{"not further on", 0, 5, Decision::KeepLocal},
                          Case{"further on, as many purchases", 1, 2, Decision::LoadSilently},
                          Case{"further on, more purchases", 1, 3, Decision::LoadSilently},
                          Case{"further on, one purchase fewer", 1, 1, Decision::AskPlayer}}) {
        SCOPED_TRACE(c.name);
        // The copy is read through the same check as one from the server, so the decision is made
        // on a record in the form that real loads use.
        const auto record = PFCloudSave::ReadServerRecord(CopyFurtherOn(c.levels, c.purchases));
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(PFCloudSave::Decide(&*record), c.decision);
    }
    // No usable copy means there is nothing to decide: the local game stays.
    EXPECT_EQ(PFCloudSave::Decide(nullptr), Decision::KeepLocal);
}

TEST_F(PFCloudSaveTest, ACopyFromTheServerPassesTheSavesCheckOrIsNotUsed) {
    const std::string good = CopyFurtherOn(1, 0);
    EXPECT_TRUE(PFCloudSave::ReadServerRecord(good).has_value());
    for (const std::string& bad : {Tampered(good), std::string("{\"SaveVersion\":\"9.9\"}"), std::string("not json")}) {
        SCOPED_TRACE(bad.substr(0, 40));
        EXPECT_FALSE(PFCloudSave::ReadServerRecord(bad).has_value());
    }
    Settle();
    // Three copies are refused but two events are expected, since text that is not JSON is turned
    // away without a "HashError".
    EXPECT_EQ(analytics->Count("HashError"), 2) << "the tampered copy and the unknown version";
}

TEST_F(PFCloudSaveTest, TheServersVerdictsAreFollowed) {
    LogIn();
    GameData::CustomID = "mine";
    // Made once, five levels ahead of the game as it stands now. The loop puts the level back
    // after a load so that this stays true for later rows.
    const std::string further = CopyFurtherOn(5, 0);
    struct Case {
        const char* name;
        Json answer;
        bool onClose;
        int loads;         // silent loads of the server's copy
        size_t relogins;   // logins asked for by the answer
        int newIds;        // custom ids the account was asked to get
        std::string customId;
    };
    // An answer without a custom_id makes the game ask the account about one, except while
    // closing. A custom_id other than "mine" is adopted through a new login. A copy is loaded when
    // it comes with "not_saved", passes the check and the game is not closing.
    const Case cases[] = {
        {"saved", {{"resultMessage", "saved"}, {"custom_id", "mine"}}, false, 0, 0, 0, "mine"},
        {"saved, the account has no custom id", {{"resultMessage", "saved"}}, false, 0, 0, 1, "mine"},
        {"not saved without a copy", {{"resultMessage", "not_saved"}}, false, 0, 0, 1, "mine"},
        {"not saved, a copy further on", {{"resultMessage", "not_saved"}, {"conflictSave", further}, {"custom_id", "mine"}},
         false, 1, 0, 0, "mine"},
        {"not saved while closing", {{"resultMessage", "not_saved"}, {"conflictSave", further}}, true, 0, 0, 0, "mine"},
        {"not saved, a damaged copy", {{"resultMessage", "not_saved"}, {"conflictSave", Tampered(further)},
                                       {"custom_id", "mine"}}, false, 0, 0, 0, "mine"},
        {"log in with the linked id", {{"resultMessage", "need_customID_reauth"}, {"linked_customID_reauth", "linked"},
                                       {"custom_id", "linked"}}, false, 0, 1, 0, "linked"},
        {"another custom id", {{"resultMessage", "saved"}, {"custom_id", "other"}}, false, 0, 1, 0, "other"},
        {"an unknown verdict", {{"resultMessage", "what"}, {"custom_id", "mine"}}, false, 0, 0, 0, "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An in-flight flag or a throttle window left by the row before would otherwise decide
        // what happens to this row's save.
        PFCloudSave::ResetForTests();
        StandInCalls::Clear();
        engine::Debug::ClearCaptured();
    engine::Debug::ClearCaptured();
        backend->logins.clear();
        backend->requests.clear();
        // Asked for a custom id, the account cannot take one here, so "mine" stays the game's.
        backend->failures["LinkCustomId"].assign(3, {1012, "the account has a custom id already"});
        GameData::CustomID = "mine";
        const int32_t levels = GameData::pickaxeLevels[0];
        // The answer after a login is plain, so one login shows as one.
        backend->functions["CheckAndSave"] = [&, first = std::make_shared<bool>(true)](const std::string&) {
            // The flag sits behind a shared pointer because the lambda's captures are const when
            // it is called, and because copies of the lambda must agree on whether the first
            // answer has been given.
            const bool answerFirst = *first;
            *first = false;
            // The later answers carry the custom id the row ends with, so they ask for neither a
            // login nor a new id and the chain stops.
            return Result{std::nullopt, (answerFirst ? c.answer : Json{{"resultMessage", "saved"}, {"custom_id", c.customId}}).dump()};
        };
        PFCloudSave::SaveToPlayFab(false, c.onClose);
        // One round can set off the next: the verdict starts a login, the login repeats the save,
        // and that save is answered in turn.
        for (int i = 0; i < 3; ++i) Settle();
        EXPECT_EQ(tw::test::LoggedCount(tw::test::kOutsideLoad), c.loads);
        EXPECT_EQ(GameData::pickaxeLevels[0] - levels, c.loads ? 5 : 0);
        EXPECT_EQ(backend->logins.size(), c.relogins);
        if (c.relogins) {
            EXPECT_EQ(backend->logins.back().customId, c.customId);
        }
        EXPECT_EQ(Saves(), 1 + static_cast<int>(c.relogins)) << "a login is followed by the save again";
        EXPECT_EQ(backend->Requests("GetAccountInfo"), c.newIds) << "the account was asked about its custom id";
        EXPECT_EQ(GameData::CustomID, c.customId);
        // Undoes the silent load, so that `further` is again five levels ahead for the next row.
        GameData::pickaxeLevels[0] = levels;
        backend->calls.clear();
    }
}

// The same answer comes each time, so the chain runs save, login, save, login, save. The third
// request for a login is ignored, which leaves 2 logins and 3 saves and keeps the game from
// looping with the server.
TEST_F(PFCloudSaveTest, AServerThatKeepsAskingForLoginsIsHeardTwice) {
    LogIn();
    SaidToCheckAndSave({{"resultMessage", "need_customID_reauth"}, {"linked_customID_reauth", "linked"}, {"custom_id", "linked"}});
    PFCloudSave::SaveToPlayFab(false, false);
    for (int i = 0; i < 6; ++i) Settle();
    EXPECT_EQ(backend->logins.size(), 2u);
    EXPECT_EQ(Saves(), 3);
}

TEST_F(PFCloudSaveTest, AnOutOfDateSaveIsToldOncePerRun) {
    LogIn();
    SaidToCheckAndSave({{"resultMessage", "outdated_save"}, {"custom_id", "id"}});
    GameData::CustomID = "id";
    PFCloudSave::SaveToPlayFab(false, false);
    Settle();
    EXPECT_TRUE(PFCloudSave::state().shownDeviceSyncConflict);
}

TEST_F(PFCloudSaveTest, ForceSaveWritesTheGameAndForceLoadTakesItBack) {
    backend->loginSucceeds = true;
    // The fake would accept a login here, so the empty user data shows that a retry does not try
    // one.
    PFCloudSave::ForceSave(true);  // a retry without a session does nothing
    Settle();
    EXPECT_TRUE(backend->userData.empty());
    GameData::pickaxeLevels[0] = 7;
    PFCloudSave::ForceSave(false);
    Settle();
    ASSERT_EQ(backend->userData.count("saveData"), 1u);
    // A forced save moves the throttle on as well, so ordinary saves asked for right after it wait
    // for the new window.
    EXPECT_GT(PFCloudSave::state().saveThreshold, engine::Clock::UtcNow()) << "a new window";
    const auto text = SecurityController::Base64Decode(backend->userData["saveData"]);
    ASSERT_TRUE(text);
    ASSERT_TRUE(PFCloudSave::ReadServerRecord(*text).has_value());

    GameData::pickaxeLevels[0] = 1;
    StandInCalls::Clear();
    engine::Debug::ClearCaptured();
    PFCloudSave::ForceLoad(false);
    Settle();
    EXPECT_EQ(tw::test::LoggedCount(tw::test::kRecoveredLoad), 1);
    EXPECT_EQ(GameData::pickaxeLevels[0], 7);

    // Encoded again after the change, so the Base64 is sound and the copy gets as far as the
    // save's own check.
    backend->userData["saveData"] = Base64(Tampered(*text));
    GameData::pickaxeLevels[0] = 1;
    PFCloudSave::ForceLoad(false);
    Settle();
    EXPECT_EQ(GameData::pickaxeLevels[0], 1) << "a damaged copy is not loaded";
    // This test does not boot the main scene, so the popup cannot be shown yet and is hooked to
    // the scene's start instead.
    EXPECT_TRUE(SceneController::OnMainSceneStart.Contains(engine::Action(&GameData::SendHashErrorPopup)))
        << "and the player is told when the game starts";

    backend->userData["saveData"] = "not base64!";
    PFCloudSave::ForceLoad(false);
    Settle();
    EXPECT_EQ(LastErrorType("PFCloudSave"), "Exception");
    backend->userData.clear();
    StandInCalls::Clear();
    engine::Debug::ClearCaptured();
    PFCloudSave::ForceLoad(false);
    Settle();
    EXPECT_EQ(tw::test::LoggedCount(tw::test::kRecoveredLoad), 0) << "no copy: nothing happens";
    // Here the read itself fails, unlike the empty store above, and this is reported as a backend
    // error.
    backend->userDataFails = true;
    PFCloudSave::ForceLoad(false);
    Settle();
    EXPECT_EQ(LastErrorType("PlayFabError"), "PFForceLoad");
}

// The steps hang on each other: the backup is written, then "saveData" is removed, then the game
// is reset. A failure at the first step has to stop the rest, or the player's progress would be
// lost without a copy.
TEST_F(PFCloudSaveTest, TheResetBacksTheCopyUpBeforeWipingIt) {
    PFCloudSave::ResetPFCloudSave(false);  // no session: the backup fails, nothing else happens
    Settle();
    EXPECT_EQ(LastErrorType("PlayFabError"), "ResetPFSave-backup");
    EXPECT_EQ(analytics->Count("ResetGame"), 0);

    LogIn();
    backend->userData["saveData"] = "old";
    PFCloudSave::ResetPFCloudSave(false);
    Settle();
    EXPECT_EQ(backend->userData.count("saveData"), 0u);
    ASSERT_EQ(backend->userData.count("saveData_backup"), 1u);
    EXPECT_TRUE(SecurityController::Base64Decode(backend->userData["saveData_backup"]).has_value());
    EXPECT_EQ(analytics->Count("ResetGame"), 1) << "then the game is reset";
}

TEST_F(PFCloudSaveTest, ACopyTheServerRefusesForItsSizeIsLoggedWithItsCodeAndTheGameKeepsItsOwn) {
    LogIn();
    SaidToCheckAndSave({{"resultMessage", "saved"}, {"custom_id", "id"}});
    GameData::CustomID = "id";
    const int32_t levels = GameData::pickaxeLevels[0];
    // One refusal is put in front of the scripted "saved" answer, so the second save below gets
    // through.
    backend->Fail("CheckAndSave", platform::service::BackendError::DataQuotaExceeded.code);
    PFCloudSave::SaveToPlayFab(false, false);
    Settle();
    EXPECT_EQ(tw::test::LoggedCount("DataQuotaExceeded 1201"), 1);
    EXPECT_EQ(LastErrorType("PlayFabError"), "PF-CheckSave:");
    EXPECT_FALSE(PFCloudSave::state().PFSaveInProgress);
    EXPECT_EQ(GameData::pickaxeLevels[0], levels);
    EXPECT_EQ(tw::test::LoggedCount(tw::test::kOutsideLoad), 0) << "nothing is taken in for the refused copy";
    PFCloudSave::SaveToPlayFab(false, false);
    Settle();
    // The refused call counts too: one refused and one new. A flag left set by the refusal would
    // have dropped the second.
    EXPECT_EQ(Saves(), 2) << "the next copy goes out as usual";
}

} // namespace
