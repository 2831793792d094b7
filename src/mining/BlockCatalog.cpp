/*
 * Turns the block document into a design record and a resource record per usable entry and serves
 * both through the engine's resource loaders. Registration parses into a local set and swaps it in
 * under a lock; LoadBlockDataTable and GetBlockResource then pull records by path into a table and
 * a cache of their own. Registration therefore comes first, then the table fill, then queries such
 * as GetBlockData. Registering again changes what the loaders hand out, but entries already in the
 * table or cache stay.
 */
#include "mining/BlockCatalog.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/JsonParseError.h"
#include "engine/Log.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"


namespace {

using json = nlohmann::json;

// What the loaders serve. ReadEntry also fills a local instance of it, whose maps are moved into
// the shared one when parsing is over. The mutex covers these two maps only, not Table() or
// ResourceCache().
struct Records {
    std::mutex mutex;  // the loaders may be asked from a worker thread
    std::map<BlockIndex, std::shared_ptr<BlockData>> data;
    std::map<BlockIndex, std::shared_ptr<BlockScriptableObject>> resources;
};

// A function-local static is built on first use, so callers don't depend on the initialisation
// order of other source files.
Records& R() {
    static Records r;
    return r;
}

std::map<BlockIndex, std::shared_ptr<BlockData>>& Table() {
    static std::map<BlockIndex, std::shared_ptr<BlockData>> table;
    return table;
}

// A kind missing from this map has not been asked for yet, while a kind mapped to null was asked
// for and has no record.
std::map<BlockIndex, std::shared_ptr<BlockScriptableObject>>& ResourceCache() {
    static std::map<BlockIndex, std::shared_ptr<BlockScriptableObject>> cache;  // null: absent
    return cache;
}

// std::string has no operator+ for a string_view in the common standards, so enum names are copied
// before they are joined to a path.
std::string Str(std::string_view s) { return std::string(s); }

// "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> ParseColor(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string s = value.get<std::string>();
    // Seven characters are the hash and three pairs, nine add the alpha pair. Checking the length
    // first keeps the pair loop within both the string and the four channels.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Alpha starts at 1, so a colour without the fourth pair is opaque.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int byte = 0;
        for (size_t k = i; k < i + 2; ++k) {
            const char ch = s[k];
            int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                      : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                      : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            // The first digit of a pair counts sixteen times: "80" gives 8, then 8 * 16 + 0 = 128,
            // which becomes about 0.502 as a channel.
            byte = byte * 16 + digit;
        }
        channels[c] = static_cast<float>(byte) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

// Scales the three colour channels and leaves alpha alone. Factors above 1 brighten and stop at 1:
// 0.5 at 1.3 gives 0.65, while 0.9 would give 1.17 and becomes 1.
engine::Color Shade(engine::Color c, float factor) {
    auto f = [factor](float v) { return std::min(1.0f, v * factor); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// A missing key and a value that isn't a boolean both read as false without an error, so a flag
// written as 1 or "true" has no effect.
bool Flag(const json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_boolean() && it->get<bool>();
}

// Placeholder clips and materials, named after the block and its sound family so that the
// front end can draw and play something recognisable for every kind. A material that looks like
// the block itself (the single one, the first alternative, the first frame) shows the block's own
// picture; the others have pictures of their own under the block's folder.
std::shared_ptr<BlockScriptableObject> MakeResource(BlockIndex block, const std::string& sound, BlockBreakType type,
                                                     engine::Color color, std::vector<engine::Color> sparkle) {
    const std::string name = Str(engine::EnumName(block));
    const std::string own = BlockCatalog::kTexturePathPrefix + name;
    // The picture is either the block's own path or a path in the folder of that name, ending in
    // the same block name and suffix as the material's own name.
    auto material = [&](const std::string& suffix, engine::Color c, bool ownPicture = false) {
        return BlockMaterial{name + suffix, c, ownPicture ? own : own + "/" + name + suffix};
    };
    auto r = std::make_shared<BlockScriptableObject>();
    r->name = name;
    r->BlockType = block;
    r->BlockBreakType = type;
    // Clip names count from 1: the family "stone" gives Dig/stone_1 to Dig/stone_3 and
    // Break/stone_1 to Break/stone_2.
    for (int i = 1; i <= 3; ++i) r->BlockDigAudio.push_back("Dig/" + sound + "_" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) r->BlockBreakAudio.push_back("Break/" + sound + "_" + std::to_string(i));
    // This shared break material stays first in the list; the alternatives below are appended
    // after it, so wall material i is break material i + 1.
    r->BlockBreakMaterial = {material("Break", Shade(color, 0.8f))};
    r->BlockBreakMesh = {"BlockPieces"};
    switch (type) {
    case BlockBreakType::Single:
        r->BlockWallMaterial = {material("Wall", color, true)};
        break;
    case BlockBreakType::Alternative:
        r->BlockWallMaterial = {material("WallA", color, true), material("WallB", Shade(color, 0.9f)), material("WallC", Shade(color, 0.8f))};
        // The darkest alternative would make a dull wall if it covered it all.
        r->BlackListBlockMaterial = r->BlockWallMaterial.back();
        // Its pieces show the alternative the wall shows, so its break materials list them.
        r->BlockBreakMaterial.insert(r->BlockBreakMaterial.end(), r->BlockWallMaterial.begin(), r->BlockWallMaterial.end());
        break;
    case BlockBreakType::ThreeStiched:
        // None of the three uses the block's own picture, since each shows only one part of the
        // wall; they all take theirs from the block's folder.
        r->BlockWallMaterial = {material("WallTop", Shade(color, 1.1f)), material("WallMiddle", color), material("WallBottom", Shade(color, 0.85f))};
        break;
    case BlockBreakType::Animated:
        r->BlockWallMaterial = {material("Frame1", color, true), material("Frame2", Shade(color, 1.15f)), material("Frame3", Shade(color, 1.3f))};
        break;
    }
    r->SparkleColors = std::move(sparkle);
    return r;
}

// One entry of the document; false (with the reason) when it cannot be used.
bool ReadEntry(const json& entry, Records& out, std::string& error) {
    // Throughout this function the comma operator sets the reason and then yields false. Nothing
    // is stored in the output until the last check has passed, so a refused entry leaves no
    // half-built record.
    if (!entry.is_object()) return error = "an entry is not an object", false;
    auto nameIt = entry.find("name");
    if (nameIt == entry.end() || !nameIt->is_string()) return error = "an entry has no name", false;
    const std::string name = nameIt->get<std::string>();
    auto block = engine::EnumParse<BlockIndex>(name);
    if (!block) return error = "unknown block kind \"" + name + "\"", false;
    // The first accepted entry of a kind wins. A refused one was never stored, so a later entry of
    // the same name may still be used.
    if (out.data.count(*block)) return error = "block kind \"" + name + "\" is listed twice", false;

    auto d = std::make_shared<BlockData>();
    d->name = name;
    d->BlockType = *block;

    auto biomeIt = entry.find("biome");
    if (biomeIt == entry.end() || !biomeIt->is_string()) return error = name + ": no biome", false;
    auto biome = engine::EnumParse<Biomes>(biomeIt->get<std::string>());
    if (!biome) return error = name + ": unknown biome \"" + biomeIt->get<std::string>() + "\"", false;
    d->BiomeAffinity = *biome;

    // A missing colour arrives as a JSON null, which ParseColor refuses in the same way as a
    // malformed string.
    auto color = ParseColor(entry.value("color", json()));
    if (!color) return error = name + ": no colour of the form #RRGGBB", false;

    d->Icon = entry.contains("icon") && entry["icon"].is_string() ? entry["icon"].get<std::string>() : BlockCatalog::kTexturePathPrefix + name;
    d->IconMaterial = BlockMaterial{name + "Icon", *color, d->Icon};
    d->DropsInChest = Flag(entry, "dropsInChest");
    d->isRareBlock = Flag(entry, "rare");
    d->isSpecialBlock = Flag(entry, "special");
    d->isMythicalBlock = Flag(entry, "mythical");
    d->isBossSoul = Flag(entry, "bossSoul");
    d->DustedOnPrestige = Flag(entry, "dustedOnPrestige");
    // Without an orderRank the kind sorts by its enumeration number.
    d->OrderRank = static_cast<int32_t>(*block);
    if (auto it = entry.find("orderRank"); it != entry.end()) {
        if (!it->is_number_integer()) return error = name + ": orderRank is not a whole number", false;
        d->OrderRank = it->get<int32_t>();
    }

    if (auto it = entry.find("seasons"); it != entry.end()) {
        if (!it->is_array()) return error = name + ": seasons is not a list", false;
        for (const auto& s : *it) {
            auto event = s.is_string() ? engine::EnumParse<SpecialEvent>(s.get<std::string>()) : std::nullopt;
            // None parses as a valid enumerator but stands for no event, so it is refused along
            // with unknown names.
            if (!event || *event == SpecialEvent::None) return error = name + ": unknown season " + s.dump(), false;
            d->Seasons.push_back(*event);
        }
    }
    // Derived from the list, so the flag can't disagree with it; an empty seasons list leaves the
    // block non-seasonal.
    d->IsSeasonal = !d->Seasons.empty();

    if (auto it = entry.find("recipe"); it != entry.end()) {
        if (!it->is_array()) return error = name + ": recipe is not a list", false;
        for (const auto& line : *it) {
            auto ingredient = line.is_object() && line.contains("block") && line["block"].is_string()
                                  ? engine::EnumParse<BlockIndex>(line["block"].get<std::string>()) : std::nullopt;
            // value() throws on anything but an object, so other lines get a null here and fail
            // the number test below.
            const json number = line.is_object() ? line.value("number", json()) : json();
            // The range is tested in 64 bits before narrowing: 3000000000 is refused here instead
            // of wrapping to a negative count.
            if (!ingredient || !number.is_number_integer() || number.get<int64_t>() < 1 || number.get<int64_t>() > INT32_MAX)
                return error = name + ": bad recipe line " + line.dump(), false;
            d->FurnaceRecipe.push_back({*ingredient, number.get<int32_t>()});
        }
        // The duration is required as soon as the recipe key is present, even when its list is
        // empty.
        const json seconds = entry.value("furnaceSeconds", json());
        // The furnace's catch-up for time away divides by the duration.
        if (!seconds.is_number_integer() || seconds.get<int64_t>() < 1 || seconds.get<int64_t>() > INT32_MAX)
            return error = name + ": a recipe needs furnaceSeconds of at least 1", false;
        d->_furnaceConvertDuration = seconds.get<int32_t>();
    }
    // An empty recipe list passes the loop but leaves the block without a recipe.
    d->HasRecipe = !d->FurnaceRecipe.empty();

    BlockBreakType type = BlockBreakType::Single;
    if (auto it = entry.find("breakType"); it != entry.end()) {
        auto parsed = it->is_string() ? engine::EnumParse<BlockBreakType>(it->get<std::string>()) : std::nullopt;
        if (!parsed) return error = name + ": unknown breakType " + it->dump(), false;
        type = *parsed;
    }
    std::vector<engine::Color> sparkle;
    if (auto it = entry.find("sparkle"); it != entry.end()) {
        if (!it->is_array()) return error = name + ": sparkle is not a list", false;
        for (const auto& c : *it) {
            auto parsed = ParseColor(c);
            if (!parsed) return error = name + ": bad sparkle colour " + c.dump(), false;
            sparkle.push_back(*parsed);
        }
    }
    // Unlike breakType or material, a sound that isn't a string falls back to "stone" without
    // refusing the entry.
    const std::string sound = entry.contains("sound") && entry["sound"].is_string() ? entry["sound"].get<std::string>() : "stone";
    auto family = engine::art::TileFamily::Stone;
    if (auto it = entry.find("material"); it != entry.end()) {
        auto parsed = it->is_string() ? engine::EnumParse<engine::art::TileFamily>(it->get<std::string>()) : std::nullopt;
        if (!parsed) return error = name + ": unknown material " + it->dump(), false;
        family = *parsed;
    }
    std::optional<engine::Color> host;
    // An absent host is accepted and leaves the resource's HostColor at its default; a host that
    // is present must parse.
    if (auto it = entry.find("host"); it != entry.end() && !(host = ParseColor(*it)))
        return error = name + ": host is not a colour of the form #RRGGBB", false;

    auto resource = MakeResource(*block, sound, type, *color, std::move(sparkle));
    resource->MaterialFamily = family;
    if (host) resource->HostColor = *host;
    // Both maps gain the kind together, so a kind with a design record here also has a resource
    // record.
    out.data[*block] = d;
    out.resources[*block] = std::move(resource);
    return true;
}

// Builds a loader for either map, chosen by the member pointer. It looks the records up at call
// time, so a loader registered earlier serves whatever the latest registration swapped in.
template <class T>
engine::Resources::Loader LoaderFor(std::map<BlockIndex, std::shared_ptr<T>> Records::*member) {
    return [member](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        auto block = engine::EnumParse<BlockIndex>(rest);
        if (!block) return nullptr;
        auto& r = R();
        // The returned shared_ptr is copied while the lock is held, so a record stays alive for
        // its holder even if the maps are replaced afterwards.
        std::lock_guard lock(r.mutex);
        auto& records = r.*member;
        auto it = records.find(*block);
        return it == records.end() ? nullptr : it->second;
    };
}

} // namespace

// Returns true only if the document parsed and no entry was skipped. Failures don't return early:
// the swap and the loader registration still run, so a broken document replaces older records with
// none.
bool BlockCatalog::RegisterResourcesFromText(const std::string& text, const std::string& source) {
    Records parsed;
    bool clean = true;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        engine::Debug::LogError("Block data: " + engine::JsonParseErrorText(source, text, e.byte, e.what()) +
                                "; no block records");
        clean = false;
    }
    // The order of the tests matters, because the list is only looked at once the document is
    // known to be an object that contains it.
    if (clean && (!doc.is_object() || !doc.contains("blocks") || !doc["blocks"].is_array())) {
        engine::Debug::LogError("Block data: " + source +
                                " is not an object with a \"blocks\" list; no block records");
        clean = false;
    }
    if (clean) {
        for (const auto& entry : doc["blocks"]) {
            std::string error;
            if (!ReadEntry(entry, parsed, error)) {
                engine::Debug::LogError("Block data: " + error + "; entry skipped");
                // One bad entry makes the result false, but the loop goes on and the good entries
                // are still served.
                clean = false;
            }
        }
    }
    {
        // Parsing happened without the lock, which is held just for the two moves, so loaders on
        // other threads wait briefly and see either the old maps or the new ones.
        auto& r = R();
        std::lock_guard lock(r.mutex);
        r.data = std::move(parsed.data);
        r.resources = std::move(parsed.resources);
    }
    engine::Resources::RegisterLoader(kDataPathPrefix, LoaderFor(&Records::data));
    engine::Resources::RegisterLoader(kResourcePathPrefix, LoaderFor(&Records::resources));
    return clean;
}

bool BlockCatalog::RegisterResources() {
    const std::string path = engine::Application::DataPath() + "/blocks.json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        engine::Debug::LogError("Block data: cannot read " + path + "; no block records");
        // Goes through the normal path with an empty list, so both loaders are registered and find
        // nothing. That call succeeds, hence the explicit false below.
        RegisterResourcesFromText("{\"blocks\": []}");
        return false;
    }
    return RegisterResourcesFromText(text.str(), path);
}

// Can be called again: kinds already in the table keep their record and only gaps are filled. Null
// records are never added, so code that walks the table needs no null check.
void BlockCatalog::LoadBlockDataTable() {
    auto& table = Table();
    for (BlockIndex block : engine::EnumValues<BlockIndex>()) {
        auto record = engine::Resources::Load<BlockData>(kDataPathPrefix + Str(engine::EnumName(block)));
        if (record && !table.count(block)) table.emplace(block, std::move(record));
    }
}

const std::map<BlockIndex, std::shared_ptr<BlockData>>& BlockCatalog::BlockDataDict() { return Table(); }

// The pointer is borrowed from the table, so callers should not keep it beyond the entry's life.
const BlockData* BlockCatalog::GetBlockData(BlockIndex block) {
    auto it = Table().find(block);
    return it == Table().end() ? nullptr : it->second.get();
}

std::shared_ptr<BlockScriptableObject> BlockCatalog::GetBlockResource(BlockIndex block) {
    auto& cache = ResourceCache();
    if (auto it = cache.find(block); it != cache.end()) return it->second;
    auto record = engine::Resources::Load<BlockScriptableObject>(kResourcePathPrefix + Str(engine::EnumName(block)));
    // A null is cached too, so a kind requested before registration stays absent until the cache
    // is cleared.
    cache.emplace(block, record);
    return record;
}

// Reads the design table, not the loaders, so before LoadBlockDataTable has run it logs an error
// and answers false for any kind.
bool BlockCatalog::IsBlockRare(BlockIndex block) {
    const BlockData* d = GetBlockData(block);
    if (!d) {
        engine::Debug::LogError("Block data: no record for block kind " + std::to_string(static_cast<int32_t>(block)));
        return false;
    }
    return d->isRareBlock;
}

void BlockCatalog::ResetBlockQuantitiesInSpecialEvent(SpecialEvent specialEvent, std::vector<int32_t>& activeBlockInventory) {
    for (const auto& [block, d] : Table()) {
        if (!d->IsSeasonal || !d->InSeason(specialEvent)) continue;
        // The inventory is indexed by the kind's enumeration number. A list too short for a kind
        // is left as it is, not grown, and a negative number would turn into a huge index that
        // fails the same test.
        const auto index = static_cast<size_t>(block);
        if (index < activeBlockInventory.size()) activeBlockInventory[index] = 0;
    }
}

void BlockCatalog::ResetBlockQuantitiesInSpecialEvent(SpecialEvent specialEvent) {
    ResetBlockQuantitiesInSpecialEvent(specialEvent, GameData::activeBlockInventory);
}

std::vector<BlockIndex> BlockCatalog::DataValidation() {
    std::vector<BlockIndex> failing;
    for (const auto& [block, d] : Table())
        if (!d->ValidationCheck()) failing.push_back(block);
    return failing;
}

// The loaders stay registered but find empty maps, so loads through them give null until records
// are registered again.
void BlockCatalog::ResetForTests() {
    Table().clear();
    ResourceCache().clear();
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.data.clear();
    r.resources.clear();
}
