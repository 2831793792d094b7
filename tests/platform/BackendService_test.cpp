// The backend's service over each store: logins, sessions and their reach, player data, the
// cloud-save function and its rule, linking, statistics, inventory and the title's seed data.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "StoreFixture.h"
#include "platform/service/BackendProtocol.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/Store.h"

namespace tw::test {
namespace {

using platform::service::kDefaultTitleId;
namespace Err = platform::service::BackendError;

// Tests speak to the service as a client would: Call sends an operation with a ticket, CallText
// sends a raw body, and Function runs a named function and finds its result under functionResult.
// The fixture's config, clockMs, store and service are shared within a test, so a changed config
// takes effect only through the next StartService, while accounts, sessions and data stay in the
// store across such a restart.
class BackendServiceTest : public StoreTest {};
TW_STORE_SUITE(BackendServiceTest);

// Builds a save with the four measures by which CheckAndSave ranks copies. The tag takes no part
// in that ranking, so tests use it to make equal copies differ in content or to pad a copy to a
// wanted size.
json SaveRecord(int pickaxeLevels, int missions, int chests, double blocks, const std::string& tag = "") {
    return {{"pickaxeLevels", {pickaxeLevels, 0}},
            {"eventBadges", {{{"missionsCompleted", missions}}}},
            {"chestsOpened", chests},
            {"totalBlocks", blocks},
            {"tag", tag}};
}

// Gives the stored copy as it is kept, still in base64, or an empty string when the player has
// none. Tests compare two of these to show that a refused save left the copy alone, and decode the
// text only when they need its content.
std::string StoredSave(Answer a) {
    return a.data()["data"].contains("saveData") ? a.data()["data"]["saveData"]["value"].get<std::string>() : "";
}

TEST_P(BackendServiceTest, LoginsMakeAccountsOnlyWhenAskedAndRefuseBadIds) {
    struct Case {
        const char* name;
        const char* op;
        json args;
        int errorCode;  // 0: logs in
    };
    const std::string title = kDefaultTitleId;
    // The order of the rows matters. The first must fail without leaving an account behind, the
    // second makes the account for dev-a, and the third can log in without createAccount only
    // because the second ran.
    const Case cases[] = {
        {"new device, no account wanted", "LoginWithDeviceId", {{"titleId", title}, {"deviceId", "dev-a"}}, 1001},
        {"new device makes an account", "LoginWithDeviceId", {{"titleId", title}, {"deviceId", "dev-a"}, {"createAccount", true}}, 0},
        {"known device, no account wanted", "LoginWithDeviceId", {{"titleId", title}, {"deviceId", "dev-a"}}, 0},
        {"unknown custom id", "LoginWithCustomId", {{"titleId", title}, {"customId", "nobody"}}, 1001},
        {"unknown social account", "LoginWithSocial", {{"titleId", title}, {"accessToken", "tok"}}, 1001},
        {"another title", "LoginWithDeviceId", {{"titleId", "OTHER"}, {"deviceId", "dev-a"}}, Err::InvalidTitleId.code},
        {"device id of zeros", "LoginWithDeviceId", {{"titleId", title}, {"deviceId", "0000"}, {"createAccount", true}}, 1000},
        {"device id with a space", "LoginWithDeviceId", {{"titleId", title}, {"deviceId", "a b"}, {"createAccount", true}}, 1000},
        {"device id a number", "LoginWithDeviceId", {{"titleId", title}, {"deviceId", 7}, {"createAccount", true}}, 1000},
        {"no title", "LoginWithDeviceId", {{"deviceId", "dev-a"}, {"createAccount", true}}, 1000},
    };
    std::string firstPlayer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Call(c.op, "", c.args);
        EXPECT_EQ(a.errorCode(), c.errorCode) << a.body.dump();
        // A refused login carries no ticket or player id, so the checks below apply only to rows
        // that log in.
        if (c.errorCode != 0) continue;
        EXPECT_EQ(a.data()["sessionTicket"].get<std::string>().size(), 32u);
        // The row that creates the account sets the expected id, and the later login from the same
        // device must answer with that id and not with a second account.
        if (firstPlayer.empty()) firstPlayer = a.data()["playerId"];
        EXPECT_EQ(a.data()["playerId"], firstPlayer) << "one device, one account";
    }
}

// Two players check that a ticket fixes whose data is read and written. The test clock is then
// moved to the edge of a ticket's life, so the clock steps must come after every check that needs
// a live ticket.
TEST_P(BackendServiceTest, TicketsExpireAndReachOnlyTheirOwnPlayer) {
    std::string alice, bob;
    const std::string ta = NewPlayer("alice-phone", &alice), tb = NewPlayer("bob-phone", &bob);
    ASSERT_NE(alice, bob);
    ASSERT_EQ(Call("UpdateUserData", ta, {{"data", {{"note", "alice's"}}}}).status, 200);

    // Bob's ticket names only Bob: nothing of Alice's is visible or changed through it.
    EXPECT_EQ(Call("GetUserData", tb, {{"keys", {"note"}}}).data()["data"], json::object());
    // Bob has no such key, and removing a key that is absent still succeeds. The read through
    // Alice's ticket below shows that the removal did not reach her note.
    EXPECT_EQ(Call("UpdateUserData", tb, {{"keysToRemove", {"note"}}}).status, 200);
    EXPECT_EQ(Call("UpdateUserData", tb, {{"data", {{"note", "bob's"}}}}).status, 200);
    EXPECT_EQ(Call("GetUserData", ta, {{"keys", {"note"}}}).data()["data"]["note"]["value"], "alice's");
    EXPECT_EQ(Call("GetAccountInfo", tb, json::object()).data()["playerId"], bob);

    struct Case {
        const char* name;
        std::string ticket;
        int errorCode;
    };
    std::string forged = ta;
    // Changing one character to a letter it does not already hold guarantees a different ticket of
    // the same length: one starting with 3 now starts with a, one starting with a now starts with
    // b. It still looks like a ticket, so it has to be refused for being unknown and not for its
    // shape.
    forged[0] = forged[0] == 'a' ? 'b' : 'a';
    const Case cases[] = {
        {"no ticket", "", 1074},
        {"not a ticket", "hello", 1100},
        {"a ticket nobody was given", forged, 1100},
        {"upper-case form of a real one", [&] { std::string t = ta; for (auto& ch : t) ch = static_cast<char>(std::toupper(ch)); return t; }(), 1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Call("GetUserData", c.ticket, json::object()).errorCode(), c.errorCode);
    }

    // One millisecond short of 24 hours is 86,399,999 ms after login and the ticket still works.
    // The next millisecond ends it, so the limit itself is already outside. The successful read in
    // between does not extend the session.
    clockMs += 24LL * 3600 * 1000 - 1;
    EXPECT_EQ(Call("GetUserData", ta, json::object()).status, 200) << "still inside its day";
    clockMs += 1;
    EXPECT_EQ(Call("GetUserData", ta, json::object()).errorCode(), 1153);
    // A late write gets the same refusal as a late read, and the note read after the new login
    // proves that "late" was not stored.
    EXPECT_EQ(Call("UpdateUserData", ta, {{"data", {{"note", "late"}}}}).errorCode(), 1153);
    // The same device leads back to the same account under a new ticket, so an expired session
    // costs the player no data.
    const std::string again = NewPlayer("alice-phone");
    EXPECT_EQ(Call("GetUserData", again, {{"keys", {"note"}}}).data()["data"]["note"]["value"], "alice's");
}

// Most bad requests pair an acceptable entry c with a faulty one. If entries were written as they
// were checked, c would remain after the refusal, so the count of one key after each row shows
// that the request is taken whole or not at all.
TEST_P(BackendServiceTest, BadPlayerDataIsRefusedWholeAndStoresNothing) {
    const std::string t = NewPlayer("dev-data");
    ASSERT_EQ(Call("UpdateUserData", t, {{"data", {{"a", "1"}, {"b", "2"}}}}).status, 200);
    // This leaves only a with the value 1, the state that every row below must find unchanged.
    ASSERT_EQ(Call("UpdateUserData", t, {{"data", {{"b", nullptr}}}}).status, 200);
    EXPECT_EQ(Call("GetUserData", t, json::object()).data()["data"].size(), 1u) << "null removes a key";

    json many = json::object();
    for (int i = 0; i < 40; ++i) many["k" + std::to_string(i)] = "v";
    struct Case {
        const char* name;
        std::string body;
        int errorCode;
    };
    // Bodies are kept as text because some rows are not valid JSON and could not be passed as a
    // json value. In the list row, a single pair of braces makes the array ["c","3"], where the
    // doubled braces of the other rows make an object.
    const Case cases[] = {
        {"a number for a value", json{{"data", {{"c", "3"}, {"a", 5}}}}.dump(), 1000},
        {"a key with a slash", json{{"data", {{"c", "3"}, {"a/b", "x"}}}}.dump(), 1000},
        {"too many keys", json{{"data", many}}.dump(), 1000},
        {"a value past the limit", json{{"data", {{"c", "3"}, {"a", std::string(900 * 1024, 'x')}}}}.dump(), Err::DataQuotaExceeded.code},
        {"unknown permission", json{{"data", {{"c", "3"}}}, {"permission", "Everyone"}}.dump(), 1000},
        {"data a list", json{{"data", {"c", "3"}}}.dump(), 1000},
        {"not JSON", "{\"data\": {\"c\": \"3\"", 1000},
        {"a JSON list", "[1,2]", 1000},
        {"an empty body, which is no request (not an empty one)", "", 1000},
        {"deep nesting", std::string(200, '[') + std::string(200, ']'), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CallText("UpdateUserData", t, c.body).errorCode(), c.errorCode);
        // Reading everything back after each row, and not once at the end, ties a stray write to
        // the row that caused it.
        auto data = Call("GetUserData", t, json::object()).data()["data"];
        EXPECT_EQ(data.size(), 1u);
        EXPECT_EQ(data["a"]["value"], "1");
    }
}

TEST_P(BackendServiceTest, APlayersDataIsHeldToItsLimitsOnEveryWayIn) {
    // Limits small enough to reach in a few calls: 2000 bytes a value, 5000 in all.
    config.maxValueBytes = 2000;
    config.maxPlayerDataBytes = 5000;
    // The service has to be started again here for the small limits to apply, and before the
    // players log in and write.
    StartService();
    const std::string t = NewPlayer("dev-quota");
    const std::string other = NewPlayer("dev-quota-other");
    auto data = [&](const std::string& ticket) { return Call("GetUserData", ticket, json::object()).data()["data"]; };
    const std::string big(1500, 'x');

    // Keys count towards the total as well as values: three entries of 1 + 1500 bytes make 4503,
    // which leaves 497 bytes free.
    ASSERT_EQ(Call("UpdateUserData", t, {{"data", {{"a", big}, {"b", big}, {"c", big}}}}).status, 200);  // 4503 bytes
    struct Case {
        const char* name;
        json args;
        int errorCode;  // 0: written
    };
    // Rows build on each other. Growing a to 2000 bytes is allowed for a single value but would
    // bring the total to 4503 - 1500 + 2000 = 5003, so it is refused. Shrinking a to 1000 leaves
    // 4003. Writing d while c goes keeps 4003, since the removal counts in the same request;
    // without it the sum would be 5504.
    const Case cases[] = {
        {"a value one byte past its limit", {{"data", {{"v", std::string(2001, 'y')}}}}, Err::DataQuotaExceeded.code},
        {"a fourth value past the total", {{"data", {{"d", big}}}}, Err::DataQuotaExceeded.code},
        {"a value grown past the total", {{"data", {{"a", std::string(2000, 'x')}}}}, Err::DataQuotaExceeded.code},
        {"a value made smaller", {{"data", {{"a", std::string(1000, 'x')}}}}, 0},
        {"a value written while another goes, within the total", {{"data", {{"d", big}}}, {"keysToRemove", {"c"}}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is taken afresh for each row because the last two rows change it, so a fixed
        // expectation would not do.
        const json before = data(t);
        const Answer a = Call("UpdateUserData", t, c.args);
        EXPECT_EQ(a.errorCode(), c.errorCode) << a.body.dump();
        if (c.errorCode) {
            EXPECT_EQ(data(t), before) << "a refused request keeps nothing";
        }
    }
    // The accepted rows leave a, b and d; c went when d was written.
    EXPECT_EQ(data(t).size(), 3u);

    // The cloud copy is refused with the same code, not as a script error, and the stored copy
    // stays (4003 bytes are taken, a copy of some 1700 would pass the total).
    const std::string save = SaveRecord(1, 0, 0, 1).dump();
    ASSERT_EQ(Function(t, "CheckAndSave", {{"saveData", save}}).data()["functionResult"]["resultMessage"], "saved");
    const std::string stored = StoredSave(Call("GetUserData", t, {{"keys", {"saveData"}}}));
    // The higher pickaxe level makes this copy ahead of the stored one, so it cannot be turned
    // away as not_saved. Its text of about 1300 bytes grows to about 1750 in base64, which is
    // under the 2000 allowed for one value, so it is the total that refuses it.
    const Answer refused = Function(t, "CheckAndSave", {{"saveData", SaveRecord(2, 0, 0, 1, std::string(1200, 't')).dump()}});
    EXPECT_EQ(refused.errorCode(), Err::DataQuotaExceeded.code) << refused.body.dump();
    EXPECT_EQ(StoredSave(Call("GetUserData", t, {{"keys", {"saveData"}}})), stored);

    // Each player has a total of their own.
    EXPECT_EQ(Call("UpdateUserData", other, {{"data", {{"a", big}, {"b", big}}}}).status, 200);

    // The defaults leave the largest save the game may send plenty of room.
    config = {};
    // The service is started once more so that the default limits replace the small ones.
    StartService();
    const std::string fresh = NewPlayer("dev-quota-large");
    json largest = SaveRecord(1, 0, 0, 1);
    // The tag starts empty and each z adds exactly one byte to the text, so the padding is the
    // target size less the size of the bare record. The result is 614,400 bytes, which base64
    // turns into 819,200 characters, and the default limits have to hold that larger form.
    largest["tag"] = std::string(600 * 1024 - largest.dump().size(), 'z');
    ASSERT_EQ(largest.dump().size(), 600u * 1024);
    EXPECT_EQ(Function(fresh, "CheckAndSave", {{"saveData", largest.dump()}}).data()["functionResult"]["resultMessage"], "saved");
}

// A copy is compared measure by measure, with levels before missions and missions before chests
// and blocks, and the first difference decides. A copy equal on all of them is stored, so the
// client's latest content wins a tie.
TEST_P(BackendServiceTest, CheckAndSaveStoresWhatIsNotBehindAndAnswersWithTheStoredCopy) {
    const std::string t = NewPlayer("dev-save");
    struct Case {
        const char* name;
        json record;
        const char* result;
    };
    // Each row is judged against the last row that was saved, so the order matters. For example,
    // the row with 6 levels and no missions replaces 5 levels, 1 mission and 150 blocks, and after
    // the next row raises missions to 1, a copy with 0 missions loses despite its billion blocks.
    const Case cases[] = {
        {"first copy", SaveRecord(5, 1, 3, 100), "saved"},
        {"equal on every measure", SaveRecord(5, 1, 3, 100, "same"), "saved"},
        {"more blocks", SaveRecord(5, 1, 3, 150), "saved"},
        {"fewer blocks", SaveRecord(5, 1, 3, 149), "not_saved"},
        {"one level more but fewer chests", SaveRecord(6, 0, 0, 0), "saved"},
        {"one mission more", SaveRecord(6, 1, 0, 0), "saved"},
        {"a mission less, more chests and blocks", SaveRecord(6, 0, 9, 1e9), "not_saved"},
        {"fewer levels, many more blocks", SaveRecord(5, 9, 9, 1e9), "not_saved"},
    };
    json stored;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = Function(t, "CheckAndSave", {{"saveData", c.record.dump()}, {"saveDataKey", "saveData"}});
        ASSERT_EQ(a.status, 200) << a.body.dump();
        const json& r = a.data()["functionResult"];
        EXPECT_EQ(r["resultMessage"], c.result);
        // This follows what the service should now hold. A refused copy leaves it as it is, and
        // the answer must then hand back that stored copy as JSON text so the client can settle
        // the conflict.
        if (std::string(c.result) == "saved") stored = c.record;
        else EXPECT_EQ(json::parse(r["conflictSave"].get<std::string>()), stored);
        // The account has no linked custom id, so the answer must not name one; the linking test
        // covers the opposite case.
        EXPECT_FALSE(r.contains("custom_id"));
    }
    // The copy is kept as base64 of its text under "saveData".
    auto base64 = StoredSave(Call("GetUserData", t, {{"keys", {"saveData"}}}));
    // The client sent the text of dump(), and the same record gives the same text again, so this
    // checks the stored bytes exactly and not just equal JSON.
    EXPECT_EQ(platform::service::Base64Decode(base64).value_or(""), stored.dump());

    // Bad copies are script errors and change nothing.
    for (const json& bad : {json{{"saveData", "not json"}}, json{{"saveData", "[1]"}}, json{{"saveData", 5}},
                            json{{"saveData", "{}"}, {"saveDataKey", "other"}}, json("text")}) {
        SCOPED_TRACE(bad.dump());
        // A script error comes inside a successful answer with status 200, so the error field has
        // to be checked separately. The rows cover text that is no JSON, a list, a number, a key
        // other than saveData, and an argument that is no object.
        auto a = Function(t, "CheckAndSave", bad);
        EXPECT_EQ(a.status, 200);
        EXPECT_TRUE(a.data().contains("error"));
        EXPECT_EQ(StoredSave(Call("GetUserData", t, {{"keys", {"saveData"}}})), base64);
    }
}

// Comparing with the stored copy and replacing it must be one step for each player. Otherwise a
// writer that compared earlier could put a smaller copy over a larger one that arrived in between.
TEST_P(BackendServiceTest, ConcurrentSavesOfOnePlayerKeepTheFurthestCopy) {
    const std::string t = NewPlayer("dev-race");
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    // Eight writers with 15 saves each cover the block counts 0 to 119 once: writer 7 ends on 14 *
    // 8 + 7 = 119. The threads interleave freely, yet the result is known in advance.
    for (int w = 0; w < 8; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 15; ++i) {
                const double blocks = i * 8 + w;  // every copy differs; the last of all is 119
                auto a = Function(t, "CheckAndSave", {{"saveData", SaveRecord(1, 0, 0, blocks).dump()}});
                // Losing to a further copy is a normal outcome here, so not_saved is not a
                // failure; only a failed call or a script error counts.
                if (a.status != 200 || a.data().contains("error")) ++failures;
            }
        });
    for (auto& th : writers) th.join();
    EXPECT_EQ(failures, 0);
    auto text = platform::service::Base64Decode(StoredSave(Call("GetUserData", t, {{"keys", {"saveData"}}})));
    ASSERT_TRUE(text);
    EXPECT_EQ(json::parse(*text)["totalBlocks"], 119.0);
}

// An account holds one custom id and an id belongs to one account. The test walks through both
// refusals, then through the two kinds of session on a linked account, and forces the move last
// because that takes the link from the first account.
TEST_P(BackendServiceTest, LinkedCustomIdsMoveOnlyWhenForcedAndSteerTheNextLogin) {
    std::string a, b;
    const std::string ta = NewPlayer("dev-link-a", &a), tb = NewPlayer("dev-link-b", &b);
    EXPECT_EQ(Call("LinkCustomId", ta, {{"customId", "guid-a"}}).status, 200);
    EXPECT_EQ(Call("LinkCustomId", ta, {{"customId", "guid-a"}}).status, 200) << "linking it again is no change";
    // The id is held by another account, which is a different refusal from the next one, where the
    // caller's own account already has an id.
    EXPECT_EQ(Call("LinkCustomId", tb, {{"customId", "guid-a"}}).errorCode(), 1184);
    EXPECT_EQ(Call("LinkCustomId", ta, {{"customId", "guid-other"}}).errorCode(), Err::AccountAlreadyLinked.code);
    EXPECT_EQ(Call("GetAccountInfo", ta, json::object()).data()["customId"], "guid-a");

    // A device session of a linked account is sent to its custom id, by both functions.
    auto check = Function(ta, "VersionCheck", {{"platform", "android"}, {"version", "4.18.3"}});
    EXPECT_EQ(check.data()["functionResult"]["LinkedCustomID"], "guid-a");
    auto save = Function(ta, "CheckAndSave", {{"saveData", SaveRecord(1, 0, 0, 1).dump()}});
    // A save through the device session is not taken on a linked account; the answer names the
    // custom id with which the client has to log in first.
    EXPECT_EQ(save.data()["functionResult"]["resultMessage"], "need_customID_reauth");
    EXPECT_EQ(save.data()["functionResult"]["linked_customID_reauth"], "guid-a");

    auto login = Call("LoginWithCustomId", "", {{"titleId", kDefaultTitleId}, {"customId", "guid-a"}});
    ASSERT_EQ(login.data()["playerId"], a);
    const std::string tc = login.data()["sessionTicket"];
    // This session was opened with the custom id itself, so it is where it should be and is not
    // sent on again, which would otherwise loop.
    EXPECT_FALSE(Function(tc, "VersionCheck", json::object()).data()["functionResult"].contains("LinkedCustomID"));
    auto saved = Function(tc, "CheckAndSave", {{"saveData", SaveRecord(1, 0, 0, 1).dump()}});
    EXPECT_EQ(saved.data()["functionResult"]["resultMessage"], "saved");
    EXPECT_EQ(saved.data()["functionResult"]["custom_id"], "guid-a");

    // Forced, the id moves to the other account.
    EXPECT_EQ(Call("LinkCustomId", tb, {{"customId", "guid-a"}, {"forceLink", true}}).status, 200);
    EXPECT_EQ(Call("LoginWithCustomId", "", {{"titleId", kDefaultTitleId}, {"customId", "guid-a"}}).data()["playerId"], b);
    // A forced link also clears the id from its former account, so there is nothing left for that
    // account to unlink.
    EXPECT_FALSE(Call("GetAccountInfo", ta, json::object()).data().contains("customId"));
    EXPECT_EQ(Call("UnlinkCustomId", ta, json::object()).errorCode(), Err::NotLinked.code);
}

TEST_P(BackendServiceTest, SocialAndDeviceLinksFollowTheirAccounts) {
    std::string a, b;
    const std::string ta = NewPlayer("dev-soc-a", &a), tb = NewPlayer("dev-soc-b", &b);
    EXPECT_EQ(Call("LinkSocial", ta, {{"accessToken", "token-of-a"}}).status, 200);
    EXPECT_EQ(Call("LinkSocial", tb, {{"accessToken", "token-of-a"}}).errorCode(), Err::LinkedAccountAlreadyClaimed.code);
    EXPECT_EQ(Call("LoginWithSocial", "", {{"titleId", kDefaultTitleId}, {"accessToken", "token-of-a"}}).data()["playerId"], a);

    // A device linked with force leaves its old account.
    EXPECT_EQ(Call("LinkDeviceId", tb, {{"deviceId", "dev-soc-a"}}).errorCode(), Err::LinkedAccountAlreadyClaimed.code);
    // The refusal just above needs the device to belong to the first account still, so the forced
    // move has to come second.
    EXPECT_EQ(Call("LinkDeviceId", tb, {{"deviceId", "dev-soc-a"}, {"forceLink", true}}).status, 200);
    EXPECT_EQ(Call("LoginWithDeviceId", "", {{"titleId", kDefaultTitleId}, {"deviceId", "dev-soc-a"}}).data()["playerId"], b);
    // The first account's open session survives the loss of its device: the call is refused
    // because the device is no longer linked, not because of the ticket.
    EXPECT_EQ(Call("UnlinkDeviceId", ta, {{"deviceId", "dev-soc-a"}}).errorCode(), Err::NotLinked.code);
    EXPECT_EQ(Call("UnlinkSocial", ta, json::object()).status, 200);
    // With the link gone the token leads to no account, and a login that does not ask for an
    // account does not make one.
    EXPECT_EQ(Call("LoginWithSocial", "", {{"titleId", kDefaultTitleId}, {"accessToken", "token-of-a"}}).errorCode(), 1001);
}

TEST_P(BackendServiceTest, AScriptErrorTakesTheFunctionsWritesBackAndKeepsItsLogLines) {
    // The function below is registered on the service object itself, so the fresh service must be
    // in place before Register is called.
    service = nullptr;
    StartService();
    service->Functions().Register("WriteThenFail", {true, [](platform::service::FunctionContext& ctx, const json&) -> json {
        // This write goes through the function's transaction and is followed by a throw. The later
        // read must find no data at all, while the log line and the error's name still reach the
        // caller.
        ctx.tx.PutData(ctx.playerId, "half", "written", "Private", ctx.nowMs);
        ctx.Log("about to fail");
        throw platform::service::FunctionError("Broken", "on purpose");
    }});
    const std::string t = NewPlayer("dev-fail");
    auto a = Function(t, "WriteThenFail", json::object());
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.data()["error"]["error"], "Broken");
    EXPECT_EQ(a.data()["logs"], json::array({"about to fail"}));
    EXPECT_EQ(Call("GetUserData", t, json::object()).data()["data"], json::object());
    // An unknown function is an error of the request, with an error code, and not a script error
    // inside a successful answer.
    EXPECT_EQ(Function(t, "NoSuchFunction", json::object()).errorCode(), Err::FunctionNotFound.code);
}

TEST_P(BackendServiceTest, StatisticsRankPlayersAndSharedAccountsCountEveryAddition) {
    const std::string dirSeed = dir + "/seed";
    std::filesystem::create_directories(dirSeed);
    // Only accounts listed here accept additions from other players, so the seed has to be written
    // before the service starts with it.
    std::ofstream(dirSeed + "/title-data.json") << json{{"SharedStatAccounts", {"00000000000000A1"}}}.dump();
    StartService(dirSeed);

    std::vector<std::string> tickets, ids;
    for (int i = 0; i < 5; ++i) {
        std::string id;
        tickets.push_back(NewPlayer("dev-stat-" + std::to_string(i), &id));
        ids.push_back(id);
        // Players get 0, 10, 20, 30 and 40 chests, so their ranks are known. The second value is
        // far beyond a 32-bit integer and must be held at 2147483647, not wrapped or refused.
        auto a = Function(tickets.back(), "UpdateUserStatData", {{"totalChests", i * 10}, {"currentPPS", 2.9e12}});
        ASSERT_EQ(a.data()["functionResult"]["updated"], 2) << a.body.dump();
    }
    auto top = Call("GetLeaderboard", tickets[0], {{"statisticName", "totalChests"}, {"maxResultsCount", 2}});
    ASSERT_EQ(top.data()["leaderboard"].size(), 2u);
    EXPECT_EQ(top.data()["leaderboard"][0]["playerId"], ids[4]);
    // Positions count from 0, so the second entry, with 30 chests, stands at 1.
    EXPECT_EQ(top.data()["leaderboard"][1]["position"], 1);
    auto around = Call("GetLeaderboardAroundPlayer", tickets[2], {{"statisticName", "totalChests"}, {"maxResultsCount", 1}});
    ASSERT_EQ(around.data()["leaderboard"].size(), 1u);
    // With room for one entry, the board around the player is that player alone: 20 chests, behind
    // 40 and 30, give position 2.
    EXPECT_EQ(around.data()["leaderboard"][0]["position"], 2);
    auto stats = Call("GetPlayerStatistics", tickets[1], {{"statisticNames", {"currentPPS"}}});
    EXPECT_EQ(stats.data()["statistics"], json::parse(R"([{"statisticName":"currentPPS","value":2147483647}])"));
    // A number written as text is a script error and is not converted.
    EXPECT_TRUE(Function(tickets[0], "UpdateUserStatData", {{"x", "7"}}).data().contains("error"));

    // Additions from many players at once reach the shared account whole; a player's own account
    // is never a target.
    std::vector<std::thread> adders;
    for (int i = 0; i < 5; ++i)
        adders.emplace_back([&, i] {
            // The answers are not looked at here, because the sum shows any loss: 5 players * 10
            // additions * 3 points must give 150, and each addition overwritten by another would
            // leave it 3 short.
            for (int k = 0; k < 10; ++k)
                Function(tickets[i], "UpdateOtherUserStatData",
                         {{"playerId", "00000000000000A1"}, {"statistics", {{"teamScore", 3}}}});
        });
    for (auto& th : adders) th.join();
    auto board = Call("GetLeaderboard", tickets[0], {{"statisticName", "teamScore"}});
    // One entry also shows that the points went to the shared account alone and not to the players
    // who sent them.
    ASSERT_EQ(board.data()["leaderboard"].size(), 1u);
    EXPECT_EQ(board.data()["leaderboard"][0]["statValue"], 150);
    auto refused = Function(tickets[0], "UpdateOtherUserStatData", {{"playerId", ids[1]}, {"statistics", {{"totalChests", 5}}}});
    EXPECT_EQ(refused.data()["error"]["error"], "NotSharedAccount");
    // The value is still the 10 this player reported, not 15, so the refused addition wrote
    // nothing.
    EXPECT_EQ(Call("GetPlayerStatistics", tickets[1], {{"statisticNames", {"totalChests"}}}).data()["statistics"][0]["value"], 10);
}

TEST_P(BackendServiceTest, InventoryItemsAndCurrenciesAreSpentOnlyAsFarAsTheyGo) {
    std::string id;
    const std::string t = NewPlayer("dev-inv", &id);
    StartService();
    // Items and currency are granted directly on the service, while spending goes through the
    // player's ticket. The returned id names this one grant, and ConsumeItem works on that id, not
    // on the item's name.
    const std::string item = service->GrantItem(id, "GiftChest", "PFRedeem", 2, R"({"chest":"Common"})");
    service->AddCurrency(id, "RN", 25);
    auto inv = Call("GetUserInventory", t, json::object()).data();
    EXPECT_EQ(inv["virtualCurrency"]["RN"], 25);
    EXPECT_EQ(inv["inventory"][0]["customData"]["chest"], "Common");

    // Asking for 26 out of 25 is refused whole. The full 25 can still be spent right after, so
    // nothing was taken in part.
    EXPECT_EQ(Call("SubtractUserVirtualCurrency", t, {{"virtualCurrency", "RN"}, {"amount", 26}}).errorCode(), Err::InsufficientFunds.code);
    auto spent = Call("SubtractUserVirtualCurrency", t, {{"virtualCurrency", "RN"}, {"amount", 25}}).data();
    EXPECT_EQ(spent["balanceChange"], -25);
    EXPECT_EQ(spent["balance"], 0);

    // Three uses of an item that has two are refused without using any, as the next two calls
    // count down to 1 and then 0. At 0 the item leaves the inventory.
    EXPECT_EQ(Call("ConsumeItem", t, {{"itemInstanceId", item}, {"consumeCount", 3}}).errorCode(), 1000);
    EXPECT_EQ(Call("ConsumeItem", t, {{"itemInstanceId", item}, {"consumeCount", 1}}).data()["remainingUses"], 1);
    EXPECT_EQ(Call("ConsumeItem", t, {{"itemInstanceId", item}, {"consumeCount", 1}}).data()["remainingUses"], 0);
    EXPECT_EQ(Call("GetUserInventory", t, json::object()).data()["inventory"], json::array());
    const std::string other = NewPlayer("dev-inv-2");
    const std::string second = service->GrantItem(id, "GiftChest", "PFRedeem", 1);
    // Another player's item is reported as not found, even though the id exists.
    EXPECT_EQ(Call("ConsumeItem", other, {{"itemInstanceId", second}, {"consumeCount", 1}}).errorCode(), Err::ItemNotFound.code);
}

// The first half checks that the seed's data reaches each call; the second half starts the service
// on faulty seeds and then looks at what the store still holds. The good title has to be loaded
// first so there is something that a bad seed could damage.
TEST_P(BackendServiceTest, TheTitleComesFromItsSeedFolderAndABadSeedChangesNothing) {
    const std::string seed = dir + "/seed";
    std::filesystem::create_directories(seed);
    const json title = {{"currentTeamStandings", "[]"},
                        {"AppVersions", {{"latest", "4.18.10"}, {"force-list", {"4.18.3"}}, {"latest-text", "New!"}}},
                        {"BossData", nullptr},
                        {"Segments", {{{"id", "1A"}, {"name", "NonSpender"}, {"statistic", "totalValidPurchases"}, {"max", 0}},
                                      {{"id", "2B"}, {"name", "HighSpender"}, {"statistic", "totalValidPurchases"}, {"min", 5}},
                                      {{"id", "3C"}, {"name", "ABTest_all"}, {"abTestBuckets", 1}}}}};
    std::ofstream(seed + "/title-data.json") << title.dump();
    std::ofstream(seed + "/catalog.json") << R"({"1": [{"itemId": "GiftChest", "itemClass": "PFRedeem", "customData": {"title": "T"}}]})";
    // The older item comes first in the file, so a correct answer cannot come from keeping the
    // file's order.
    std::ofstream(seed + "/news.json") << R"([{"id": "n1", "title": "Old", "body": "b", "timestamp": 10},
                                              {"id": "n2", "title": "New", "body": "{\"usePopup\": true}", "timestamp": 20}])";
    StartService(seed);
    const std::string t = NewPlayer("dev-title");

    // A key the title does not have is left out of the answer, not returned as null and not an
    // error.
    EXPECT_EQ(Call("GetTitleData", t, {{"keys", {"currentTeamStandings", "missing"}}}).data()["data"],
              json({{"currentTeamStandings", "[]"}}));
    auto catalog = Call("GetCatalogItems", t, {{"catalogVersion", "1"}}).data()["catalog"];
    ASSERT_EQ(catalog.size(), 1u);
    // The seed gives customData as an object, but the catalogue serves it as JSON text, so it is
    // parsed again here.
    EXPECT_EQ(json::parse(catalog[0]["customData"].get<std::string>())["title"], "T");
    auto news = Call("GetTitleNews", t, json::object()).data()["news"];
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0]["newsId"], "n2") << "newest first";
    EXPECT_EQ(Call("GetTime", t, json::object()).data()["time"], clockMs / 1000);

    auto check = Function(t, "VersionCheck", {{"platform", "android"}, {"version", "4.18.3"}}).data()["functionResult"];
    EXPECT_EQ(check["unixtime"], clockMs / 1000);
    // As plain text 4.18.3 sorts after 4.18.10, yet it is the older version and must be offered
    // the update.
    EXPECT_EQ(check["UpdateAvailable"], true);
    EXPECT_EQ(check["force-list"], json::array({"4.18.3"}));
    // A title value of null is passed on as null. Checking contains first matters, because a
    // missing key would mean something else to the client.
    EXPECT_TRUE(check.contains("BossData") && check["BossData"].is_null());
    EXPECT_FALSE(check.contains("LoadData"));
    EXPECT_EQ(check["OfferwallAvailable"], true) << "open while the title does not close it";
    EXPECT_FALSE(Function(t, "VersionCheck", {{"version", "4.18.10"}}).data()["functionResult"].contains("UpdateAvailable"));
    EXPECT_EQ(Function(t, "UnixCheck", nullptr).data()["functionResult"]["unixtime"], clockMs / 1000);

    auto names = [&] {
        std::vector<std::string> out;
        // The answer is given a name so that it lives through the loop. Looping straight over a
        // part of a temporary can, before C++23, read from an object that is already destroyed.
        const Answer a = Call("GetPlayerSegments", t, json::object());
        for (const auto& s : a.data()["segments"]) out.push_back(s["name"]);
        return out;
    };
    // The player has no purchase statistic yet and is counted as 0, which fits the maximum of 0.
    // Raised to 6 it passes the minimum of 5 and moves to the other segment. A test with one
    // bucket takes in everyone, so the third segment stays.
    EXPECT_EQ(names(), (std::vector<std::string>{"NonSpender", "ABTest_all"}));
    Function(t, "UpdateUserStatData", {{"totalValidPurchases", 6}});
    EXPECT_EQ(names(), (std::vector<std::string>{"HighSpender", "ABTest_all"}));

    // A seed with a fault is refused with its file and place, and the title stays as it was.
    std::ofstream(seed + "/title-data.json") << R"({"currentTeamStandings": "changed", "Segments": [{"id": "lower", "name": "x"}]})";
    service.reset();
    try {
        StartService(seed);
        // This line is reached only when StartService accepts the seed; the expected path is the
        // throw.
        ADD_FAILURE() << "a bad seed was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("title-data.json: Segments[0].id"), std::string::npos) << e.what();
    }
    // A catalogue price below 0 would pay whoever buys the item: refused with its place.
    std::ofstream(seed + "/title-data.json") << title.dump();
    // The good title data has been put back, so the catalogue is the only fault left. In the
    // expected place, the first 1 is the catalogue version and [1] is the second item, counted
    // from 0.
    std::ofstream(seed + "/catalog.json")
        << R"({"1": [{"itemId": "GiftChest", "virtualCurrencyPrices": {"RN": 5}}, {"itemId": "Cheap", "virtualCurrencyPrices": {"RN": -1}}]})";
    try {
        StartService(seed);
        ADD_FAILURE() << "a negative price was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("catalog.json: 1[1].virtualCurrencyPrices.RN: must be a whole number from 0"),
                  std::string::npos)
            << e.what();
    }
    // This service starts without a seed folder, so its answers come from what the store already
    // held. The refused title had "changed" under this key, and reading "[]" shows that none of it
    // was written.
    platform::service::ServiceConfig plain;
    // The ticket was issued under the test's clock and has to be judged by the same one.
    plain.nowMs = [this] { return clockMs; };
    service = std::make_unique<platform::service::BackendService>(*store, plain);
    EXPECT_EQ(Call("GetTitleData", t, {{"keys", {"currentTeamStandings"}}}).data()["data"]["currentTeamStandings"], "[]");
}

TEST_P(BackendServiceTest, TheBalanceIsServedOnlyWhenNewerForTheClientsVersion) {
    const std::string seed = dir + "/seed";
    std::filesystem::create_directories(seed);
    std::ofstream(seed + "/title-data.json")
        << json{{"GameBalance", {{"GameBalanceVersionString", "1.0"}, {"GameBalanceMinorVersionNumber", 4}, {"x", 1}}}}.dump();
    StartService(seed);
    const std::string t = NewPlayer("dev-gb");
    struct Case {
        const char* version;
        int minor;
        bool served;
    };
    for (const Case c : {Case{"1.0", 3, true}, Case{"1.0", 4, false}, Case{"2.0", 0, false}}) {
        SCOPED_TRACE(std::string(c.version) + "." + std::to_string(c.minor));
        auto r = Function(t, "RetrieveGameBalance", {{"gb_version_string", c.version}, {"gb_minor_version_int", c.minor}});
        // When nothing newer exists the call still answers, but its result is not an object.
        EXPECT_EQ(r.data()["functionResult"].is_object(), c.served) << r.body.dump();
    }
}

TEST_P(BackendServiceTest, AcknowledgedWritesAreThereForTheNextStoreOnTheSameDatabase) {
    const std::string t = NewPlayer("dev-reopen");
    ASSERT_EQ(Call("UpdateUserData", t, {{"data", {{"k", "v"}}}}).status, 200);
    // The service works on a reference to the store, so it must go first. The store is then closed
    // before it is opened again, so that the value can come only from the database and not from
    // memory.
    service.reset();
    store.reset();
    store = OpenAgain();
    StartService();
    EXPECT_EQ(Call("GetUserData", t, json::object()).data()["data"]["k"]["value"], "v") << "the session lives in the store too";
}

} // namespace
} // namespace tw::test
