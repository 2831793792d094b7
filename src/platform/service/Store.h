#pragma once
// Where the backend keeps its players: the store runs each request's work in one transaction and
// returns once it is committed, so an answered write is on disk. `StoreTx` holds every query,
// written once in SQL that both databases take; `SqliteStore` and `PostgresStore` differ only in
// how they hand out connections and commit. A player's writes are serialised: SQLite has one
// writer, PostgreSQL locks the player's row (`LockPlayer`) for the rest of the transaction.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/service/Database.h"

namespace platform::service {

// The kinds of id a player logs in with; stored by name.
namespace IdKind {
inline constexpr const char* Device = "device";
inline constexpr const char* Custom = "custom";
inline constexpr const char* Social = "social";
} // namespace IdKind

struct SessionRow {
    std::string playerId;
    std::string loginKind;
    int64_t expiresMs = 0;
};

struct DataRow {
    std::string key;
    std::string value;
    std::string permission;
    int64_t updatedMs = 0;
};

struct LeaderboardRow {
    std::string playerId;
    int64_t position = 0;
    int64_t value = 0;
};

struct CatalogRow {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string customData;
};

struct ItemRow {
    std::string instanceId;
    std::string itemId;
    std::string itemClass;
    int64_t remainingUses = 0;
    std::string customData;
};

struct NewsRow {
    std::string newsId;
    std::string title;
    std::string body;
    int64_t published = 0;  // Unix seconds
};

class StoreTx {
public:
    explicit StoreTx(Connection& connection) : c_(connection) {}

    // ---- players and the ids they log in with ----
    std::optional<std::string> FindPlayer(const std::string& kind, const std::string& ident);
    bool PlayerExists(const std::string& playerId);
    // False when the id is taken (ids are random, so the caller draws again).
    bool CreatePlayer(const std::string& playerId, int64_t nowMs, bool shared = false);
    void DeletePlayer(const std::string& playerId);
    bool IsShared(const std::string& playerId);
    // Gives the id to the player unless another player holds it; true when the player holds it now.
    bool ClaimIdentity(const std::string& kind, const std::string& ident, const std::string& playerId);
    // Gives the id to the player even when another holds it (a forced link moves it).
    void MoveIdentity(const std::string& kind, const std::string& ident, const std::string& playerId);
    // Removes the player's ids of a kind (only `ident` when given); the number removed.
    int64_t RemoveIdentities(const std::string& playerId, const std::string& kind, const std::string& ident = "");
    // The player's ids of a kind, in id order.
    std::vector<std::string> Identities(const std::string& playerId, const std::string& kind);
    int64_t PlayerCreatedMs(const std::string& playerId);
    // Holds the player's row until the transaction ends, so two requests of one player never
    // interleave (a no-op on SQLite, where writes never run side by side).
    void LockPlayer(const std::string& playerId);

    // ---- sessions (by the digest of their ticket; the ticket itself is never stored) ----
    void PutSession(const std::string& ticketHash, const std::string& playerId, const std::string& loginKind,
                    int64_t expiresMs);
    std::optional<SessionRow> GetSession(const std::string& ticketHash);
    void DropExpiredSessions(const std::string& playerId, int64_t nowMs);

    // ---- per-player data ----
    std::optional<DataRow> GetData(const std::string& playerId, const std::string& key);
    std::vector<DataRow> GetAllData(const std::string& playerId);
    void PutData(const std::string& playerId, const std::string& key, const std::string& value,
                 const std::string& permission, int64_t nowMs);
    void RemoveData(const std::string& playerId, const std::string& key);
    // The (player, key) pairs written since the last call. The service checks them against the
    // limits after each request; the requests of one transaction run one after another.
    std::vector<std::pair<std::string, std::string>> TakeDataWrites();
    // Each of the player's keys with the size of its value in bytes.
    std::vector<std::pair<std::string, int64_t>> DataSizes(const std::string& playerId);

    // ---- statistics and leaderboards ----
    // Statistics of a board that starts again now and then count only when last written at or
    // after `sinceMs`, the start of the board's current period (0: every value counts).
    std::optional<int64_t> GetStatistic(const std::string& playerId, const std::string& name, int64_t sinceMs = 0);
    std::vector<std::pair<std::string, int64_t>> GetStatistics(const std::string& playerId);
    void PutStatistic(const std::string& playerId, const std::string& name, int64_t value, int64_t nowMs);
    // Adds in one statement (no other writer comes between the read and the write, on either
    // database): a value last written before `sinceMs` counts as 0; the sum is held at the 32-bit
    // top. The new value.
    int64_t AddStatistic(const std::string& playerId, const std::string& name, int64_t add, int64_t sinceMs, int64_t nowMs);
    // Highest first; equal values by player id.
    std::vector<LeaderboardRow> Leaderboard(const std::string& name, int64_t start, int64_t count, int64_t sinceMs = 0);
    // The player's 0-based place, or none when the player has no such statistic.
    std::optional<int64_t> Position(const std::string& playerId, const std::string& name, int64_t sinceMs = 0);

    // ---- receipts of requests a client may send again (its answer lost) ----
    // True the first time the player's receipt id is seen; false when it was applied before.
    bool PutReceipt(const std::string& playerId, const std::string& receiptId, int64_t nowMs);
    void DropReceipts(const std::string& playerId, int64_t olderThanMs);

    // ---- title data, catalogue, news ----
    std::map<std::string, std::string> GetTitleData();
    std::optional<std::string> GetTitleValue(const std::string& key);
    void PutTitleValue(const std::string& key, const std::string& value);
    void RemoveTitleValue(const std::string& key);
    std::vector<CatalogRow> Catalog(const std::string& version);
    void PutCatalogItem(const std::string& version, int64_t position, const CatalogRow& item);
    void ClearCatalog(const std::string& version);
    std::vector<NewsRow> News(int64_t count);
    void PutNews(const NewsRow& news);
    void ClearNews();

    // ---- inventory and virtual currencies ----
    std::vector<ItemRow> Inventory(const std::string& playerId);
    std::optional<ItemRow> GetItem(const std::string& playerId, const std::string& instanceId);
    void PutItem(const std::string& playerId, const ItemRow& item, int64_t nowMs);
    void SetItemUses(const std::string& playerId, const std::string& instanceId, int64_t uses);
    void RemoveItem(const std::string& playerId, const std::string& instanceId);
    std::map<std::string, int64_t> Currencies(const std::string& playerId);
    void PutCurrency(const std::string& playerId, const std::string& code, int64_t balance);

private:
    Connection& c_;
    std::vector<std::pair<std::string, std::string>> dataWrites_;
};

class Store {
public:
    virtual ~Store() = default;
    // Runs `work` in one transaction and commits it. An exception from `work` rolls back its
    // changes and reaches the caller; a failed commit throws StoreError.
    virtual void Read(const std::function<void(StoreTx&)>& work) = 0;
    virtual void Write(const std::function<void(StoreTx&)>& work) = 0;
    virtual std::string Kind() const = 0;
};

// "sqlite:PATH" or a PostgreSQL connection URI ("postgresql://..." or "postgres://..."). Throws
// StoreError when the store cannot be opened or its schema made.
std::unique_ptr<Store> OpenStore(const std::string& spec);

// The tables, the same text for both databases.
const char* StoreSchema();

} // namespace platform::service
