/*
 * Gives each test a database of its own, runs the service on it and sends calls as text, the way a
 * client would. SetUp turns the suite's parameter into a store spec, a SQLite file in a temporary
 * folder or a fresh PostgreSQL schema, and opens it; TearDown removes both. The service starts at
 * the first call unless a test has started it, so config must be changed before then. The other
 * call helpers all end in CallText.
 */
#include "StoreFixture.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>

#include "platform/service/ServiceJson.h"
#include "support/EngineTest.h"

namespace tw::test {

namespace {

// Runs one statement on a connection of its own. Only a command that returns no rows counts as
// done; a SELECT would give false.
bool PgExec(const std::string& conninfo, const std::string& sql, std::string* error) {
    PGconn* c = PQconnectdb(conninfo.c_str());
    bool ok = PQstatus(c) == CONNECTION_OK;
    if (ok) {
        PGresult* r = PQexec(c, sql.c_str());
        ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
    }
    // The message belongs to the connection, so it is copied before PQfinish, which is needed even
    // when connecting failed.
    if (!ok && error) *error = PQerrorMessage(c);
    PQfinish(c);
    return ok;
}

} // namespace

std::string TestPostgres() {
    const char* v = std::getenv("TW_TEST_POSTGRES");
    return v ? v : "";
}

void StoreTest::SetUp() {
    dir = MakeTempDir("tw-store");
    if (GetParam() == "sqlite") {
        storeSpec = "sqlite:" + dir + "/backend.db";
    } else {
        const std::string server = TestPostgres();
        // Skipping returns from SetUp at once, with `store` null and `schema_` empty; TearDown
        // still runs and copes with both.
        if (server.empty()) GTEST_SKIP() << "no PostgreSQL server for tests (TW_TEST_POSTGRES is not set)";
        schema_ = "t_" + platform::service::RandomHex(8);
        std::string error;
        ASSERT_TRUE(PgExec(server, "CREATE SCHEMA " + schema_, &error)) << error;
        // Each test has a schema of its own; the store's tables go there.
        storeSpec = server + (server.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
    }
    store = OpenAgain();
}

void StoreTest::TearDown() {
    // The service uses the store, so it goes first; both are gone before the schema and folder
    // under them are dropped.
    service.reset();
    store.reset();
    if (!schema_.empty()) PgExec(TestPostgres(), "DROP SCHEMA " + schema_ + " CASCADE", nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::unique_ptr<platform::service::Store> StoreTest::OpenAgain() { return platform::service::OpenStore(storeSpec); }

void StoreTest::StartService(const std::string& seedDir) {
    platform::service::ServiceConfig c = config;
    // Reads clockMs at each call, so a test can move time on while the service runs.
    c.nowMs = [this] { return clockMs; };
    c.seedDir = seedDir;
    service = std::make_unique<platform::service::BackendService>(*store, c);
}

Answer StoreTest::CallText(const std::string& op, const std::string& ticket, const std::string& body) {
    if (!service) StartService();
    auto reply = service->Call(op, ticket, body);
    // With exceptions off, text that is not JSON gives a discarded value, which the next line
    // reports with the text itself.
    Answer a{reply.status, json::parse(reply.body, nullptr, false)};
    EXPECT_FALSE(a.body.is_discarded()) << "the answer is not JSON: " << reply.body;
    return a;
}

Answer StoreTest::Call(const std::string& op, const std::string& ticket, const json& args) {
    return CallText(op, ticket, args.dump());
}

std::string StoreTest::NewPlayer(const std::string& device, std::string* playerId) {
    auto a = Call("LoginWithDeviceId",
                  "", {{"titleId", platform::service::kDefaultTitleId}, {"deviceId", device}, {"createAccount", true}});
    EXPECT_EQ(a.status, 200) << a.body.dump();
    if (playerId) *playerId = a.data().value("playerId", "");
    return a.data().value("sessionTicket", "");
}

Answer StoreTest::Function(const std::string& ticket, const std::string& name, const json& parameter) {
    return Call("ExecuteFunction", ticket, {{"functionName", name}, {"functionParameter", parameter}});
}

} // namespace tw::test
