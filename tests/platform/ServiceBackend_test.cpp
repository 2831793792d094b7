// The game's client of the backend: answers on the main thread, the session kept and dropped as
// the service says, the same client over HTTP.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/MainThreadQueue.h"
#include "platform/ServiceBackend.h"
#include "platform/service/BackendHttp.h"
#include "platform/service/BackendService.h"
#include "platform/service/SqliteStore.h"
#include "support/EngineTest.h"

namespace {

using nlohmann::json;
using platform::Backend;
using platform::BackendError;

// Joins the client straight to a BackendService in the same process, over a SQLite store in the
// test's data folder and with a clock the test moves by hand. Calls run on worker threads and
// their callbacks on the main thread, so a test makes its calls, runs Answer() and only then looks
// at the results.
class ServiceBackendTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        store = std::make_unique<platform::service::SqliteStore>(dataDir + "/backend.db");
        platform::service::ServiceConfig config;
        // Reads the fixture's clock at each call, so a test can move time on after the service is
        // built.
        config.nowMs = [this] { return serverClockMs.load(); };
        service = std::make_unique<platform::service::BackendService>(*store, config);
        // The client's function holds a bare pointer to the service, so the service must outlive
        // each call the client has under way.
        auto* s = service.get();
        client = std::make_unique<platform::ServiceBackend>(
            [s](std::string_view op, std::string_view t, std::string_view b) { return s->Call(op, t, b); }, nullptr);
    }
    void TearDown() override {
        // Workers may still be inside the service, so they are joined before anything goes. Then
        // client, service and store are released in the reverse order of their making, since each
        // was built on the next.
        engine::WorkerThreads::JoinAll();
        client.reset();
        service.reset();
        store.reset();
        EngineTest::TearDown();
    }
    // The call's worker finishes, then its answer reaches the main thread.
    void Answer() {
        // Joining first makes sure the answer is already queued when the frame runs; the other way
        // round, the frame could pass before the worker had finished.
        engine::WorkerThreads::JoinAll();
        Frames(1);
    }
    // On return the callback has run, so playerId is set. A failed login is not reported here and
    // leaves playerId as it was, so a caller that must tell the two apart clears it first.
    void LogIn(Backend& backend, const std::string& device) {
        Backend::LoginRequest request;
        request.titleId = platform::service::kDefaultTitleId;
        request.deviceId = device;
        request.createAccount = true;
        backend.Login(request, [this](const Backend::LoginResult& r) { playerId = r.playerId; }, nullptr);
        Answer();
    }

    // Atomic because the service reads it on worker threads while the test changes it on its own.
    std::atomic<int64_t> serverClockMs{1'700'000'000'000};
    std::unique_ptr<platform::service::Store> store;
    std::unique_ptr<platform::service::BackendService> service;
    std::unique_ptr<platform::ServiceBackend> client;
    std::string playerId;
};

TEST_F(ServiceBackendTest, AnswersReachTheMainThreadAndAGoneSessionIsDropped) {
    ASSERT_FALSE(client->IsClientLoggedIn());
    Backend::LoginRequest request;
    request.titleId = platform::service::kDefaultTitleId;
    request.deviceId = "client-dev";
    request.createAccount = true;
    bool called = false;
    client->Login(request, [&](const Backend::LoginResult& r) {
        called = true;
        playerId = r.playerId;
        EXPECT_TRUE(r.newlyCreated);
    }, nullptr);
    // The two halves of Answer() are taken apart here, to look between them: the worker is done,
    // but no frame has run yet.
    engine::WorkerThreads::JoinAll();
    EXPECT_FALSE(called) << "answers wait for the main thread's next frame";
    Frames(1);
    ASSERT_TRUE(called);
    EXPECT_TRUE(client->IsClientLoggedIn());

    Backend::FunctionResult saved;
    // saveData is JSON carried as text inside the JSON parameter, hence the two dumps. The
    // function's result comes back as text too and is parsed below.
    client->ExecuteFunction("CheckAndSave", json{{"saveData", json{{"totalBlocks", 5}}.dump()}}.dump(),
                            [&](const Backend::FunctionResult& r) { saved = r; }, nullptr);
    // Sent without waiting for CheckAndSave; the one Answer() below covers both calls. They write
    // different keys, so neither order of arrival changes what is read back.
    client->UpdateUserData({{"note", "kept"}}, {}, false, nullptr, nullptr);
    Answer();
    ASSERT_TRUE(saved.functionResult);
    EXPECT_EQ(json::parse(*saved.functionResult)["resultMessage"], "saved");
    EXPECT_EQ(saved.logs, std::vector<std::string>{"saved"});
    std::map<std::string, Backend::DataValue> data;
    client->GetUserData({"note", "saveData"}, [&](const auto& d) { data = d; }, nullptr);
    Answer();
    EXPECT_EQ(data["note"].value, "kept");
    EXPECT_EQ(data["note"].permission, "Private");
    EXPECT_EQ(data.count("saveData"), 1u);

    BackendError error;
    // The parameter is not JSON, so the call fails before it is sent; error code 0 marks a failure
    // that is no answer of the service.
    client->ExecuteFunction("UnixCheck", "{not json", nullptr, [&](const BackendError& e) { error = e; });
    Answer();
    EXPECT_EQ(error.code, 0);
    EXPECT_TRUE(client->IsClientLoggedIn()) << "a call that never left keeps the session";

    // 25 hours on, the session has run out by the service's clock. The next call is answered with
    // 1153, and on that answer the client drops its session.
    serverClockMs += 25LL * 3600 * 1000;
    client->GetServerTime(nullptr, [&](const BackendError& e) { error = e; });
    Answer();
    EXPECT_EQ(error.code, 1153);
    EXPECT_FALSE(client->IsClientLoggedIn()) << "the login gate logs in again";
}

TEST_F(ServiceBackendTest, TheSameClientSpeaksToAServerOverHttp) {
    // Port 0 lets the system pick a free one, and Bind() returns which. It has to run before the
    // URL is built.
    platform::service::BackendHttpServer server(*service, {"127.0.0.1", 0, 8});
    const int port = server.Bind();
    std::thread serving([&] { server.Serve(); });
    {
        auto http = platform::ServiceBackend::OverHttp("http://127.0.0.1:" + std::to_string(port));
        LogIn(*http, "http-client-dev");
        EXPECT_EQ(playerId.size(), 16u);
        EXPECT_TRUE(http->IsClientLoggedIn());
        int64_t serverTime = 0;
        http->GetServerTime([&](int64_t t) { serverTime = t; }, nullptr);
        Answer();
        EXPECT_EQ(serverTime, serverClockMs / 1000);
        // No worker may still be using the HTTP client when the scope ends and destroys it.
        engine::WorkerThreads::JoinAll();
    }
    // Stop() lets Serve() return, so the join can end. The thread must be joined before `server`
    // and `serving` leave scope: it uses the server by reference, and destroying a joinable
    // std::thread ends the program.
    server.Stop();
    serving.join();

    auto unreachable = platform::ServiceBackend::OverHttp("http://127.0.0.1:1");
    // Starts at -1 so that the 0 expected below can only have come from the failure callback.
    BackendError error{-1, ""};
    Backend::LoginRequest request;
    request.titleId = platform::service::kDefaultTitleId;
    request.deviceId = "x";
    unreachable->Login(request, nullptr, [&](const BackendError& e) { error = e; });
    Answer();
    EXPECT_EQ(error.code, 0) << "not reached";
    EXPECT_NE(error.message.find("did not answer"), std::string::npos) << error.message;
}

// The embedded store: a file that holds no store, or a damaged one, is kept aside and a fresh
// store takes its place, so the backend works again; a sound one is opened as it is.
TEST_F(ServiceBackendTest, ADamagedOrEmptyEmbeddedStoreIsKeptAsideAndMadeAnew) {
    // This test works on embedded backends with a store of their own, so the fixture's are closed;
    // TearDown's resets then find empty pointers and do nothing.
    client.reset();
    service.reset();
    store.reset();
    const std::string folder = dataDir + "/embedded";
    const std::string db = folder + "/backend.db";
    // Binary mode keeps the bytes exact for the comparisons below. A file that cannot be opened
    // reads as an empty string.
    auto readAll = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // A sound store with an account in it, whose bytes the damaged cases start from.
    std::filesystem::create_directories(folder);
    {
        auto embedded = platform::ServiceBackend::Embedded(folder, "");
        EXPECT_EQ(embedded->StoreSetAside(), "");
        EXPECT_TRUE(embedded->StoreMadeAnew()) << "no store was there: it begins empty";
        LogIn(*embedded, "device-a");
        ASSERT_FALSE(playerId.empty());
        engine::WorkerThreads::JoinAll();
    }
    const std::string sound = readAll(db);
    // The damage below starts at byte 4096, so a smaller file would come out of the loop
    // unchanged.
    ASSERT_GT(sound.size(), 4096u);
    // The temporary backend is destroyed at the end of this statement, which closes the store
    // again.
    EXPECT_FALSE(platform::ServiceBackend::Embedded(folder, "")->StoreMadeAnew()) << "the sound store is opened as it is";
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string garbledPages = sound;
    // The first 4096 bytes, with SQLite's file header, stay whole, so the file still passes for a
    // database and the damage shows only in its pages. From there bytes 4096, 4193, 4290 and so on
    // are overwritten, some 42 in each 4 KiB.
    for (size_t at = 4096; at < garbledPages.size(); at += 97) garbledPages[at] = static_cast<char>(0xA5);
    const Case cases[] = {
        {"an empty file", ""},
        {"no database at all", "these are not the bytes of a database"},
        {"a database whose pages are damaged", garbledPages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears away the ".bad" file of the case before, so the one checked below was made
        // by this case.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The unnamed stream is closed at the end of the statement, so the bytes are on file
        // before Embedded() opens it.
        std::ofstream(db, std::ios::binary) << c.bytes;
        auto embedded = platform::ServiceBackend::Embedded(folder, "");
        EXPECT_EQ(embedded->StoreSetAside(), db + ".bad");
        EXPECT_TRUE(embedded->StoreMadeAnew());
        EXPECT_EQ(readAll(db + ".bad"), c.bytes);  // kept as it was
        // Without this, the id from an earlier login would hide a failed one.
        playerId.clear();
        LogIn(*embedded, "device-b");
        EXPECT_FALSE(playerId.empty()) << "the fresh store takes logins";
        engine::WorkerThreads::JoinAll();
    }
}

} // namespace

// A leaderboard answer of the wrong shape reaches the caller as a failed call, never as numbers
// read wrong or a throw on the main thread.
TEST_F(ServiceBackendTest, AMalformedLeaderboardAnswerIsAFailedCall) {
    struct Case {
        const char* name;
        const char* data;
        bool read;
    };
    // 4294967296 is 2^32, whose low 32 bits are all zero: cut down to 32 bits it would pass for a
    // score of 0 instead of failing.
    const Case cases[] = {
        {"good, with its reset", R"({"leaderboard":[{"playerId":"A","position":0,"statValue":75}],"nextReset":1700000000})", true},
        {"a value past 32 bits", R"({"leaderboard":[{"playerId":"A","position":0,"statValue":4294967296}]})", false},
        {"a position as text", R"({"leaderboard":[{"playerId":"A","position":"0","statValue":1}]})", false},
        {"a reset that is no time", R"({"leaderboard":[],"nextReset":"soon"})", false},
        {"no list", R"({"entries":[]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The status and the code inside the body both say 200, so only the shape of `data` can
        // make the call fail.
        const std::string body = std::string(R"({"code":200,"data":)") + c.data + "}";
        // Stands in for the service and gives the same reply to whatever is called. It holds its
        // own copy of the body, as it runs on a worker.
        platform::ServiceBackend fake([body](std::string_view, std::string_view, std::string_view) {
            return platform::service::Reply{200, body};
        }, nullptr);
        std::optional<Backend::Leaderboard> board;
        bool failed = false;
        fake.GetLeaderboard("teamTotals", 0, 10, [&](const Backend::Leaderboard& b) { board = b; },
                            [&](const BackendError&) { failed = true; });
        Answer();
        EXPECT_EQ(board.has_value(), c.read);
        // Together with the line above: exactly one of the two callbacks must have run, never both
        // and never neither.
        EXPECT_EQ(failed, !c.read);
        if (board) {
            EXPECT_EQ(board->nextReset, 1700000000);
        }
    }
}
