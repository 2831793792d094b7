// The start-up check: the answer's keys in their order, the re-login a linked account asks for
// (and its bound), the server's copy of the save, the update notice, and every way the check ends
// in the main scene.
#include <gtest/gtest.h>

#include "bosses/BossControllerNew.h"
#include "state/GameBalance.h"
#include "CloudSaveTest.h"
#include "backend/PFCloudSave.h"
#include "backend/PFServerTime.h"
#include "backend/PFVersionCheck.h"
#include "backend/VersionPopup.h"
#include "core/SceneController.h"
#include "events/EventController.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataEvents.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataStore.h"
#include "store/IronSourceObjectScript.h"
#include "ui/PopupViewController.h"

namespace {

// Every test here starts logged in, on the backend and analytics fakes that CloudSaveTest
// provides. Expectations read the game's global state after a check has settled, so a test that
// runs several answers must put that state back itself between them.
class PFVersionCheckTest : public tw::test::CloudSaveTest {
protected:
    void SetUp() override {
        CloudSaveTest::SetUp();
        LogIn();
    }
    // The answer is put in place before the check runs, because the check asks the backend for it.
    // Settle then lets the call finish, so callers can test results straight after this returns.
    void Check(const Json& answer) {
        Answer("VersionCheck", answer);
        PFVersionCheck::ExecuteCheck(false);
        Settle();
    }
    // Reads the arguments of the newest backend call. At least one call must have been recorded,
    // and the check must be the last one, so use it right after Check.
    Json Sent() const { return Json::parse(backend->calls.back().argumentsJson); }
};

TEST_F(PFVersionCheckTest, TheAnswersKeysReachTheirOwners) {
    // A winter run around the server's time of the answer.
    const std::string kSchedule =
        R"({"eventPayloadList":[{"eventName":"winter","eventMonthYear":1,"eventStart":1699990000,"eventEnd":1700990000}]})";
    // These three start at the opposite of what the answer should leave, so an untouched value
    // fails the test instead of passing by chance.
    GameData::specialEventPayload = "old";
    GameData::updateRequired = true;
    IronSourceObjectScript::isOfferwallEligible = false;
    // The time given lies 10000 seconds after the winter start and 990000 before its end, so the
    // season counts as running.
    Check({{"rateDisabled", true},
           {"unixtime", 1700000000},
           {"EventPayload", kSchedule},
           {"BossData", {{"season", 3}}},
           {"PickaxeData", {{"pickaxeFeatured", 12}}},
           {"OfferwallAvailable", true}});
    EXPECT_EQ(Sent(), (Json{{"platform", "android"}, {"version", "4.18.3"}}));
    EXPECT_TRUE(GameData::rateDisabled);
    EXPECT_EQ(PFServerTime::PFUnixTime(), 1700000000);
    EXPECT_EQ(GameData::specialEventPayload, kSchedule);
    // Boss and pickaxe data arrive as JSON objects and are kept as compact text, while the event
    // payload is already a string and is kept unchanged.
    EXPECT_EQ(GameData::bossQueueList, R"({"season":3})");
    EXPECT_EQ(GameData::pickaxeFeaturePayload, R"({"pickaxeFeatured":12})");
    EXPECT_TRUE(IronSourceObjectScript::isOfferwallEligible);
    EXPECT_FALSE(GameData::updateRequired) << "every answer clears it first";
    EXPECT_TRUE(PFCloudSave::state().PFLoadSkipped) << "no copy on the server";

    // The payloads wait for the main scene, and every later start runs them again.
    EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::None);
    EXPECT_FALSE(PickaxeFeatureController::currentPayload.has_value());
    // The second pass shows that the stored payloads survive being used. Each pass first spoils or
    // clears the results of the one before, so they must come from this start.
    for (int start = 1; start <= 2; ++start) {
        BossControllerNew::BossRotationList = {BossType::Bunny};
        EventController::ResetEventData();
        SceneController::OnMainSceneStart.Invoke();
        EXPECT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter) << "start " << start;
        EXPECT_EQ(BossControllerNew::BossRotationList, GameBalance::gameBalance->BossRotationDefault)
            << "the boss seasons read again: none, so the default rotation";
        ASSERT_TRUE(PickaxeFeatureController::currentPayload.has_value()) << "the offer was set up";
        EXPECT_EQ(PickaxeFeatureController::currentPayload->pickaxeFeatured, static_cast<Pickaxe>(12));
        // Without this reset the second pass would find the first pass's offer and prove nothing.
        PickaxeFeatureController::currentPayload.reset();
    }
}

TEST_F(PFVersionCheckTest, SmallAnswersChangeOnlyWhatTheySay) {
    // The fields after the answer are the expected state: whether the server time got set, whether
    // an update is required, and the stored event and boss texts.
    struct Case {
        const char* name;
        Json answer;
        bool time, required;
        const char* event;
        const char* boss;
    };
    // The game reports version 4.18.3. Entries 4.18 and 4.18.30 are a shorter and a longer near
    // miss, so neither may force an update; only the identical string does, and only together with
    // the notice. A null for the boss data is still a present key and is stored as the text
    // "null", not as an empty string.
    const Case cases[] = {
        {"a time of 0", {{"unixtime", 0}}, false, false, "kept", ""},
        {"a time below 0", {{"unixtime", -1}}, false, false, "kept", ""},
        {"the version only as a prefix", {{"UpdateAvailable", true}, {"force-list", {"4.18", "4.18.30"}}}, false, false, "kept", ""},
        {"the exact version", {{"UpdateAvailable", true}, {"force-list", {"4.1", "4.18.3"}}}, false, true, "kept", ""},
        {"a force list without a notice", {{"UpdateAvailable", false}, {"force-list", {"4.18.3"}}}, false, false, "kept", ""},
        {"an empty event payload", {{"EventPayload", ""}}, false, false, "kept", ""},
        {"boss data null", {{"BossData", nullptr}}, false, false, "kept", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Time and payloads are reset for each case, but updateRequired is not. The exact version
        // sets it, and the next case expects false, so that answer has to clear it.
        PFServerTime::ResetForTests();
        GameData::specialEventPayload = "kept";
        GameData::bossQueueList.clear();
        Check(c.answer);
        EXPECT_EQ(PFServerTime::TimeInitalized, c.time);
        EXPECT_EQ(GameData::updateRequired, c.required);
        EXPECT_EQ(GameData::specialEventPayload, c.event);
        EXPECT_EQ(GameData::bossQueueList, c.boss);
    }
}

TEST_F(PFVersionCheckTest, ALinkedAccountOnlyLogsInAgainAndAtMostTwice) {
    // A linked id with a notice: only the login; the next check's answer decides.
    int answers = 0, ids = 0;
    bool newIdEachTime = false;
    backend->functions["VersionCheck"] = [&](const std::string&) {
        ++answers;
        Json answer = Json::object();
        // Only the first answer names a linked id while newIdEachTime is false; later ones are
        // empty objects, which ends the chain. The counter ids keeps running through the whole
        // test, so no id is ever repeated.
        if (answers == 1 || newIdEachTime)
            answer = {{"LinkedCustomID", "linked-" + std::to_string(++ids)},
                      {"UpdateAvailable", true},
                      {"latest", "9.9.9"},
                      {"unixtime", 1234}};
        return Result{std::nullopt, answer.dump()};
    };
    PFVersionCheck::ExecuteCheck(false);
    // More rounds than the expected single login needs, so a chain that went on would show up in
    // the counts below.
    for (int i = 0; i < 4; ++i) Settle();
    EXPECT_EQ(GameData::CustomID, "linked-1");
    ASSERT_EQ(backend->logins.size(), 1u);
    EXPECT_EQ(backend->logins[0].customId, "linked-1");
    // One answer asked for the login and one came from the check after it.
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(PFServerTime::TimeInitalized) << "the rest of the first answer was ignored";

    // A server that names a new id every time is followed twice, then its answer is taken.
    answers = 0;
    // The ids go on from linked-2. The first check logs in with linked-2, the second with
    // linked-3, and the third answer names linked-4, which is not followed; its time of 1234 is
    // used instead. The login made earlier in the test does not count towards this bound.
    newIdEachTime = true;
    backend->logins.clear();
    PFVersionCheck::ExecuteCheck(false);
    for (int i = 0; i < 6; ++i) Settle();
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(backend->logins.size(), 2u);
    EXPECT_EQ(PFServerTime::PFUnixTime(), 1234);

    // The id the session already uses starts nothing.
    backend->logins.clear();
    // The id matches the one in the answer, so the time of 99 is handled at once, without a login
    // in between.
    GameData::CustomID = "same";
    Check({{"LinkedCustomID", "same"}, {"unixtime", 99}});
    EXPECT_TRUE(backend->logins.empty());
    EXPECT_EQ(PFServerTime::PFUnixTime(), 99);
}

TEST_F(PFVersionCheckTest, TheServersCopyIsTakenAskedForOrLeft) {
    // One purchase on this side is the measure for the copies below: a copy with 1 holds as many,
    // a copy with 0 holds fewer.
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 1);
    const int32_t levels = GameData::pickaxeLevels[0];
    struct Case {
        const char* name;
        std::optional<std::string> loadData;
        // restHandled tells whether the keys besides the copy took effect. It is false only where
        // the player has to be asked first.
        bool loaded, asked, skipped, restHandled;
    };
    // Both copies are built before the loop, while the levels are at their starting value, so 3
    // means three levels above that in every case.
    const std::string further = CopyFurtherOn(3, 1), fewerPurchases = CopyFurtherOn(3, 0);
    const Case cases[] = {
        {"no copy", std::nullopt, false, false, true, true},
        {"not further on", Base64(CopyFurtherOn(0, 1)), false, false, true, true},
        {"further on, as many purchases", Base64(further), true, false, false, true},
        {"further on, fewer purchases", Base64(fewerPurchases), false, true, false, false},
        {"a damaged copy", Base64(Tampered(further)), false, false, false, true},
        {"not base64", std::string("%%%"), false, false, false, true},
        {"the copy null", Base64("null"), false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PFCloudSave::ResetForTests();
        PFServerTime::ResetForTests();
        PFVersionCheck::autoCloudLoaded = false;
        // The loaded case raises the level by 3. Left in place, that would make the following
        // copies no longer further on than the game.
        GameData::pickaxeLevels[0] = levels;
        analytics->events.clear();
        Json answer = {{"unixtime", 4242}};
        // With no loadData the key is left out altogether, which differs from a key holding an
        // encoded null.
        if (c.loadData) answer["LoadData"] = *c.loadData;
        Check(answer);
        EXPECT_EQ(GameData::pickaxeLevels[0] - levels, c.loaded ? 3 : 0);
        EXPECT_EQ(PFVersionCheck::autoCloudLoaded, c.loaded);
        EXPECT_EQ(PFCloudSave::state().pendingConflict != nullptr, c.asked) << "asked once the main scene starts";
        EXPECT_EQ(PFCloudSave::state().PFLoadSkipped, c.skipped);
        // The time of 4242 is in every answer, so whether it was set shows if the check went on
        // past the copy.
        EXPECT_EQ(PFServerTime::TimeInitalized, c.restHandled);
        // Only these two report an exception. A copy that decodes to null loads nothing either,
        // but logs no error and does not count as skipped.
        const bool bad = std::string(c.name) == "a damaged copy" || std::string(c.name) == "not base64";
        EXPECT_EQ(LastErrorType("PFVersionCheck"), bad ? "Exception" : "");
    }
    GameData::pickaxeLevels[0] = levels;
}

TEST_F(PFVersionCheckTest, EveryEndOfTheCheckOpensTheMainScene) {
    struct Case {
        const char* name;
        // There are two levels of absence: no Result at all leaves the function without an answer,
        // while a Result holds a script error, a result text or neither.
        std::optional<Result> answer;  // none: the call fails
        const char* error;             // the "Error" event's content, or ""
    };
    const Case cases[] = {
        {"an answer", Result{std::nullopt, R"({"unixtime":5})"}, ""},
        {"a script error", Result{std::string("oops"), std::nullopt}, "PFVersionCheck"},
        {"no result", Result{std::nullopt, std::nullopt}, ""},
        {"not an object", Result{std::nullopt, "[1]"}, ""},
        {"a failed call", std::nullopt, "PlayFabError"},
        {"a notice", Result{std::nullopt, R"({"UpdateAvailable":true,"latest":"5.0"})"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case boots from the beginning, so the fakes are installed again and both pointers
        // are set to the new ones before the login and the answer use them.
        FreshGame();
        BiomeController::Init();
        backend = &tw::test::FakeBackend::Install();
        analytics = &tw::test::FakeAnalytics::Install();
        LogIn();
        if (c.answer) Answer("VersionCheck", *c.answer);
        // The test never calls ExecuteCheck here; the boot runs it, once, as the next expectation
        // shows. The callback lets the helper advance frames through this fixture.
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        EXPECT_EQ(backend->Calls("VersionCheck"), 1);
        if (*c.error) {
            EXPECT_EQ(Errors(c.error), 1);
        }
    }
    // This looks at the game left by the final loop pass, so the notice case must stay last in the
    // table.
    Frames(2);
    PopupViewController* queue = PopupViewController::Find();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->CurrentPopupType() && *queue->CurrentPopupType() == typeid(VersionPopup))
        << "the notice of the last case waited for the main scene";
}

} // namespace
