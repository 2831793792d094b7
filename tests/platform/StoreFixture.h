#pragma once
// Runs one test body against each store: SQLite in a private folder, and PostgreSQL in a private
// schema of the server named by TW_TEST_POSTGRES (a libpq connection string); without it the
// PostgreSQL half is skipped. `Call` speaks to the service the way both of its fronts do.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/service/BackendService.h"
#include "platform/service/Store.h"

namespace tw::test {

using nlohmann::json;

struct Answer {
    int status = 0;
    json body;
    const json& data() const { return body["data"]; }
    int errorCode() const { return body.value("errorCode", 0); }
};

// Connection string of the PostgreSQL server for tests, or empty.
std::string TestPostgres();

class StoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new store on the same database (another process would see the same).
    std::unique_ptr<platform::service::Store> OpenAgain();
    // Starts the service on the store with `config` (its clock and seed folder set here);
    // `seedDir` as ServiceConfig::seedDir.
    void StartService(const std::string& seedDir = "");

    Answer Call(const std::string& op, const std::string& ticket, const json& args);
    Answer CallText(const std::string& op, const std::string& ticket, const std::string& body);
    // Logs a new device in and gives its session ticket (and player id through `playerId`).
    std::string NewPlayer(const std::string& device, std::string* playerId = nullptr);
    // Runs a server function; the answer's data holds functionResult, logs and any error.
    Answer Function(const std::string& ticket, const std::string& name, const json& parameter);

    int64_t clockMs = 1'700'000'000'000;
    platform::service::ServiceConfig config;
    std::string dir;
    std::string storeSpec;  // what OpenStore takes
    std::unique_ptr<platform::service::Store> store;
    std::unique_ptr<platform::service::BackendService> service;

private:
    std::string schema_;
};

// The store kinds to run a suite on.
inline std::string StoreName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }
#define TW_STORE_SUITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Stores, Suite, ::testing::Values("sqlite", "postgresql"), ::tw::test::StoreName)

} // namespace tw::test
