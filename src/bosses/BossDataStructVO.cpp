/*
 * Reads the server's boss seasons from JSON text into plain values and reports malformed input as
 * std::invalid_argument. The document reader parses the text and hands the elements of
 * "BossSeason" to the season reader, which gets its times through UnixMember. Both readers append
 * to their lists without clearing them, so call them on a fresh object.
 */
#include "bosses/BossDataStructVO.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

// A missing time counts as 0: a season without a start has always begun, one without an end never applies.
int64_t UnixMember(const nlohmann::json& season, const char* key) {
    const auto it = season.find(key);
    if (it == season.end()) return 0;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        // At most 18 digits keeps the value below 10^18, which fits int64_t, so stoll cannot
        // overflow. Signs, spaces and points are refused as well: "1700000000" passes, "-5" and
        // "17.5" do not.
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
            throw std::invalid_argument(std::string(key) + ": \"" + s + "\" is not a number of seconds");
        return std::stoll(s);
    }
    throw std::invalid_argument(std::string(key) + ": not a number of seconds");
}

} // namespace

void BossSeasonDataVO::DeserializeFromJSON(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a season is not an object");
    startDate = UnixMember(json, "startTime");
    endDate = UnixMember(json, "endTime");
    const auto list = json.find("BossList");
    // The key's presence decides, not the list's length: "BossList": [] gives hasRotation true
    // with an empty BossRotation.
    hasRotation = list != json.end();
    if (!hasRotation) return;
    if (!list->is_array()) throw std::invalid_argument("BossList: not a list");
    // A name that is not a string is kept as its JSON text (7 becomes "7"), so positions in the
    // rotation do not shift.
    for (const auto& name : *list) BossRotation.push_back(name.is_string() ? name.get<std::string>() : name.dump());
}

void BossDataStructVO::DeserializeFromJSON(const std::string& json) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        // The parser's exceptions are not std::invalid_argument, so they are rewrapped to keep the
        // one type callers are promised.
        throw std::invalid_argument(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::invalid_argument("the document is not an object");
    const auto seasons = doc.find("BossSeason");
    if (seasons == doc.end()) return;
    if (!seasons->is_array()) throw std::invalid_argument("BossSeason: not a list");
    for (size_t i = 0; i < seasons->size(); ++i) {
        BossSeasonDataVO season;
        try {
            season.DeserializeFromJSON((*seasons)[i]);
        } catch (const std::invalid_argument& e) {
            // Adds the season's index: a wrong start in the second season reads "BossSeason[1]:
            // startTime: not a number of seconds".
            throw std::invalid_argument("BossSeason[" + std::to_string(i) + "]: " + e.what());
        }
        BossSeason.push_back(std::move(season));
    }
}
