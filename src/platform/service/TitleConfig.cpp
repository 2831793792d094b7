/*
 * Loads the title's seed files into the store and answers from the stored values which segments a
 * player belongs to and which accounts are shared. SeedTitle reads and checks all the files first
 * and then writes their rows in one transaction, so a fault in any of them leaves the store
 * unchanged. The same segment check runs again when PlayerSegments reads the stored text. Faults
 * in a seed file throw with the file and the place in it, while unusable stored text gives an
 * empty list.
 */
#include "platform/service/TitleConfig.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/service/BackendService.h"
#include "platform/service/ServiceJson.h"
#include "platform/service/Store.h"
#include "platform/service/TeamEvent.h"

namespace platform::service {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// A missing file gives none, which SeedTitle takes as nothing to change; a file that is there but
// cannot be read or parsed throws. The error_code form of exists returns false on an error instead
// of throwing.
std::optional<json> ReadSeed(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) Fail(file.string(), "cannot be read");
    auto j = ParseJson(text.str(), ServiceLimits::kMaxDepth);
    if (!j) Fail(file.string(), "is not JSON");
    return j;
}

// A length of 0 accepts any length but still refuses empty text: segment ids use that form, player
// ids ask for 16.
bool UpperHex(const std::string& s, size_t length) {
    if (s.size() != length && length != 0) return false;
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Each member is looked up with contains before it is indexed, since [] on a const object must not
// be given a missing key. The limits, the statistic and the test buckets may be left out; id and
// name may not.
void CheckSegments(const json& v, const std::string& path) {
    if (!v.is_array()) Fail(path, "must be a list");
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = path + "[" + std::to_string(i) + "]";
        const json& s = v[i];
        if (!s.is_object()) Fail(at, "must be an object");
        if (!s.contains("id") || !s["id"].is_string() || !UpperHex(s["id"], 0)) Fail(at + ".id", "must be upper-case hexadecimal");
        if (!s.contains("name") || !s["name"].is_string()) Fail(at + ".name", "must be a string");
        for (const char* k : {"min", "max", "abTestBuckets", "abTestBucket"})
            if (s.contains(k) && !s[k].is_number_integer()) Fail(at + "." + k, "must be a whole number");
        if (s.contains("statistic") && (!s["statistic"].is_string() || !FitsRule(s["statistic"].get<std::string>(), {1, 64, Charset::Name})))
            Fail(at + ".statistic", "must be a statistic name");
        // Bucket takes the remainder by this number, so 0 would divide by zero. The loop above has
        // already made sure it is a whole number.
        if (s.contains("abTestBuckets") && s["abTestBuckets"].get<int64_t>() < 1) Fail(at + ".abTestBuckets", "must be at least 1");
    }
}

// Keys without a rule here pass as they are. SeedTitle indexes into the shared accounts and the
// teams right after this call and relies on these checks for their shape.
void CheckTitleValue(const std::string& key, const json& v, const std::string& path) {
    if (key == "Segments") CheckSegments(v, path);
    if (key == "SharedStatAccounts") {
        if (!v.is_array()) Fail(path, "must be a list");
        for (const auto& id : v)
            if (!id.is_string() || !UpperHex(id, 16)) Fail(path, "must list player ids (16 upper-case hexadecimal digits)");
    }
    if (key == "TeamEvent") CheckTeamEvent(v, path);
    if (key == "GameBalance") {
        if (!v.is_object() || !v.contains("GameBalanceVersionString") || !v["GameBalanceVersionString"].is_string() ||
            !v.contains("GameBalanceMinorVersionNumber") || !v["GameBalanceMinorVersionNumber"].is_number_integer())
            Fail(path, "must be a balance document with its version string and minor version");
    }
}

// An item's prices by currency: a price below 0 would pay whoever buys it.
void CheckPrices(const json& prices, const std::string& path) {
    if (!prices.is_object()) Fail(path, "must be an object of currency codes and prices");
    for (const auto& [code, price] : prices.items()) {
        if (!FitsRule(code, {2, 2, Charset::Name})) Fail(path + "." + code, "is not a currency code (two letters or digits)");
        // The sign test also catches an unsigned number too large for int64_t, which turns
        // negative when converted.
        if (!price.is_number_integer() || price.get<int64_t>() < 0 || price.get<int64_t>() > INT32_MAX)
            Fail(path + "." + code, "must be a whole number from 0 to 2147483647");
    }
}

// A stable bucket of a player for A/B tests (FNV-1a of the player id).
uint64_t Bucket(const std::string& playerId, uint64_t buckets) {
    // Both constants and the byte order decide who lands where, so a change to either would move
    // players between the groups of a running test. The result lies between 0 and buckets - 1, and
    // buckets must not be 0.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : playerId) h = (h ^ c) * 1099511628211ull;
    return h % buckets;
}

} // namespace

void SeedTitle(Store& store, const std::string& folder, int64_t nowMs) {
    const std::filesystem::path dir(folder);
    const auto titleFile = dir / "title-data.json", catalogFile = dir / "catalog.json", newsFile = dir / "news.json";
    const auto title = ReadSeed(titleFile), catalog = ReadSeed(catalogFile), news = ReadSeed(newsFile);

    // Everything is checked before the first row is written.
    std::vector<std::pair<std::string, std::string>> titleRows;
    std::vector<std::string> shared;
    if (title) {
        if (!title->is_object()) Fail(titleFile.string(), "must be an object of keys");
        for (const auto& [key, value] : title->items()) {
            const std::string path = titleFile.string() + ": " + key;
            if (!FitsRule(key, {1, 64, Charset::Id})) Fail(path, "is not a valid key");
            CheckTitleValue(key, value, path);
            // Text is stored bare and other values as JSON: "hello" is stored without its quotes,
            // {"a":1} as {"a":1}.
            titleRows.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
            if (key == "SharedStatAccounts")
                for (const auto& id : value) shared.push_back(id);
            // The teams' accounts hold the team totals; nobody logs in to them.
            if (key == "TeamEvent")
                for (const auto& team : value["teams"]) shared.push_back(team["playerId"]);
        }
    }
    std::vector<std::pair<std::string, std::vector<CatalogRow>>> catalogs;
    if (catalog) {
        if (!catalog->is_object()) Fail(catalogFile.string(), "must be an object of catalogue versions");
        for (const auto& [version, items] : catalog->items()) {
            const std::string path = catalogFile.string() + ": " + version;
            if (!items.is_array()) Fail(path, "must be a list of items");
            // The reference leads into `catalogs` and holds until the next version is added, which
            // may move the elements; it must not be kept beyond this pass.
            auto& rows = catalogs.emplace_back(version, std::vector<CatalogRow>{}).second;
            for (size_t i = 0; i < items.size(); ++i) {
                const json& item = items[i];
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (!item.is_object() || !item.contains("itemId") || !item["itemId"].is_string())
                    Fail(at, "needs an itemId");
                if (item.contains("virtualCurrencyPrices")) CheckPrices(item["virtualCurrencyPrices"], at + ".virtualCurrencyPrices");
                // Missing custom data reads as null and is stored as empty text. A string is
                // stored bare, anything else as JSON text.
                const json custom = item.value("customData", json());
                rows.push_back({item["itemId"], item.value("itemClass", ""), item.value("displayName", ""),
                                custom.is_string() ? custom.get<std::string>() : custom.is_null() ? "" : custom.dump()});
            }
        }
    }
    std::vector<NewsRow> newsRows;
    if (news) {
        if (!news->is_array()) Fail(newsFile.string(), "must be a list of news items");
        for (size_t i = 0; i < news->size(); ++i) {
            const json& n = (*news)[i];
            const std::string at = newsFile.string() + ": [" + std::to_string(i) + "]";
            if (!n.is_object() || !n.contains("id") || !n["id"].is_string()) Fail(at, "needs an id");
            if (!n.contains("timestamp") || !n["timestamp"].is_number_integer()) Fail(at, "needs a timestamp in Unix seconds");
            const json body = n.value("body", json(""));
            newsRows.push_back({n["id"], n.value("title", ""), body.is_string() ? body.get<std::string>() : body.dump(),
                                n["timestamp"].get<int64_t>()});
        }
    }
    // With no seed file at all, no transaction is opened. An empty list or object is still a file:
    // an empty news list clears the news.
    if (!title && !catalog && !news) return;

    store.Write([&](StoreTx& tx) {
        // Keys that are in the store but not in the file stay; leaving a key out of the file does
        // not remove it.
        for (const auto& [key, value] : titleRows) tx.PutTitleValue(key, value);
        // CreatePlayer returns false for an id that is taken, and that is passed over here:
        // seeding again, or listing a team's account among the shared ones too, creates nothing
        // twice.
        for (const auto& id : shared) tx.CreatePlayer(id, nowMs, true);
        for (const auto& [version, rows] : catalogs) {
            // Each version in the file is replaced whole, so items dropped from its list
            // disappear, while versions the file does not name are kept. The index is stored as
            // the item's position.
            tx.ClearCatalog(version);
            for (size_t i = 0; i < rows.size(); ++i) tx.PutCatalogItem(version, static_cast<int64_t>(i), rows[i]);
        }
        if (news) {
            tx.ClearNews();
            for (const auto& n : newsRows) tx.PutNews(n);
        }
    });
}

// A player is in a segment when its conditions all hold, and a segment without conditions takes
// everybody. The result follows the order of the definitions, and a player may be in several.
std::vector<Segment> PlayerSegments(StoreTx& tx, const std::string& playerId) {
    std::vector<Segment> out;
    auto text = tx.GetTitleValue("Segments");
    if (!text) return out;
    auto defs = ParseJson(*text, ServiceLimits::kMaxDepth);
    if (!defs) return out;
    try {
        CheckSegments(*defs, "Segments");
    } catch (const std::exception&) {
        return out;  // only a checked definition places players
    }
    for (const auto& s : *defs) {
        if (s.contains("statistic")) {
            // A player without the statistic counts as 0 and so falls into a segment with max 0.
            // Both limits are inclusive: min 10 and max 20 take 10 and 20 but not 21. Limits
            // without a statistic have no effect.
            const int64_t value = tx.GetStatistic(playerId, s["statistic"].get<std::string>()).value_or(0);
            if (s.contains("min") && value < s["min"].get<int64_t>()) continue;
            if (s.contains("max") && value > s["max"].get<int64_t>()) continue;
        }
        if (s.contains("abTestBuckets")) {
            const auto buckets = static_cast<uint64_t>(s["abTestBuckets"].get<int64_t>());
            // A missing abTestBucket means bucket 0, so one bucket without a number takes
            // everybody. With 4 buckets a hash of 10 gives 2, and the player joins only the
            // segment for bucket 2. A number outside the range matches nobody.
            if (static_cast<int64_t>(Bucket(playerId, buckets)) != s.value("abTestBucket", int64_t{0})) continue;
        }
        out.push_back({s["id"].get<std::string>(), s["name"].get<std::string>()});
    }
    return out;
}

// Reads just this title value: the team accounts that SeedTitle also creates as shared are not
// added. Entries that are not text are passed over, and the form of the ids is not tested here.
std::vector<std::string> SharedStatAccounts(StoreTx& tx) {
    std::vector<std::string> out;
    auto text = tx.GetTitleValue("SharedStatAccounts");
    if (!text) return out;
    auto ids = ParseJson(*text, ServiceLimits::kMaxDepth);
    if (!ids || !ids->is_array()) return out;
    for (const auto& id : *ids)
        if (id.is_string()) out.push_back(id);
    return out;
}

} // namespace platform::service
