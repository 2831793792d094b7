#pragma once
// The game backend's service: logins and session tickets, per-player data, server functions,
// title data, catalogue, inventory, currencies, statistics, leaderboards, segments and news, all
// over one `Store`. A request is an operation name, the caller's session ticket and a JSON body;
// the answer is a status and a JSON body. The in-game backend calls it directly, the
// `tunnelwight-backend` program over HTTP; both get exactly the same answers. Thread-safe: every
// request runs in its own store transaction.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/service/BackendProtocol.h"
#include "platform/service/ServerFunctions.h"

namespace platform::service {

class Store;

struct ServiceConfig {
    std::string titleId = kDefaultTitleId;
    int64_t sessionSeconds = 24 * 3600;
    // Folder with title-data.json, catalog.json and news.json, loaded into the store at start;
    // empty: nothing is loaded.
    std::string seedDir;
    // Unix milliseconds; the wall clock when empty. Tests move it by hand.
    std::function<int64_t()> nowMs;
    // Where the service reports failures of the store (their detail never goes to the caller).
    std::function<void(const std::string&)> log;
    // The most blocks one request may add to the team event (more is refused, not cut).
    int64_t maxTeamContribution = 100000;
    // A player's stored data, in bytes: each value, and all keys and values together. The game
    // writes one save of at most 800 KiB and a few short values.
    int64_t maxValueBytes = 800 * 1024;
    int64_t maxPlayerDataBytes = 2 * 1024 * 1024;
};

struct Reply {
    int status = 200;
    std::string body;  // {"code":200,"data":{...}} or {"code":N,"error":NAME,"errorCode":N,"errorMessage":TEXT}
};

// What a request may be at most. The body limit leaves the save record plenty of room; a value
// is held to ServiceConfig::maxValueBytes.
struct ServiceLimits {
    static constexpr size_t kMaxBodyBytes = 1 << 20;
    static constexpr size_t kMaxValueBytes = 800 * 1024;  // the largest the save's rule lets through
    static constexpr size_t kMaxKeysPerCall = 32;
    static constexpr int kMaxDepth = 64;
};

class BackendService {
public:
    // Loads the seed folder into the store; throws std::runtime_error naming the file and the
    // fault when a seed file is malformed (nothing of it is kept).
    BackendService(Store& store, ServiceConfig config);
    ~BackendService();

    Reply Call(std::string_view operation, std::string_view ticket, std::string_view body);

    // The server functions by name; the built-in ones are registered at construction.
    ServerFunctions& Functions();
    int64_t NowMs() const;
    const ServiceConfig& Config() const;
    Store& GetStore();

    // Server-side grants (nothing a client may call): an item into a player's inventory, or an
    // amount added to a currency. Used by operators' tools and tests.
    std::string GrantItem(const std::string& playerId, const std::string& itemId, const std::string& itemClass,
                          int64_t uses, const std::string& customData = "{}");
    void AddCurrency(const std::string& playerId, const std::string& code, int64_t amount);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The session ticket's digest, as the store keeps it.
std::string TicketDigest(std::string_view ticket);
// `bytes` random bytes from OpenSSL as lowercase hexadecimal.
std::string RandomHex(size_t bytes);

} // namespace platform::service
