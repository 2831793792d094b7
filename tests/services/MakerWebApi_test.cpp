// The analytics catalogue, and the maker's web API: the request signature, the walk of an answer
// that its digest covers, the version check's timing and verdict, and a signed POST reaching a
// server on loopback.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "platform/HttpMakerWebApi.h"
#include "save/SecurityController.h"
#include "services/AnalyticsEvent.h"
#include "services/BVXVersionCheck.h"
#include "services/BvxApi.h"
#include "state/GameDataAccounts.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeMakerWebApi.h"

namespace {

using tw::test::FakeMakerWebApi;

// The sizes are asserted before any indexing, so a shorter catalogue ends the test instead of
// reading past its end. Adding or removing an event means changing the counts here, and the
// position 26 if it comes before the tutorial steps.
TEST(AnalyticsCatalogueTest, ListsNamesAndKeyFlagsAreTheCatalogues) {
    const auto& all = AnalyticsEvent::ListAnalyticsEvents();
    ASSERT_EQ(all.size(), 74u);
    std::set<std::string_view> names;
    // A set drops duplicates, so its size matches the list's only when no two events share a name.
    for (const AnalyticsEvent* e : all) names.insert(e->Name());
    EXPECT_EQ(names.size(), 74u) << "no name twice";
    EXPECT_EQ(all.front()->Name(), "AppOpen");
    EXPECT_EQ(all[26]->Name(), "FTE_FirstClick") << "the tutorial steps follow the 26 general events";
    EXPECT_EQ(all.back()->Name(), "SyncEvent");
    EXPECT_EQ(AnalyticsEvent::InterstitalEvent.ToString(), "InterstitalEvent");

    const auto& whitelist = AnalyticsEvent::ListAmplitudeEvents();
    ASSERT_EQ(whitelist.size(), 28u);
    EXPECT_EQ(whitelist[0]->Name(), "FirstMinutes");
    EXPECT_EQ(whitelist[1]->Name(), "ResetGame");
    EXPECT_EQ(whitelist[2]->Name(), "FTE_FirstClick");
    EXPECT_EQ(whitelist.back()->Name(), "SyncEvent");

    struct Case {
        const AnalyticsEvent& event;
        bool key;
    };
    // The cases hold references to the events themselves, not copies, so the lookup below can be
    // compared by address: a name must lead back to the very same object. The last two come from
    // TunnelwightAnalyticsEvent and must still be found through the base class's FromString.
    for (const Case& c : {Case{AnalyticsEvent::MissionCompleted, true}, Case{AnalyticsEvent::AppOpen, false},
                          Case{AnalyticsEvent::ResetGame, true}, Case{AnalyticsEvent::PurchaseConversion, false},
                          Case{AnalyticsEvent::AchievementUnlocked, true}, Case{TunnelwightAnalyticsEvent::AdEvent, true},
                          Case{TunnelwightAnalyticsEvent::FTE_SkillUnlock, true}}) {
        SCOPED_TRACE(c.event.ToString());
        EXPECT_EQ(c.event.IsKeyEvent(), c.key);
        EXPECT_EQ(AnalyticsEvent::FromString(c.event.Name()), &c.event);
    }
    EXPECT_EQ(AnalyticsEvent::FromString("NoSuchEvent"), nullptr);
}

class MakerWebApiTest : public tw::test::EngineTest {
protected:
    // The user id is set here because it becomes the player_guid of the version check's address,
    // and the signed answers below are made for the same "player-1".
    void SetUp() override {
        EngineTest::SetUp();
        api = &FakeMakerWebApi::Install();
        analytics = &tw::test::FakeAnalytics::Install();
        GameData::setUserID("player-1");
    }
    // The workers are joined before the frames run. The other way round, an answer still on its
    // way from a worker could miss both frames, and the assertions would see the state before it.
    void Settle() {
        engine::WorkerThreads::JoinAll();
        Frames(2);
    }
    // Parsed as ordered_json, since plain nlohmann::json sorts the names of an object and would
    // lose the document order that the walk has to keep.
    static std::string Walk(const std::string& json) {
        std::string out;
        Brelvox::Encryption::TraverseJSONAndAppend(nlohmann::ordered_json::parse(json), out);
        return out;
    }
    FakeMakerWebApi* api = nullptr;
    tw::test::FakeAnalytics* analytics = nullptr;
};

TEST_F(MakerWebApiTest, TheRequestDigestCoversTimeAddressAndTheTokenSetting) {
    using Brelvox::Encryption;
    const std::string url = "https://api.test/api/version_check/?version=5.4&player_guid=p";
    const std::string d = Encryption::GenHashForBVXRequest(url, "100");
    // Spells out the signed text: the time, the address, the token and the time again, so here
    // "100", the url, the default token, "100".
    EXPECT_EQ(d, SecurityController::SHAEncrypt("100" + url + Encryption::kDefaultToken + "100"));
    EXPECT_EQ(d, Encryption::GenHashForBVXRequest(url, "100"));
    EXPECT_NE(d, Encryption::GenHashForBVXRequest(url, "101"));
    EXPECT_NE(d, Encryption::GenHashForBVXRequest("https://api.test/api/version_check/?player_guid=p&version=5.4", "100"))
        << "the order of the query keys counts";
    // This comes last because d was made with the default token; once the setting changes, every
    // later digest would differ from d for that reason alone.
    engine::PlayerPrefs::SetString(Encryption::kTokenSetting, "Other123");
    EXPECT_NE(d, Encryption::GenHashForBVXRequest(url, "100")) << "the token comes from its setting";
}

// The walk appends each member name and each string value. Numbers, booleans and nulls add nothing
// of their own, so {"ok":true,"n":3} leaves just "okn", and array elements follow one another
// without index or separator.
TEST_F(MakerWebApiTest, TheAnswerWalkKeepsStringsAndNamesInDocumentOrder) {
    struct Case {
        const char* json;
        const char* walk;
    };
    // The last case nests: "a" has a null and adds its name only, then come "b" and "c", then the
    // one string of the array. Its quote appears unescaped, so the walk takes the parsed value and
    // not the JSON source text.
    for (const Case& c : {Case{R"({})", ""},
                          Case{R"({"item":"chest-gold","ok":true,"n":3,"tags":["a","b"]})", "itemchest-goldokntagsab"},
                          Case{R"({"tags":["a","b"],"n":3,"ok":true,"item":"chest-gold"})", "tagsabnokitemchest-gold"},
                          Case{R"({"a":null,"b":{"c":[1,null,"x\"y"]}})", "abcx\"y"}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Walk(c.json), c.walk);
    }
    const std::string token = Brelvox::Encryption::kDefaultToken;
    // An empty object walks to nothing, which leaves the fixed parts: the project, the token, the
    // player, the token and the time. The player and the project are therefore covered by the
    // digest, though they do not appear in the answer.
    EXPECT_EQ(Brelvox::Encryption::GenHashForBVXResponse(nlohmann::ordered_json::object(), "7", "p", "tunnelwight"),
              SecurityController::SHAEncrypt("tunnelwight" + token + "p" + token + "7"));
}

TEST_F(MakerWebApiTest, TheVersionCheckIsSignedDueHourlyAndVerifiesItsAnswer) {
    ASSERT_TRUE(BVXVersionCheck::ReadyToCheck()) << "due right after start";
    std::string body = R"({"version":"5.4"})";
    bool tamper = false;
    // Body and tamper are captured by reference, so setting tamper later changes the next answer
    // without a new handler. The body is swapped after signing, so the digest in the headers still
    // belongs to the 5.4 body.
    api->answer = [&](const FakeMakerWebApi::Request& r) {
        auto a = FakeMakerWebApi::Signed(r, body, "player-1");
        if (tamper) a.body = R"({"version":"9.9"})";
        return a;
    };
    // The request is recorded during the call itself, so it can be examined before Settle; only
    // the handling of the answer needs the workers and frames.
    BVXVersionCheck::ExecuteCheck();
    ASSERT_EQ(api->requests.size(), 1u);
    const auto& sent = api->requests[0];
    EXPECT_FALSE(sent.post);
    EXPECT_EQ(sent.pathAndQuery, "/api/version_check/?version=5.4&player_guid=player-1&project=tunnelwight&platform=android");
    const std::string time = sent.headers.at("X-BRELVOX-TIME");
    EXPECT_EQ(time, std::to_string(Brelvox::Common::ToUnixTime(engine::Clock::UtcNow())));
    // The digest is recomputed from the address and time that were really sent. A parameter added
    // after signing, or a second reading of the clock for the header, would show up here.
    EXPECT_EQ(sent.headers.at("X-BRELVOX-AUTHENTICATION"), Brelvox::Encryption::GenHashForBVXRequest(sent.Address(), time));
    EXPECT_EQ(sent.headers.size(), 2u);
    Settle();
    // A mismatch shows itself as a HashError event, so a count of zero is how the test sees that
    // the answer was accepted.
    EXPECT_EQ(analytics->Count("HashError"), 0) << "a genuine answer";
    EXPECT_FALSE(BVXVersionCheck::ReadyToCheck());

    BVXVersionCheck::ExecuteCheck();
    EXPECT_EQ(api->requests.size(), 1u) << "not due within the hour";
    // The two advances stand on either side of the limit: 3599 seconds is still too early, and one
    // more second makes the check due.
    engine::Clock::Advance(3599);
    BVXVersionCheck::ExecuteCheck();
    EXPECT_EQ(api->requests.size(), 1u) << "not yet an hour since the answer";
    engine::Clock::Advance(1);
    tamper = true;
    BVXVersionCheck::ExecuteCheck();
    Settle();
    ASSERT_EQ(api->requests.size(), 2u);
    ASSERT_EQ(analytics->Count("HashError"), 1) << "a changed body no longer matches its digest";
    // The content names the request whose answer failed. Reading the last event is fine because
    // the assertion before it stops the test when there is none.
    EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("content")), "BvxResponse-version");

    // Neither call waits for an answer or moves the clock, yet the count goes from 2 to 4: a
    // required update overrides both the hourly limit and a check still under way.
    GameData::updateRequired = true;
    BVXVersionCheck::ExecuteCheck();
    BVXVersionCheck::ExecuteCheck();
    EXPECT_EQ(api->requests.size(), 4u) << "every call checks while an update is required";
}

TEST_F(MakerWebApiTest, AnAnswerWithoutDigestIsAMismatchAndAFailedOneChangesNothing) {
    // The status is 200 but there are no headers and the body is not JSON. It still counts as an
    // answer, so it is reported as a mismatch and not passed over like a failed request.
    api->answer = [](const FakeMakerWebApi::Request&) { return platform::MakerWebApi::Response{200, {}, "not json", ""}; };
    BVXVersionCheck::ExecuteCheck();
    Settle();
    EXPECT_EQ(analytics->Count("HashError"), 1);

    // Starts the timing over, so the second half does not depend on what the first answer did to
    // it.
    BVXVersionCheck::ResetForTests();
    api->answer = nullptr;  // unreachable
    BVXVersionCheck::ExecuteCheck();
    Settle();
    EXPECT_EQ(analytics->Count("HashError"), 1);
    EXPECT_TRUE(BVXVersionCheck::ReadyToCheck()) << "no answer, so still due";

    // A body that is not an object walks to nothing for the version check; for a redemption it is
    // a mismatch of its own.
    BvxApi::Answer notAnObject{{200, {}, "[\"x\"]", ""}, "5", "p"};
    // The digest is the right one for an empty walk, with the same time and player as the answer.
    // The strict check below can thus fail only because the body is an array.
    notAnObject.response.headers["X-BRELVOX-AUTHENTICATION"] = Brelvox::Encryption::GenHashForBVXResponse(
        nlohmann::ordered_json::object(), "5", "p", BvxApi::PROJECT_NAME);
    EXPECT_TRUE(notAnObject.IsGenuine(false));
    EXPECT_FALSE(notAnObject.IsGenuine(true));
}

TEST_F(MakerWebApiTest, ASignedFormPostReachesAServerOnLoopback) {
    httplib::Server server;
    // The server's thread writes these and the test's thread reads them. They are read only after
    // serving.join(), which puts the writes before the reads.
    std::string seenCode, seenBody, seenType, seenTime, seenAuth, seenPath;
    server.Post("/api/redemptions/", [&](const httplib::Request& req, httplib::Response& res) {
        seenCode = req.get_param_value("code");
        seenBody = req.body;
        seenType = req.get_header_value("Content-Type");
        seenTime = req.get_header_value("X-BRELVOX-TIME");
        seenAuth = req.get_header_value("X-BRELVOX-AUTHENTICATION");
        res.set_content("{}", "application/json");
    });
    // The system picks a free port, so the test cannot collide with another server. The port has
    // to be known before the client is installed with its address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    // Replaces the fake from SetUp with the real HTTP client for this test.
    platform::Service<platform::MakerWebApi>::Install(platform::HttpMakerWebApi("http://127.0.0.1:" + std::to_string(port)));

    // The code holds an ampersand and a space on purpose: put into the query unencoded, "A&B C"
    // would end at "A" and start another key.
    const std::string path = BvxApi::FillPath(BvxApi::_bvxCodesPath, {BvxApi::PROJECT_NAME, "player-1", "A&B C"});
    BvxApi::Answer answer;
    // The callback writes to a local variable, so Settle must run before the answer is read, and
    // before the server is stopped, so that the request is served.
    BvxApi::SendSigned(path, "player-1", true, "name=value", [&](const BvxApi::Answer& a) { answer = a; });
    Settle();
    server.stop();
    serving.join();
    EXPECT_EQ(answer.response.status, 200);
    EXPECT_TRUE(answer.Succeeded());
    EXPECT_EQ(seenCode, "A&B C") << "an encoded code adds no key";
    EXPECT_EQ(seenBody, "name=value");
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seenTime, answer.timeStamp);
    // The digest takes the address and the time only; the posted "name=value" is not part of it.
    EXPECT_EQ(seenAuth, Brelvox::Encryption::GenHashForBVXRequest(BvxApi::apiPathPrefix() + path, seenTime));
    EXPECT_FALSE(answer.IsGenuine(true)) << "the server sent no digest";
}

} // namespace
