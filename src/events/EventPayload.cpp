/*
 * Turns the schedule's JSON text into runs and back, and maps a run's name to an event. Parse
 * checks the outer shape, then has ReadEntry check each entry; a bad value is thrown as
 * std::invalid_argument and Parse turns it into the error text. Names are not checked there: an
 * unknown one parses and only later reads as None through GetEvent.
 */
#include "events/EventPayload.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "events/EventController.h"

namespace {

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A missing member reads as 0; a present one must be a whole number in the member's range.
int64_t WholeMember(const nlohmann::json& entry, const char* key, int64_t min, int64_t max) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return 0;
    // A number written with a fraction or exponent is refused even if its value is whole, such as
    // 5.0.
    if (!it->is_number_integer()) throw std::invalid_argument(std::string(key) + ": not a whole number");
    // Must come before the signed read: 9223372036854775808 would wrap to the lowest int64_t and
    // pass the range test for the times.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(max))
        throw std::invalid_argument(std::string(key) + ": out of range");
    const int64_t v = it->get<int64_t>();
    if (v < min || v > max) throw std::invalid_argument(std::string(key) + ": out of range");
    return v;
}

EventPayload ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) throw std::invalid_argument("not an object");
    EventPayload p;
    if (const auto name = entry.find("eventName"); name != entry.end() && !name->is_null()) {
        if (!name->is_string()) throw std::invalid_argument("eventName: not a text");
        p.eventName = name->get<std::string>();
    }
    // The limits passed here make the narrowing cast exact.
    p.eventMonthYear = static_cast<int32_t>(WholeMember(entry, "eventMonthYear", std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    constexpr int64_t lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    p.eventStart = WholeMember(entry, "eventStart", lo, hi);
    p.eventEnd = WholeMember(entry, "eventEnd", lo, hi);
    return p;
}

} // namespace

SpecialEvent EventPayload::GetEvent() const {
    // Without a name nothing matches, not even the server name of None.
    if (eventName.empty()) return SpecialEvent::None;
    const std::string lower = Lower(eventName);
    // "HALLOWEEN" matches the server name "halloween" once both are lowered. List order decides if
    // several rows could match.
    for (const auto& [season, serverName] : EventController::SEASON_IDS) {
        if (serverName == eventName || Lower(serverName) == lower ||
            Lower(std::string(engine::EnumName(season))) == lower)
            return season;
    }
    return SpecialEvent::None;
}

std::string EventPayload::GetUniqueID() const { return eventName + "-" + std::to_string(eventMonthYear); }

std::optional<EventPayloadBundle> EventPayloadBundle::Parse(const std::string& text, std::string& error) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the document is not an object";
        return std::nullopt;
    }
    const auto list = doc.find("eventPayloadList");
    if (list == doc.end() || list->is_null()) {
        error = "eventPayloadList: missing";
        return std::nullopt;
    }
    if (!list->is_array()) {
        error = "eventPayloadList: not a list";
        return std::nullopt;
    }
    EventPayloadBundle bundle;
    for (size_t i = 0; i < list->size(); ++i) {
        try {
            // Only std::invalid_argument is caught here, not the JSON library's own exceptions, so
            // ReadEntry must test a member's type before each get.
            bundle.eventPayloadList.push_back(ReadEntry((*list)[i]));
        } catch (const std::invalid_argument& e) {
            // Gives the position, counted from 0, then the member, as in "eventPayloadList[2]:
            // eventStart: not a whole number".
            error = "eventPayloadList[" + std::to_string(i) + "]: " + e.what();
            return std::nullopt;
        }
    }
    return bundle;
}

std::string EventPayloadBundle::ToJson() const {
    // Created as an array so that an empty bundle is written as [], which Parse accepts; a default
    // json value would be null, which it refuses as missing.
    nlohmann::json list = nlohmann::json::array();
    for (const EventPayload& p : eventPayloadList)
        list.push_back({{"eventName", p.eventName},
                        {"eventMonthYear", p.eventMonthYear},
                        {"eventStart", p.eventStart},
                        {"eventEnd", p.eventEnd}});
    return nlohmann::json{{"eventPayloadList", list}}.dump();
}
