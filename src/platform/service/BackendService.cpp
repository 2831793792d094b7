// The backend's operations. Sections:
//   requests    - the operation table, parsing, sessions, answers
//   accounts    - logins and linked ids
//   player data - per-player keys
//   functions   - server functions by name
//   title       - title data, catalogue, news, the server's clock, segments
//   inventory   - items and virtual currencies
//   statistics  - player statistics and leaderboards
#include "platform/service/BackendService.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <unordered_map>

#include "platform/service/TitleConfig.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/Store.h"
#include "platform/service/TeamEvent.h"

namespace platform::service {

// Gives two lower-case digits per byte, high half first: the byte 0xA7 becomes "a7", and 16 bytes
// give 32 characters. A failure of the generator throws, so no ticket or id is ever made from the
// zeros the buffer starts with.
std::string RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1)
        throw StoreError("no random bytes from OpenSSL");
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char c : raw) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// SHA-256 as 64 lower-case hexadecimal digits. Login stores a session under this digest and Call
// hashes the ticket it receives to find it again; a change here would cut off stored sessions and
// linked social accounts alike.
std::string TicketDigest(std::string_view ticket) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(ticket.data(), ticket.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(digits[digest[i] >> 4]);
        out.push_back(digits[digest[i] & 15]);
    }
    return out;
}

namespace {

// ---- requests ----

constexpr size_t kTicketLength = 32;  // 128 bits as hexadecimal
const TextRule kDeviceIdRule{1, 128, Charset::Id};
const TextRule kCustomIdRule{1, 100, Charset::Id};
const TextRule kTokenRule{1, 4096, Charset::Printable};
const TextRule kKeyRule{1, 64, Charset::Id};
const TextRule kStatNameRule{1, 64, Charset::Name};
const TextRule kShortTextRule{0, 128, Charset::Any};

// Holds references to the transaction and to locals of Call, so it is valid for one run of one
// operation and nothing may keep it afterwards.
struct Request {
    StoreTx& tx;
    const json& args;
    const std::string& playerId;   // empty for logins
    const std::string& loginKind;
    int64_t nowMs;
    BackendService::Impl& service;
    std::vector<std::string>& logs;  // a server function's log lines
};

// Read and Write choose the kind of store transaction and whether the player is locked. ByFunction
// leaves that to the writes flag of the server function the request names.
enum class Access { Read, Write, ByFunction };

struct Operation {
    bool needsSession;
    Access access;
    json (*run)(Request&);
};

// Accepts just the shape RandomHex produces, lower case included, so a malformed ticket is refused
// before it is hashed or the store is asked. Whether the session exists is settled later, in the
// transaction.
bool ValidTicket(std::string_view t) {
    if (t.size() != kTicketLength) return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// "code" repeats the HTTP status while "errorCode" carries the service's own number: a wrong title
// gives code 400 and errorCode 1004.
std::string ErrorBody(const BackendErrorInfo& info, const std::string& message) {
    return json{{"code", info.httpStatus}, {"error", info.name}, {"errorCode", info.code}, {"errorMessage", message}}
        .dump();
}

// Reads an optional list of names; a missing or null one comes back empty. What empty means is up
// to the caller: GetUserData, GetTitleData and GetPlayerStatistics take it as everything,
// UpdateUserData as nothing to remove.
json Keys(const json& args, const char* what, const TextRule& rule) {
    json out = json::array();
    auto it = args.find(what);
    if (it == args.end() || it->is_null()) return out;
    if (!it->is_array()) throw RequestError(BackendError::InvalidParams, std::string(what) + " must be a list");
    if (it->size() > ServiceLimits::kMaxKeysPerCall)
        throw RequestError(BackendError::InvalidParams, std::string(what) + " names too many keys");
    for (const auto& k : *it) {
        if (!k.is_string() || !FitsRule(k.get_ref<const std::string&>(), rule))
            throw RequestError(BackendError::InvalidParams, std::string(what) + " holds an invalid name");
        out.push_back(k);
    }
    return out;
}

// ---- accounts ----

// A social access token stands for its account: only its digest is kept, never the token.
std::string SocialIdent(const std::string& token) { return TicketDigest("social:" + token); }

// The id is 16 upper-case hexadecimal digits from 8 random bytes. When CreatePlayer returns false
// another id is drawn; after eight failures the StoreError becomes a StoreUnavailable answer.
std::string NewPlayerId(StoreTx& tx, int64_t nowMs) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string id = RandomHex(8);
        for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (tx.CreatePlayer(id, nowMs)) return id;
    }
    throw StoreError("no free player id");
}

// CheckTitle and Login are only declared here because they read the service's configuration, and
// BackendService::Impl is still an incomplete type at this point.
void CheckTitle(Request& r);
json Login(Request& r, const char* kind, const std::string& ident, bool create);

// The device id of a login or a link, with the platform's description that comes with it.
std::string DeviceArg(Request& r) {
    const std::string device = TextArg(r.args, "deviceId", kDeviceIdRule);
    // The two descriptions are read for their check alone; the values are not kept.
    OptionalTextArg(r.args, "os", kShortTextRule);
    OptionalTextArg(r.args, "deviceModel", kShortTextRule);
    // An id of zeros is what a device without one reports; many devices share it.
    if (device.find_first_not_of('0') == std::string::npos)
        throw RequestError(BackendError::InvalidParams, "deviceId is not a usable device id");
    return device;
}

// The three logins differ only in the kind of id and how it is read; finding or creating the
// account and opening the session is Login's work.
json LoginWithDeviceId(Request& r) {
    CheckTitle(r);
    return Login(r, IdKind::Device, DeviceArg(r), BoolArg(r.args, "createAccount", false));
}

json LoginWithCustomId(Request& r) {
    CheckTitle(r);
    return Login(r, IdKind::Custom, TextArg(r.args, "customId", kCustomIdRule), BoolArg(r.args, "createAccount", false));
}

json LoginWithSocial(Request& r) {
    CheckTitle(r);
    const std::string token = TextArg(r.args, "accessToken", kTokenRule);
    return Login(r, IdKind::Social, SocialIdent(token), BoolArg(r.args, "createAccount", false));
}

// Links an id of a kind an account has at most one of (custom ids, social accounts). Forced, it
// replaces the account's own and leaves the account that held it.
json LinkOnlyOne(Request& r, const char* kind, const std::string& ident, const BackendErrorInfo& claimed) {
    const bool force = BoolArg(r.args, "forceLink", false);
    const auto owner = r.tx.FindPlayer(kind, ident);
    // Linking an id the account already holds succeeds and changes nothing, so a client may repeat
    // the call after a lost answer.
    if (owner == r.playerId) return json::object();
    // This check comes before the one on the owner: an account that has an id already and asks for
    // one that is taken hears AccountAlreadyLinked, not the claimed error.
    if (!force && !r.tx.Identities(r.playerId, kind).empty())
        throw RequestError(BackendError::AccountAlreadyLinked, std::string("the account has a ") + kind + " id already");
    if (!force && owner) throw RequestError(claimed, std::string("the ") + kind + " id belongs to another account");
    // Removal has to come first. RemoveIdentities clears the account's ids of this kind, so run
    // after MoveIdentity it would take away the id just linked and leave the account with none.
    r.tx.RemoveIdentities(r.playerId, kind);
    r.tx.MoveIdentity(kind, ident, r.playerId);
    return json::object();
}

// Nothing removed is an error, so a second unlink of the same id answers NotLinked. Custom and
// social ids are unlinked by kind alone, as an account has at most one of each; a device must be
// named.
json Unlink(Request& r, const char* kind, const std::string& ident = "") {
    if (r.tx.RemoveIdentities(r.playerId, kind, ident) == 0)
        throw RequestError(BackendError::NotLinked, std::string("no such ") + kind + " id is linked to this account");
    return json::object();
}

json LinkCustomId(Request& r) {
    return LinkOnlyOne(r, IdKind::Custom, TextArg(r.args, "customId", kCustomIdRule), BackendError::CustomIdAlreadyClaimed);
}
json UnlinkCustomId(Request& r) { return Unlink(r, IdKind::Custom); }

json LinkSocial(Request& r) {
    return LinkOnlyOne(r, IdKind::Social, SocialIdent(TextArg(r.args, "accessToken", kTokenRule)),
                       BackendError::LinkedAccountAlreadyClaimed);
}
json UnlinkSocial(Request& r) { return Unlink(r, IdKind::Social); }

// An account may have several devices.
json LinkDeviceId(Request& r) {
    const std::string device = DeviceArg(r);
    const auto owner = r.tx.FindPlayer(IdKind::Device, device);
    if (owner == r.playerId) return json::object();
    if (owner && !BoolArg(r.args, "forceLink", false))
        throw RequestError(BackendError::LinkedAccountAlreadyClaimed, "the device belongs to another account");
    r.tx.MoveIdentity(IdKind::Device, device, r.playerId);
    return json::object();
}
json UnlinkDeviceId(Request& r) { return Unlink(r, IdKind::Device, TextArg(r.args, "deviceId", kDeviceIdRule)); }

json GetAccountInfo(Request& r) {
    json out = {{"playerId", r.playerId},
                {"created", r.tx.PlayerCreatedMs(r.playerId) / 1000},
                {"deviceLinked", !r.tx.Identities(r.playerId, IdKind::Device).empty()},
                {"socialLinked", !r.tx.Identities(r.playerId, IdKind::Social).empty()}};
    const auto custom = r.tx.Identities(r.playerId, IdKind::Custom);
    if (!custom.empty()) out["customId"] = custom.front();
    return out;
}

// ---- player data ----

json UpdateUserData(Request& r) {
    // One permission goes with every value this call writes. Left out, it is Private, so rewriting
    // a key without naming Public passes Private for it even if it was Public before.
    std::string permission = OptionalTextArg(r.args, "permission", {1, 16, Charset::Name}).value_or("Private");
    if (permission != "Private" && permission != "Public")
        throw RequestError(BackendError::InvalidParams, "permission must be Private or Public");
    const json remove = Keys(r.args, "keysToRemove", kKeyRule);
    auto data = r.args.find("data");
    const bool hasData = data != r.args.end() && !data->is_null();
    if (hasData && !data->is_object()) throw RequestError(BackendError::InvalidParams, "data must be an object");
    if (hasData && data->size() > ServiceLimits::kMaxKeysPerCall)
        throw RequestError(BackendError::InvalidParams, "data names too many keys");
    if (hasData) {
        // Every key and value is checked before the first is written.
        for (const auto& [key, value] : data->items()) {
            if (!FitsRule(key, kKeyRule)) throw RequestError(BackendError::InvalidParams, "data holds an invalid key");
            if (!value.is_null() && !value.is_string())
                throw RequestError(BackendError::InvalidParams, "data." + key + " must be a string or null");
        }
        for (const auto& [key, value] : data->items()) {
            if (value.is_null()) r.tx.RemoveData(r.playerId, key);
            else r.tx.PutData(r.playerId, key, value.get<std::string>(), permission, r.nowMs);
        }
    }
    // Removals run after the writes, so a key named in both data and keysToRemove ends up removed.
    for (const auto& key : remove) r.tx.RemoveData(r.playerId, key.get<std::string>());
    return json::object();
}

// A request that wrote player data leaves each value it wrote within the limit per value and the
// player's data within its total, or it is refused whole. Values written before a limit was
// lowered stand until they are written again.
void CheckDataLimits(StoreTx& tx, const std::vector<std::pair<std::string, std::string>>& writes, int64_t maxValueBytes,
                     int64_t maxPlayerDataBytes) {
    std::string checked;
    for (const auto& [playerId, _] : writes) {
        // Skips repeats for as long as the writes stay with one player: the sizes are read as they
        // stand after the request, so one look covers all that player's writes.
        if (playerId == checked) continue;
        checked = playerId;
        int64_t total = 0;
        for (const auto& [key, bytes] : tx.DataSizes(playerId)) {
            // Names count towards the total as well as values: key "level" with 20 bytes of data
            // adds 25.
            total += static_cast<int64_t>(key.size()) + bytes;
            if (bytes <= maxValueBytes) continue;
            // An oversized value is refused only if this request wrote it; one that was merely
            // found is passed over here but still counts in the total.
            for (const auto& [p, k] : writes)
                if (p == playerId && k == key)
                    throw RequestError(BackendError::DataQuotaExceeded, "data." + key + " is " + std::to_string(bytes) +
                                                                            " bytes, over the limit of " +
                                                                            std::to_string(maxValueBytes) + " for a value");
        }
        if (total > maxPlayerDataBytes)
            throw RequestError(BackendError::DataQuotaExceeded, "the player's data would take " + std::to_string(total) +
                                                                    " bytes, over the limit of " +
                                                                    std::to_string(maxPlayerDataBytes) + " in all");
    }
}

json GetUserData(Request& r) {
    const json keys = Keys(r.args, "keys", kKeyRule);
    std::vector<DataRow> rows;
    if (keys.empty()) rows = r.tx.GetAllData(r.playerId);
    for (const auto& key : keys)
        if (auto row = r.tx.GetData(r.playerId, key.get<std::string>())) rows.push_back(std::move(*row));
    json data = json::object();
    for (const auto& row : rows)
        data[row.key] = {{"value", row.value}, {"permission", row.permission}, {"lastUpdated", row.updatedMs / 1000}};
    return {{"data", data}};
}

// ---- title ----

json GetTitleData(Request& r) {
    const json keys = Keys(r.args, "keys", kKeyRule);
    json data = json::object();
    if (keys.empty()) {
        for (const auto& [k, v] : r.tx.GetTitleData()) data[k] = v;
    } else {
        for (const auto& key : keys)
            if (auto v = r.tx.GetTitleValue(key.get<std::string>())) data[key.get<std::string>()] = *v;
    }
    // The standings are made from the team totals as they are now, never stored.
    if (keys.empty() || std::find(keys.begin(), keys.end(), kTeamStandingsKey) != keys.end()) {
        // Set last, so the computed standings replace any stored title value of the same key.
        if (auto standings = TeamStandings(r.tx, r.nowMs)) data[kTeamStandingsKey] = *standings;
    }
    return {{"data", data}};
}

json GetCatalogItems(Request& r) {
    const std::string version = TextArg(r.args, "catalogVersion", {1, 32, Charset::Id});
    json items = json::array();
    for (const auto& item : r.tx.Catalog(version))
        items.push_back({{"itemId", item.itemId},
                         {"itemClass", item.itemClass},
                         {"displayName", item.displayName},
                         {"customData", item.customData}});
    return {{"catalog", items}};
}

json GetTitleNews(Request& r) {
    const int64_t count = IntArg(r.args, "count", 1, 100, 10);
    json news = json::array();
    for (const auto& n : r.tx.News(count))
        news.push_back({{"newsId", n.newsId}, {"title", n.title}, {"body", n.body}, {"timestamp", n.published}});
    return {{"news", news}};
}

json GetTime(Request& r) { return {{"time", r.nowMs / 1000}}; }

json GetPlayerSegments(Request& r) {
    json segments = json::array();
    for (const auto& s : PlayerSegments(r.tx, r.playerId)) segments.push_back({{"id", s.id}, {"name", s.name}});
    return {{"segments", segments}};
}

// ---- inventory ----

json GetUserInventory(Request& r) {
    json items = json::array();
    for (const auto& item : r.tx.Inventory(r.playerId)) {
        // Custom data is held as text. Text that does not parse, nests too deep or is not an
        // object becomes an empty object, so one bad item does not cost the player the whole
        // inventory answer.
        auto custom = ParseJson(item.customData, ServiceLimits::kMaxDepth);
        items.push_back({{"itemInstanceId", item.instanceId},
                         {"itemId", item.itemId},
                         {"itemClass", item.itemClass},
                         {"remainingUses", item.remainingUses},
                         {"customData", custom && custom->is_object() ? *custom : json::object()}});
    }
    json currencies = json::object();
    for (const auto& [code, balance] : r.tx.Currencies(r.playerId)) currencies[code] = balance;
    return {{"inventory", items}, {"virtualCurrency", currencies}};
}

json ConsumeItem(Request& r) {
    const std::string instance = TextArg(r.args, "itemInstanceId", kKeyRule);
    const int64_t count = IntArg(r.args, "consumeCount", 1, 1000, std::nullopt);
    auto item = r.tx.GetItem(r.playerId, instance);
    if (!item) throw RequestError(BackendError::ItemNotFound, "no such item in the inventory");
    // Guarantees that left is never negative. With 3 uses, taking 2 leaves 1; taking 3 leaves 0
    // and removes the item, though the answer still names it with remainingUses 0; taking 4 is
    // refused with nothing changed.
    if (item->remainingUses < count)
        throw RequestError(BackendError::InvalidParams, "the item has only " + std::to_string(item->remainingUses) + " uses left");
    const int64_t left = item->remainingUses - count;
    if (left == 0) r.tx.RemoveItem(r.playerId, instance);
    else r.tx.SetItemUses(r.playerId, instance, left);
    return {{"itemInstanceId", instance}, {"remainingUses", left}};
}

json SubtractUserVirtualCurrency(Request& r) {
    const std::string code = TextArg(r.args, "virtualCurrency", {2, 2, Charset::Name});
    const int64_t amount = IntArg(r.args, "amount", 1, INT32_MAX, std::nullopt);
    const auto balances = r.tx.Currencies(r.playerId);
    auto it = balances.find(code);
    // A currency the player does not have counts as 0, and since the amount is at least 1 that
    // ends in InsufficientFunds. Otherwise 100 less 30 stores 70 and reports a balanceChange of
    // -30.
    const int64_t balance = it == balances.end() ? 0 : it->second;
    if (balance < amount) throw RequestError(BackendError::InsufficientFunds, "the balance is " + std::to_string(balance));
    r.tx.PutCurrency(r.playerId, code, balance - amount);
    return {{"virtualCurrency", code}, {"balance", balance - amount}, {"balanceChange", -amount}};
}

// ---- statistics ----

json GetPlayerStatistics(Request& r) {
    const json names = Keys(r.args, "statisticNames", kStatNameRule);
    json stats = json::array();
    // Read once for all the statistics. Only those a team board holds can be dropped for their
    // age; others are listed however old they are, and with startMs at 0 nothing is dropped.
    const auto boards = ReadTeamBoards(r.tx, r.nowMs);
    for (const auto& [name, value] : r.tx.GetStatistics(r.playerId)) {
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
        // A board that started again since the value was written holds nothing of it.
        if (boards && boards->Holds(name) && boards->period.startMs > 0 && !r.tx.GetStatistic(r.playerId, name, boards->period.startMs))
            continue;
        stats.push_back({{"statisticName", name}, {"value", value}});
    }
    return {{"statistics", stats}};
}

// A board that starts again now and then says when it next does (Unix seconds).
json LeaderboardJson(const std::vector<LeaderboardRow>& rows, const BoardPeriod& period) {
    json out = json::array();
    for (const auto& row : rows) out.push_back({{"playerId", row.playerId}, {"position", row.position}, {"statValue", row.value}});
    json answer = {{"leaderboard", out}};
    if (period.nextResetMs) answer["nextReset"] = *period.nextResetMs / 1000;
    return answer;
}

json GetLeaderboard(Request& r) {
    const std::string name = TextArg(r.args, "statisticName", kStatNameRule);
    const int64_t start = IntArg(r.args, "startPosition", 0, 1000000, 0);
    const int64_t count = IntArg(r.args, "maxResultsCount", 1, 100, 10);
    const BoardPeriod period = StatisticPeriod(r.tx, name, r.nowMs);
    return LeaderboardJson(r.tx.Leaderboard(name, start, count, period.startMs), period);
}

json GetLeaderboardAroundPlayer(Request& r) {
    const std::string name = TextArg(r.args, "statisticName", kStatNameRule);
    const int64_t count = IntArg(r.args, "maxResultsCount", 1, 100, 10);
    const BoardPeriod period = StatisticPeriod(r.tx, name, r.nowMs);
    // Position takes the same period start as Leaderboard below; ranks counted over another span
    // would put the window in the wrong place. Without a position the player gets an empty list,
    // still with nextReset if there is one.
    const auto position = r.tx.Position(r.playerId, name, period.startMs);
    if (!position) return LeaderboardJson({}, period);
    // The player stands in the middle of the window (or as near as the top allows).
    const int64_t start = std::max<int64_t>(0, *position - (count - 1) / 2);
    // With 10 rows asked for, position 7 starts at 7 - 9 / 2 = 3, which puts four rows above the
    // player and five below. Position 2 would start at -2 and is held at 0.
    return LeaderboardJson(r.tx.Leaderboard(name, start, count, period.startMs), period);
}

json ExecuteFunction(Request& r);

// Built on the first call and never changed, so concurrent requests may share it. An operation's
// Access must match what its handler does: one that writes but is entered as Read would run
// through Store::Read and without the player's lock.
const std::unordered_map<std::string_view, Operation>& Operations() {
    static const std::unordered_map<std::string_view, Operation> ops = {
        {"LoginWithDeviceId", {false, Access::Write, LoginWithDeviceId}},
        {"LoginWithCustomId", {false, Access::Write, LoginWithCustomId}},
        {"LoginWithSocial", {false, Access::Write, LoginWithSocial}},
        {"LinkCustomId", {true, Access::Write, LinkCustomId}},
        {"UnlinkCustomId", {true, Access::Write, UnlinkCustomId}},
        {"LinkDeviceId", {true, Access::Write, LinkDeviceId}},
        {"UnlinkDeviceId", {true, Access::Write, UnlinkDeviceId}},
        {"LinkSocial", {true, Access::Write, LinkSocial}},
        {"UnlinkSocial", {true, Access::Write, UnlinkSocial}},
        {"GetAccountInfo", {true, Access::Read, GetAccountInfo}},
        {"UpdateUserData", {true, Access::Write, UpdateUserData}},
        {"GetUserData", {true, Access::Read, GetUserData}},
        {"ExecuteFunction", {true, Access::ByFunction, ExecuteFunction}},
        {"GetTitleData", {true, Access::Read, GetTitleData}},
        {"GetCatalogItems", {true, Access::Read, GetCatalogItems}},
        {"GetTitleNews", {true, Access::Read, GetTitleNews}},
        {"GetTime", {true, Access::Read, GetTime}},
        {"GetPlayerSegments", {true, Access::Read, GetPlayerSegments}},
        {"GetUserInventory", {true, Access::Read, GetUserInventory}},
        {"ConsumeItem", {true, Access::Write, ConsumeItem}},
        {"SubtractUserVirtualCurrency", {true, Access::Write, SubtractUserVirtualCurrency}},
        {"GetPlayerStatistics", {true, Access::Read, GetPlayerStatistics}},
        {"GetLeaderboard", {true, Access::Read, GetLeaderboard}},
        {"GetLeaderboardAroundPlayer", {true, Access::Read, GetLeaderboardAroundPlayer}},
    };
    return ops;
}

} // namespace

// ---- the service ----

struct BackendService::Impl {
    // Not owned: the store must outlive the service.
    Store& store;
    ServiceConfig config;
    ServerFunctions functions;
    Impl(Store& s, ServiceConfig c) : store(s), config(std::move(c)) {}

    // A clock in the configuration replaces the system's for everything the service dates,
    // sessions and board periods included.
    int64_t Now() const {
        if (config.nowMs) return config.nowMs();
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    void Log(const std::string& line) const {
        if (config.log) config.log(line);
    }
};

namespace {

void CheckTitle(Request& r) {
    if (TextArg(r.args, "titleId", {1, 32, Charset::Id}) != r.service.config.titleId)
        throw RequestError(BackendError::InvalidTitleId, "this server does not serve that title");
}

// Finds the account of an id or, if create allows, makes one, then opens a session. Even a login
// to an existing account writes that session, so the logins need Access::Write.
json Login(Request& r, const char* kind, const std::string& ident, bool create) {
    auto player = r.tx.FindPlayer(kind, ident);
    bool created = false;
    if (!player) {
        if (!create) throw RequestError(BackendError::AccountNotFound, std::string("no account has this ") + kind + " id");
        player = NewPlayerId(r.tx, r.nowMs);
        // The player is made first and the id claimed for it second, so the claim can still lose
        // to another login that came in after FindPlayer. The player made for nothing is then
        // deleted, which leaves no account without an id, and newlyCreated stays false.
        created = r.tx.ClaimIdentity(kind, ident, *player);
        if (!created) {
            // Another login of the same id made the account first: use that one.
            r.tx.DeletePlayer(*player);
            player = r.tx.FindPlayer(kind, ident);
            if (!player) throw StoreError("an account vanished while logging in");
        }
    }
    // Half of 32 is 16 random bytes, which RandomHex writes as the 32 digits ValidTicket asks for.
    // The ticket itself goes only into the answer; the store gets its digest.
    const std::string ticket = RandomHex(kTicketLength / 2);
    const int64_t expires = r.nowMs + r.service.config.sessionSeconds * 1000;
    r.tx.DropExpiredSessions(*player, r.nowMs);
    r.tx.PutSession(TicketDigest(ticket), *player, kind, expires);
    return {{"playerId", *player}, {"sessionTicket", ticket}, {"newlyCreated", created}, {"sessionExpires", expires / 1000}};
}

json ExecuteFunction(Request& r) {
    const std::string name = TextArg(r.args, "functionName", kStatNameRule);
    const ServerFunction* function = r.service.functions.Find(name);
    if (!function) throw RequestError(BackendError::FunctionNotFound, "no server function " + name);
    // The parameter is bound by reference, so the null that stands for a left-out
    // functionParameter has to outlive the expression; being static and const it is shared by all
    // calls.
    static const json kNone;
    auto p = r.args.find("functionParameter");
    const json& parameter = p == r.args.end() ? kNone : *p;
    BoolArg(r.args, "generateEvent", false);
    FunctionContext ctx{r.tx, r.playerId, r.loginKind, r.nowMs, r.service.config, r.logs};
    json result;
    // A RequestError thrown by the function would make Call answer with an HTTP error. Turned into
    // a FunctionError it becomes a 200 answer with an error part, while a bad functionName above
    // stays a plain request error.
    try {
        result = function->run(ctx, parameter);
    } catch (const RequestError& e) {
        throw FunctionError("InvalidArguments", e.what());  // the function ran and refused its argument
    }
    return {{"functionName", name}, {"functionResult", result}, {"logs", r.logs}};
}

} // namespace

BackendService::BackendService(Store& store, ServiceConfig config)
    : impl_(std::make_unique<Impl>(store, std::move(config))) {
    ServerFunctions::RegisterBuiltIns(impl_->functions);
    if (!impl_->config.seedDir.empty()) SeedTitle(store, impl_->config.seedDir, impl_->Now());
}

BackendService::~BackendService() = default;

ServerFunctions& BackendService::Functions() { return impl_->functions; }
int64_t BackendService::NowMs() const { return impl_->Now(); }
const ServiceConfig& BackendService::Config() const { return impl_->config; }
Store& BackendService::GetStore() { return impl_->store; }

// The checks run before the store is touched and settle which error wins: size, operation, body,
// then ticket shape. An unknown operation without a ticket is thus UnknownOperation, not
// NotAuthenticated. Failures inside the transaction arrive as exceptions and become replies here.
Reply BackendService::Call(std::string_view operation, std::string_view ticket, std::string_view body) {
    auto fail = [](const BackendErrorInfo& info, const std::string& message) {
        return Reply{info.httpStatus, ErrorBody(info, message)};
    };
    if (body.size() > ServiceLimits::kMaxBodyBytes) return fail(BackendError::RequestTooLarge, "the request is too large");
    const auto& ops = Operations();
    auto op = ops.find(operation);
    if (op == ops.end()) return fail(BackendError::UnknownOperation, "no such operation");
    // An empty body is no request, not an empty one: a body cut off on its way must not run as `{}`.
    std::optional<json> args = ParseJson(body, ServiceLimits::kMaxDepth);
    if (!args || !args->is_object()) return fail(BackendError::InvalidParams, "the request body must be a JSON object");
    const Operation& spec = op->second;
    // Three cases the client can tell apart: no ticket is 1074, a malformed or unknown one 1100,
    // and one that has run out 1153.
    if (spec.needsSession && ticket.empty()) return fail(BackendError::NotAuthenticated, "no session ticket");
    if (spec.needsSession && !ValidTicket(ticket)) return fail(BackendError::InvalidSessionTicket, "the session ticket is not valid");

    bool writes = spec.access == Access::Write;
    if (spec.access == Access::ByFunction) {
        auto name = args->find("functionName");
        // A missing, non-text or unknown function name leaves f null and the request goes through
        // Store::Read; ExecuteFunction then raises the proper error itself.
        const ServerFunction* f = name != args->end() && name->is_string() ? impl_->functions.Find(*name) : nullptr;
        writes = f && f->writes;
    }

    // The function's log lines outlive the transaction: a script error still reports them.
    std::vector<std::string> logs;
    json data;
    // Taken outside the transaction, so the session check, the operation and any rerun all see the
    // same moment.
    const int64_t now = impl_->Now();
    const std::string digest = spec.needsSession ? TicketDigest(ticket) : std::string();
    // The store may run this more than once, so nothing may be left behind from an earlier run:
    // data is assigned afresh, the log lines are cleared, and the arguments are only read.
    auto work = [&](StoreTx& tx) {
        std::string playerId, loginKind;
        if (spec.needsSession) {
            auto session = tx.GetSession(digest);
            if (!session) throw RequestError(BackendError::InvalidSessionTicket, "the session ticket is not valid");
            if (session->expiresMs <= now) throw RequestError(BackendError::ExpiredAuthToken, "the session has expired");
            playerId = session->playerId;
            loginKind = session->loginKind;
            // The lock comes before the operation's first read, so steps that check and then
            // write, such as those in ConsumeItem and SubtractUserVirtualCurrency, work on values
            // read under it.
            if (writes) tx.LockPlayer(playerId);
        }
        logs.clear();  // a request that had to run again keeps only its last run's lines
        tx.TakeDataWrites();  // a request before it in the transaction may have left some
        Request request{tx, *args, playerId, loginKind, now, *impl_, logs};
        data = spec.run(request);
        // Runs inside the transaction and after the operation: the sizes it reads include the new
        // values, and its exception leaves the work before the store can take the write as done.
        CheckDataLimits(tx, tx.TakeDataWrites(), impl_->config.maxValueBytes, impl_->config.maxPlayerDataBytes);
    };
    try {
        if (writes) impl_->store.Write(work);
        else impl_->store.Read(work);
    } catch (const RequestError& e) {
        return fail(e.info(), e.what());
    } catch (const FunctionError& e) {
        // A script error is an answer, not a failed call: the caller gets it with the lines the
        // function wrote, and none of its writes.
        json result = {{"functionName", (*args)["functionName"]},
                       {"functionResult", nullptr},
                       {"logs", logs},
                       {"error", {{"error", e.name()}, {"message", e.what()}}}};
        // The status is 200 because the call itself worked; a client has to look for "error" in
        // the data. functionName is sure to be present, as ExecuteFunction checks it before it
        // runs the function that throws.
        return Reply{200, json{{"code", 200}, {"data", result}}.dump()};
    } catch (const StoreError& e) {
        // The cause goes to the log only; the caller gets a fixed text, so details of the store do
        // not reach clients.
        impl_->Log(std::string("store failure in ") + std::string(operation) + ": " + e.what());
        return fail(BackendError::StoreUnavailable, "the backend's store failed; nothing was changed");
    } catch (const std::exception& e) {
        impl_->Log(std::string("failure in ") + std::string(operation) + ": " + e.what());
        return fail(BackendError::StoreUnavailable, "the backend failed; nothing was changed");
    }
    return Reply{200, json{{"code", 200}, {"data", data}}.dump()};
}

std::string BackendService::GrantItem(const std::string& playerId, const std::string& itemId,
                                      const std::string& itemClass, int64_t uses, const std::string& customData) {
    // Drawn outside the transaction so that a rerun stores the same id that is returned. Its 16
    // digits are what the client later sends as itemInstanceId to ConsumeItem.
    const std::string instance = RandomHex(8);
    const int64_t now = impl_->Now();
    impl_->store.Write([&](StoreTx& tx) { tx.PutItem(playerId, {instance, itemId, itemClass, uses, customData}, now); });
    return instance;
}

void BackendService::AddCurrency(const std::string& playerId, const std::string& code, int64_t amount) {
    impl_->store.Write([&](StoreTx& tx) {
        // Read inside the transaction, so a rerun adds to the balance as it then is. A currency
        // the player lacks starts at 0: adding 25 stores 25, and on a balance of 50 it stores 75.
        const auto balances = tx.Currencies(playerId);
        auto it = balances.find(code);
        tx.PutCurrency(playerId, code, (it == balances.end() ? 0 : it->second) + amount);
    });
}

} // namespace platform::service
