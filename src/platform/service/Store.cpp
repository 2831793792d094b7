// The store's queries, written once for both databases. Every statement has a fixed id under
// which each connection keeps it prepared; outside values only ever travel as parameters.
#include "platform/service/Store.h"

#include <charconv>
#include <utility>

#include "platform/service/PostgresStore.h"
#include "platform/service/SqliteStore.h"

namespace platform::service {

int64_t SqlRows::Int(size_t row, size_t column) const {
    const auto& v = at(row, column);
    int64_t out = 0;
    if (!v) return 0;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || p != v->data() + v->size()) throw StoreError("not a whole number in the store: " + *v);
    return out;
}

const char* StoreSchema() {
    return R"SQL(
CREATE TABLE IF NOT EXISTS players (
  player_id TEXT PRIMARY KEY,
  created BIGINT NOT NULL,
  shared INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS identities (
  kind TEXT NOT NULL,
  ident TEXT NOT NULL,
  player_id TEXT NOT NULL,
  PRIMARY KEY (kind, ident));
CREATE INDEX IF NOT EXISTS identities_by_player ON identities (player_id, kind);
CREATE TABLE IF NOT EXISTS sessions (
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL,
  login_kind TEXT NOT NULL,
  expires BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player_id, expires);
CREATE TABLE IF NOT EXISTS player_data (
  player_id TEXT NOT NULL,
  data_key TEXT NOT NULL,
  data_value TEXT NOT NULL,
  permission TEXT NOT NULL,
  updated BIGINT NOT NULL,
  PRIMARY KEY (player_id, data_key));
CREATE TABLE IF NOT EXISTS statistics (
  player_id TEXT NOT NULL,
  name TEXT NOT NULL,
  stat_value BIGINT NOT NULL,
  updated BIGINT NOT NULL,
  PRIMARY KEY (player_id, name));
CREATE INDEX IF NOT EXISTS statistics_by_value ON statistics (name, stat_value DESC, player_id);
CREATE TABLE IF NOT EXISTS title_data (
  data_key TEXT PRIMARY KEY,
  data_value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS catalog_items (
  catalog_version TEXT NOT NULL,
  item_id TEXT NOT NULL,
  position BIGINT NOT NULL,
  item_class TEXT NOT NULL,
  display_name TEXT NOT NULL,
  custom_data TEXT NOT NULL,
  PRIMARY KEY (catalog_version, item_id));
CREATE TABLE IF NOT EXISTS inventory (
  instance_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL,
  item_id TEXT NOT NULL,
  item_class TEXT NOT NULL,
  remaining_uses BIGINT NOT NULL,
  custom_data TEXT NOT NULL,
  granted BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS inventory_by_player ON inventory (player_id, granted);
CREATE TABLE IF NOT EXISTS currencies (
  player_id TEXT NOT NULL,
  code TEXT NOT NULL,
  balance BIGINT NOT NULL,
  PRIMARY KEY (player_id, code));
CREATE TABLE IF NOT EXISTS receipts (
  player_id TEXT NOT NULL,
  receipt_id TEXT NOT NULL,
  applied BIGINT NOT NULL,
  PRIMARY KEY (player_id, receipt_id));
CREATE TABLE IF NOT EXISTS news (
  news_id TEXT PRIMARY KEY,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  published BIGINT NOT NULL);
)SQL";
}

namespace {

// ---- statements ----
// Ids are stable per statement; a new statement takes the next free number.
const SqlStatement kFindPlayer{1, "SELECT player_id FROM identities WHERE kind = $1 AND ident = $2"};
const SqlStatement kPlayerExists{2, "SELECT shared FROM players WHERE player_id = $1"};
const SqlStatement kCreatePlayer{
    3, "INSERT INTO players (player_id, created, shared) VALUES ($1, $2, $3) ON CONFLICT (player_id) DO NOTHING"};
const SqlStatement kClaimIdentity{4,
                                  "INSERT INTO identities (kind, ident, player_id) VALUES ($1, $2, $3) "
                                  "ON CONFLICT (kind, ident) DO NOTHING"};
const SqlStatement kMoveIdentity{5,
                                 "INSERT INTO identities (kind, ident, player_id) VALUES ($1, $2, $3) "
                                 "ON CONFLICT (kind, ident) DO UPDATE SET player_id = excluded.player_id"};
const SqlStatement kRemoveIdentities{6, "DELETE FROM identities WHERE player_id = $1 AND kind = $2"};
const SqlStatement kRemoveIdentity{7, "DELETE FROM identities WHERE player_id = $1 AND kind = $2 AND ident = $3"};
const SqlStatement kIdentities{
    8, "SELECT ident FROM identities WHERE player_id = $1 AND kind = $2 ORDER BY ident"};
const SqlStatement kPlayerCreated{9, "SELECT created FROM players WHERE player_id = $1"};
const SqlStatement kLockPlayer{10, "SELECT player_id FROM players WHERE player_id = $1 FOR UPDATE",
                               "SELECT player_id FROM players WHERE player_id = ?1"};
const SqlStatement kPutSession{
    11, "INSERT INTO sessions (ticket_hash, player_id, login_kind, expires) VALUES ($1, $2, $3, $4)"};
const SqlStatement kGetSession{12, "SELECT player_id, login_kind, expires FROM sessions WHERE ticket_hash = $1"};
const SqlStatement kDropSessions{13, "DELETE FROM sessions WHERE player_id = $1 AND expires <= $2"};
const SqlStatement kGetData{
    14, "SELECT data_key, data_value, permission, updated FROM player_data WHERE player_id = $1 AND data_key = $2"};
const SqlStatement kGetAllData{
    15, "SELECT data_key, data_value, permission, updated FROM player_data WHERE player_id = $1 ORDER BY data_key"};
const SqlStatement kPutData{16,
                            "INSERT INTO player_data (player_id, data_key, data_value, permission, updated) "
                            "VALUES ($1, $2, $3, $4, $5) ON CONFLICT (player_id, data_key) DO UPDATE SET "
                            "data_value = excluded.data_value, permission = excluded.permission, "
                            "updated = excluded.updated"};
const SqlStatement kRemoveData{17, "DELETE FROM player_data WHERE player_id = $1 AND data_key = $2"};
const SqlStatement kGetStatistic{18,
                                 "SELECT stat_value FROM statistics WHERE player_id = $1 AND name = $2 AND updated >= $3"};
const SqlStatement kGetStatistics{19, "SELECT name, stat_value FROM statistics WHERE player_id = $1 ORDER BY name"};
const SqlStatement kPutStatistic{20,
                                 "INSERT INTO statistics (player_id, name, stat_value, updated) VALUES ($1, $2, $3, $4) "
                                 "ON CONFLICT (player_id, name) DO UPDATE SET stat_value = excluded.stat_value, "
                                 "updated = excluded.updated"};
const SqlStatement kLeaderboard{21,
                                "SELECT player_id, stat_value FROM statistics WHERE name = $1 AND updated >= $4 "
                                "ORDER BY stat_value DESC, player_id LIMIT $2 OFFSET $3"};
const SqlStatement kPosition{22,
                             "SELECT COUNT(*) FROM statistics WHERE name = $1 AND updated >= $4 AND "
                             "(stat_value > $2 OR (stat_value = $2 AND player_id < $3))"};
const SqlStatement kTitleData{23, "SELECT data_key, data_value FROM title_data ORDER BY data_key"};
const SqlStatement kTitleValue{24, "SELECT data_value FROM title_data WHERE data_key = $1"};
const SqlStatement kPutTitleValue{25,
                                  "INSERT INTO title_data (data_key, data_value) VALUES ($1, $2) "
                                  "ON CONFLICT (data_key) DO UPDATE SET data_value = excluded.data_value"};
const SqlStatement kRemoveTitleValue{26, "DELETE FROM title_data WHERE data_key = $1"};
const SqlStatement kCatalog{27,
                            "SELECT item_id, item_class, display_name, custom_data FROM catalog_items "
                            "WHERE catalog_version = $1 ORDER BY position, item_id"};
const SqlStatement kPutCatalogItem{28,
                                   "INSERT INTO catalog_items (catalog_version, item_id, position, item_class, "
                                   "display_name, custom_data) VALUES ($1, $2, $3, $4, $5, $6) "
                                   "ON CONFLICT (catalog_version, item_id) DO UPDATE SET position = excluded.position, "
                                   "item_class = excluded.item_class, display_name = excluded.display_name, "
                                   "custom_data = excluded.custom_data"};
const SqlStatement kClearCatalog{29, "DELETE FROM catalog_items WHERE catalog_version = $1"};
const SqlStatement kNews{30, "SELECT news_id, title, body, published FROM news ORDER BY published DESC, news_id LIMIT $1"};
const SqlStatement kPutNews{31,
                            "INSERT INTO news (news_id, title, body, published) VALUES ($1, $2, $3, $4) "
                            "ON CONFLICT (news_id) DO UPDATE SET title = excluded.title, body = excluded.body, "
                            "published = excluded.published"};
const SqlStatement kClearNews{32, "DELETE FROM news"};
const SqlStatement kInventory{33,
                              "SELECT instance_id, item_id, item_class, remaining_uses, custom_data FROM inventory "
                              "WHERE player_id = $1 ORDER BY granted, instance_id"};
const SqlStatement kGetItem{34,
                            "SELECT instance_id, item_id, item_class, remaining_uses, custom_data FROM inventory "
                            "WHERE player_id = $1 AND instance_id = $2"};
const SqlStatement kPutItem{35,
                            "INSERT INTO inventory (instance_id, player_id, item_id, item_class, remaining_uses, "
                            "custom_data, granted) VALUES ($1, $2, $3, $4, $5, $6, $7)"};
const SqlStatement kSetItemUses{36, "UPDATE inventory SET remaining_uses = $3 WHERE player_id = $1 AND instance_id = $2"};
const SqlStatement kRemoveItem{37, "DELETE FROM inventory WHERE player_id = $1 AND instance_id = $2"};
const SqlStatement kCurrencies{38, "SELECT code, balance FROM currencies WHERE player_id = $1 ORDER BY code"};
const SqlStatement kPutCurrency{39,
                                "INSERT INTO currencies (player_id, code, balance) VALUES ($1, $2, $3) "
                                "ON CONFLICT (player_id, code) DO UPDATE SET balance = excluded.balance"};
const SqlStatement kDeletePlayer{40, "DELETE FROM players WHERE player_id = $1"};
// The conflict arm reads the row it has locked, so concurrent additions never lose one another.
const SqlStatement kAddStatistic{
    41,
    "INSERT INTO statistics (player_id, name, stat_value, updated) VALUES ($1, $2, LEAST($3::bigint, 2147483647), $5) "
    "ON CONFLICT (player_id, name) DO UPDATE SET stat_value = LEAST(2147483647, CASE WHEN statistics.updated >= $4::bigint "
    "THEN statistics.stat_value ELSE 0 END + excluded.stat_value), updated = excluded.updated RETURNING stat_value",
    "INSERT INTO statistics (player_id, name, stat_value, updated) VALUES (?1, ?2, MIN(?3, 2147483647), ?5) "
    "ON CONFLICT (player_id, name) DO UPDATE SET stat_value = MIN(2147483647, CASE WHEN statistics.updated >= ?4 "
    "THEN statistics.stat_value ELSE 0 END + excluded.stat_value), updated = excluded.updated RETURNING stat_value"};
const SqlStatement kPutReceipt{42,
                               "INSERT INTO receipts (player_id, receipt_id, applied) VALUES ($1, $2, $3) "
                               "ON CONFLICT (player_id, receipt_id) DO NOTHING"};
const SqlStatement kDropReceipts{43, "DELETE FROM receipts WHERE player_id = $1 AND applied < $2"};
// In bytes, not characters: what the limits count is what the database holds.
const SqlStatement kDataSizes{44, "SELECT data_key, octet_length(data_value) FROM player_data WHERE player_id = $1",
                              "SELECT data_key, length(CAST(data_value AS BLOB)) FROM player_data WHERE player_id = ?1"};

DataRow ToData(const SqlRows& r, size_t i) { return {r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Int(i, 3)}; }
ItemRow ToItem(const SqlRows& r, size_t i) { return {r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Int(i, 3), r.Text(i, 4)}; }

} // namespace

// ---- players ----

std::optional<std::string> StoreTx::FindPlayer(const std::string& kind, const std::string& ident) {
    auto r = c_.Run(kFindPlayer, {kind, ident});
    if (r.empty()) return std::nullopt;
    return r.Text(0, 0);
}

bool StoreTx::PlayerExists(const std::string& playerId) { return !c_.Run(kPlayerExists, {playerId}).empty(); }

bool StoreTx::CreatePlayer(const std::string& playerId, int64_t nowMs, bool shared) {
    return c_.Run(kCreatePlayer, {playerId, nowMs, int64_t{shared ? 1 : 0}}).changed == 1;
}

void StoreTx::DeletePlayer(const std::string& playerId) { c_.Run(kDeletePlayer, {playerId}); }

bool StoreTx::IsShared(const std::string& playerId) {
    auto r = c_.Run(kPlayerExists, {playerId});
    return !r.empty() && r.Int(0, 0) != 0;
}

bool StoreTx::ClaimIdentity(const std::string& kind, const std::string& ident, const std::string& playerId) {
    if (c_.Run(kClaimIdentity, {kind, ident, playerId}).changed == 1) return true;
    return FindPlayer(kind, ident) == playerId;
}

void StoreTx::MoveIdentity(const std::string& kind, const std::string& ident, const std::string& playerId) {
    c_.Run(kMoveIdentity, {kind, ident, playerId});
}

int64_t StoreTx::RemoveIdentities(const std::string& playerId, const std::string& kind, const std::string& ident) {
    if (ident.empty()) return c_.Run(kRemoveIdentities, {playerId, kind}).changed;
    return c_.Run(kRemoveIdentity, {playerId, kind, ident}).changed;
}

std::vector<std::string> StoreTx::Identities(const std::string& playerId, const std::string& kind) {
    auto r = c_.Run(kIdentities, {playerId, kind});
    std::vector<std::string> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.push_back(r.Text(i, 0));
    return out;
}

int64_t StoreTx::PlayerCreatedMs(const std::string& playerId) {
    auto r = c_.Run(kPlayerCreated, {playerId});
    return r.empty() ? 0 : r.Int(0, 0);
}

void StoreTx::LockPlayer(const std::string& playerId) { c_.Run(kLockPlayer, {playerId}); }

// ---- sessions ----

void StoreTx::PutSession(const std::string& ticketHash, const std::string& playerId, const std::string& loginKind,
                         int64_t expiresMs) {
    c_.Run(kPutSession, {ticketHash, playerId, loginKind, expiresMs});
}

std::optional<SessionRow> StoreTx::GetSession(const std::string& ticketHash) {
    auto r = c_.Run(kGetSession, {ticketHash});
    if (r.empty()) return std::nullopt;
    return SessionRow{r.Text(0, 0), r.Text(0, 1), r.Int(0, 2)};
}

void StoreTx::DropExpiredSessions(const std::string& playerId, int64_t nowMs) {
    c_.Run(kDropSessions, {playerId, nowMs});
}

// ---- per-player data ----

std::optional<DataRow> StoreTx::GetData(const std::string& playerId, const std::string& key) {
    auto r = c_.Run(kGetData, {playerId, key});
    if (r.empty()) return std::nullopt;
    return ToData(r, 0);
}

std::vector<DataRow> StoreTx::GetAllData(const std::string& playerId) {
    auto r = c_.Run(kGetAllData, {playerId});
    std::vector<DataRow> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.push_back(ToData(r, i));
    return out;
}

void StoreTx::PutData(const std::string& playerId, const std::string& key, const std::string& value,
                      const std::string& permission, int64_t nowMs) {
    c_.Run(kPutData, {playerId, key, value, permission, nowMs});
    dataWrites_.emplace_back(playerId, key);
}

std::vector<std::pair<std::string, std::string>> StoreTx::TakeDataWrites() { return std::exchange(dataWrites_, {}); }

std::vector<std::pair<std::string, int64_t>> StoreTx::DataSizes(const std::string& playerId) {
    auto r = c_.Run(kDataSizes, {playerId});
    std::vector<std::pair<std::string, int64_t>> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.emplace_back(r.Text(i, 0), r.Int(i, 1));
    return out;
}

void StoreTx::RemoveData(const std::string& playerId, const std::string& key) { c_.Run(kRemoveData, {playerId, key}); }

// ---- statistics ----

std::optional<int64_t> StoreTx::GetStatistic(const std::string& playerId, const std::string& name, int64_t sinceMs) {
    auto r = c_.Run(kGetStatistic, {playerId, name, sinceMs});
    if (r.empty()) return std::nullopt;
    return r.Int(0, 0);
}

std::vector<std::pair<std::string, int64_t>> StoreTx::GetStatistics(const std::string& playerId) {
    auto r = c_.Run(kGetStatistics, {playerId});
    std::vector<std::pair<std::string, int64_t>> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.emplace_back(r.Text(i, 0), r.Int(i, 1));
    return out;
}

void StoreTx::PutStatistic(const std::string& playerId, const std::string& name, int64_t value, int64_t nowMs) {
    c_.Run(kPutStatistic, {playerId, name, value, nowMs});
}

int64_t StoreTx::AddStatistic(const std::string& playerId, const std::string& name, int64_t add, int64_t sinceMs,
                              int64_t nowMs) {
    auto r = c_.Run(kAddStatistic, {playerId, name, add, sinceMs, nowMs});
    if (r.empty()) throw StoreError("an addition to a statistic gave no value");
    return r.Int(0, 0);
}

std::vector<LeaderboardRow> StoreTx::Leaderboard(const std::string& name, int64_t start, int64_t count, int64_t sinceMs) {
    auto r = c_.Run(kLeaderboard, {name, count, start, sinceMs});
    std::vector<LeaderboardRow> out;
    for (size_t i = 0; i < r.rows.size(); ++i)
        out.push_back({r.Text(i, 0), start + static_cast<int64_t>(i), r.Int(i, 1)});
    return out;
}

std::optional<int64_t> StoreTx::Position(const std::string& playerId, const std::string& name, int64_t sinceMs) {
    auto value = GetStatistic(playerId, name, sinceMs);
    if (!value) return std::nullopt;
    return c_.Run(kPosition, {name, *value, playerId, sinceMs}).Int(0, 0);
}

// ---- receipts ----

bool StoreTx::PutReceipt(const std::string& playerId, const std::string& receiptId, int64_t nowMs) {
    return c_.Run(kPutReceipt, {playerId, receiptId, nowMs}).changed == 1;
}

void StoreTx::DropReceipts(const std::string& playerId, int64_t olderThanMs) { c_.Run(kDropReceipts, {playerId, olderThanMs}); }

// ---- title data, catalogue, news ----

std::map<std::string, std::string> StoreTx::GetTitleData() {
    auto r = c_.Run(kTitleData, {});
    std::map<std::string, std::string> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out[r.Text(i, 0)] = r.Text(i, 1);
    return out;
}

std::optional<std::string> StoreTx::GetTitleValue(const std::string& key) {
    auto r = c_.Run(kTitleValue, {key});
    if (r.empty()) return std::nullopt;
    return r.Text(0, 0);
}

void StoreTx::PutTitleValue(const std::string& key, const std::string& value) { c_.Run(kPutTitleValue, {key, value}); }
void StoreTx::RemoveTitleValue(const std::string& key) { c_.Run(kRemoveTitleValue, {key}); }

std::vector<CatalogRow> StoreTx::Catalog(const std::string& version) {
    auto r = c_.Run(kCatalog, {version});
    std::vector<CatalogRow> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3)});
    return out;
}

void StoreTx::PutCatalogItem(const std::string& version, int64_t position, const CatalogRow& item) {
    c_.Run(kPutCatalogItem, {version, item.itemId, position, item.itemClass, item.displayName, item.customData});
}

void StoreTx::ClearCatalog(const std::string& version) { c_.Run(kClearCatalog, {version}); }

std::vector<NewsRow> StoreTx::News(int64_t count) {
    auto r = c_.Run(kNews, {count});
    std::vector<NewsRow> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.push_back({r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Int(i, 3)});
    return out;
}

void StoreTx::PutNews(const NewsRow& news) { c_.Run(kPutNews, {news.newsId, news.title, news.body, news.published}); }
void StoreTx::ClearNews() { c_.Run(kClearNews, {}); }

// ---- inventory and currencies ----

std::vector<ItemRow> StoreTx::Inventory(const std::string& playerId) {
    auto r = c_.Run(kInventory, {playerId});
    std::vector<ItemRow> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out.push_back(ToItem(r, i));
    return out;
}

std::optional<ItemRow> StoreTx::GetItem(const std::string& playerId, const std::string& instanceId) {
    auto r = c_.Run(kGetItem, {playerId, instanceId});
    if (r.empty()) return std::nullopt;
    return ToItem(r, 0);
}

void StoreTx::PutItem(const std::string& playerId, const ItemRow& item, int64_t nowMs) {
    c_.Run(kPutItem, {item.instanceId, playerId, item.itemId, item.itemClass, item.remainingUses, item.customData, nowMs});
}

void StoreTx::SetItemUses(const std::string& playerId, const std::string& instanceId, int64_t uses) {
    c_.Run(kSetItemUses, {playerId, instanceId, uses});
}

void StoreTx::RemoveItem(const std::string& playerId, const std::string& instanceId) {
    c_.Run(kRemoveItem, {playerId, instanceId});
}

std::map<std::string, int64_t> StoreTx::Currencies(const std::string& playerId) {
    auto r = c_.Run(kCurrencies, {playerId});
    std::map<std::string, int64_t> out;
    for (size_t i = 0; i < r.rows.size(); ++i) out[r.Text(i, 0)] = r.Int(i, 1);
    return out;
}

void StoreTx::PutCurrency(const std::string& playerId, const std::string& code, int64_t balance) {
    c_.Run(kPutCurrency, {playerId, code, balance});
}

// ---- opening a store ----

std::unique_ptr<Store> OpenStore(const std::string& spec) {
    if (spec.rfind("sqlite:", 0) == 0) {
        const std::string path = spec.substr(7);
        if (path.empty()) throw StoreError("sqlite: needs a file path");
        return std::make_unique<SqliteStore>(path);
    }
    if (spec.rfind("postgresql://", 0) == 0 || spec.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStore>(spec);
    throw StoreError("unknown store \"" + spec + "\": use sqlite:PATH or postgresql://...");
}

} // namespace platform::service
