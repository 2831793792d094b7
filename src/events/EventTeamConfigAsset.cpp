/*
 * Turns the text of the team file into an asset and answers lookups on it. The small readers at
 * the top each check one part of the JSON and throw through Fail with the place of the fault;
 * ReadDocument catches that, logs it and hands back an asset without teams, so callers get either
 * the whole file or nothing. RegisterResources hooks this reading up to the asset's path.
 * Leaderboard code then goes from a team id to the team, and from the team to its account in the
 * current environment.
 */
#include "events/EventTeamConfigAsset.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/PFAuthController.h"
#include "bosses/DataMembers.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/JsonParseError.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw std::invalid_argument(where + ": " + what); }

// For members that must be there: the empty default makes an absent text and an empty one end in
// the same failure.
std::string TextField(const json& entry, const char* key, const std::string& where) {
    const std::string v = bosses::PlainMember<std::string>(entry, key, where, "");
    if (v.empty()) Fail(where + "." + key, "missing or empty");
    return v;
}

// "#RRGGBB".
engine::Color Colour(const json& entry, const char* key, const std::string& where) {
    const std::string v = TextField(entry, key, where);
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    // The length is settled before any digit is read, so the loop can index characters 1 to 6
    // freely.
    if (v.size() != 7 || v[0] != '#') Fail(where + "." + key, "not a colour (#RRGGBB)");
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = digit(v[1 + 2 * i]), lo = digit(v[2 + 2 * i]);
        if (hi < 0 || lo < 0) Fail(where + "." + key, "not a colour (#RRGGBB)");
        // Two digits make one channel from 0 to 1: "#FF8000" gives 255/255 = 1, 128/255 = about
        // 0.5, and 0.
        rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {rgb[0], rgb[1], rgb[2], 1};
}

// The id of a backend account: 16 upper-case hexadecimal digits.
std::string Account(const json& entry, const char* key, const std::string& where) {
    const std::string v = TextField(entry, key, where);
    bool ok = v.size() == 16;
    // Lower-case digits are refused because the id is later compared with the backend's as plain
    // text, where case counts.
    for (char c : v) ok = ok && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    if (!ok) Fail(where + "." + key, "not a backend account id (16 upper-case hexadecimal digits)");
    return v;
}

TeamDefinition ReadTeam(const json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where, "not an object");
    TeamDefinition t;
    // The default of 0 lies below the first valid id, so an entry without an id is refused by the
    // next check.
    t.id = bosses::PlainMember<int32_t>(entry, "id", where, 0);
    if (t.id < 1) Fail(where + ".id", "a team's id is a whole number from 1 (0 is no team)");
    // The one member that may be absent or empty; nothing checks it.
    t.teamName = bosses::PlainMember<std::string>(entry, "teamName", where, "");
    t.term = TextField(entry, "term", where);
    t.image = TextField(entry, "image", where);
    t.teamColor = Colour(entry, "teamColor", where);
    t.teamPlayerIDProduction = Account(entry, "teamPlayerIDProduction", where);
    t.teamPlayerIDBeta = Account(entry, "teamPlayerIDBeta", where);
    return t;
}

EventTeamConfig ReadConfig(const json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where, "not an object");
    EventTeamConfig c;
    c.specialEvent = bosses::EnumMember<SpecialEvent>(entry, "specialEvent", where);
    const auto teams = entry.find("teamDefinitions");
    if (teams == entry.end() || !teams->is_array() || teams->empty()) Fail(where + ".teamDefinitions", "not a list of teams");
    // Ids must differ within one event only. The set starts empty for each config, so two events
    // may both have a team 1.
    std::set<int32_t> ids;
    for (size_t i = 0; i < teams->size(); ++i) {
        const std::string at = where + ".teamDefinitions[" + std::to_string(i) + "]";
        c.TeamDefinitions.push_back(ReadTeam((*teams)[i], at));
        if (!ids.insert(c.TeamDefinitions.back().id).second) Fail(at + ".id", "another team of this event has it");
    }
    return c;
}

} // namespace

// Worked out afresh at each call, so a change of title or of the stored beta title takes effect at
// once. Any title other than the beta one counts as production.
std::string TeamDefinition::GetPlayerIDForEnvironment() const {
    const bool beta = PFAuthController::TitleId() == engine::PlayerPrefs::GetString(kBetaTitleSetting, kDefaultBetaTitleId);
    return beta ? teamPlayerIDBeta : teamPlayerIDProduction;
}

// The search ignores the event kind: if two configs hold the same id, the earlier config's team is
// returned. The pointer leads into this asset's own vectors, so it must not be kept past the asset
// or a change to its lists.
const TeamDefinition* EventTeamConfigAsset::GetTeamForID(int32_t id) const {
    for (const EventTeamConfig& config : EventTeamConfigs)
        for (const TeamDefinition& team : config.TeamDefinitions)
            if (team.id == id) return &team;
    return nullptr;
}

std::shared_ptr<EventTeamConfigAsset> EventTeamConfigAsset::ReadDocument(const std::string& text, const std::string& source) {
    auto asset = std::make_shared<EventTeamConfigAsset>();
    json doc;
    // Parsing has its own handler because a syntax error carries a byte position, from which the
    // log text is made; faults of content name their place by member path instead.
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        engine::Debug::LogError(engine::JsonParseErrorText(source, text, e.byte, e.what()) + "; no team is loaded");
        return asset;
    }
    try {
        const auto list = doc.is_object() ? doc.find("eventTeamConfigs") : doc.end();
        if (!doc.is_object() || list == doc.end() || !list->is_array()) Fail(source, "no \"eventTeamConfigs\" list");
        // Filled aside and moved into the asset only when every config has passed. A fault in the
        // third config thus discards the first two as well. An empty list is accepted and gives no
        // teams.
        std::vector<EventTeamConfig> configs;
        for (size_t i = 0; i < list->size(); ++i)
            configs.push_back(ReadConfig((*list)[i], source + ": eventTeamConfigs[" + std::to_string(i) + "]"));
        asset->EventTeamConfigs = std::move(configs);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(e.what()) + "; no team is loaded");
    }
    return asset;
}

void EventTeamConfigAsset::RegisterResources() {
    engine::Resources::RegisterLoader(AssetPath(), [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        // The asset has no sub-resources, so a path with anything left over finds nothing.
        if (!rest.empty()) return nullptr;
        const std::string path = engine::Application::DataPath() + "/" + kFileName;
        const std::optional<std::string> text = engine::AtomicFile::Read(path);
        if (!text) {
            engine::Debug::LogError("cannot read " + path + "; no team is loaded");
            // An unreadable file still yields an asset, just an empty one, so lookups by id return
            // null as they do for an unknown team.
            return std::make_shared<EventTeamConfigAsset>();
        }
        return ReadDocument(*text, path);
    });
}
