#pragma once
// The one machinery by which stored records become text and come back. A record lists its members
// once, in a free function `VisitMembers(record, f)` that calls f(field, member) for each member in
// declaration order; that single list drives the JSON writer and reader below and every other form
// of the record (the save record's XML form and its digest), so the forms cannot drift apart.
// Include this only from .cpp files: it brings in the JSON library.
//
// Member types understood: bool, int32_t, int64_t, float, double, std::string, engine::DateTime,
// enumerations declared with TW_ENUM (written as their numbers), records with VisitMembers,
// std::optional of any of these (absent is JSON null), std::vector of any of these, and tables
// (containers of pairs keyed by an enumeration, written as objects keyed by member name).
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Enum.h"

namespace codec {

using Json = nlohmann::ordered_json;

// One member's names. `name` is its key in JSON; `element` its XML element where that form renames
// it; `since` the oldest version of the owner's format that holds it (an index into the owner's
// version table, 0 = the oldest), so that old files stay data rather than code.
struct Field {
    constexpr Field(const char* n) : name(n) {}  // NOLINT: a bare key is the common case
    constexpr Field(const char* n, const char* e, int s = 0) : name(n), element(e), since(s) {}
    constexpr const char* ElementName() const { return element ? element : name; }

    const char* name;
    const char* element = nullptr;
    int since = 0;
};

// Outside data that cannot become a record. The message starts with the path of the bad value.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const std::string& path, const std::string& what);

template <class T>
concept Record = requires(T& t) { VisitMembers(t, [](const Field&, auto&) {}); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Table = requires(T& t) { t.begin()->first; t.begin()->second; } && !std::is_same_v<T, std::string>;

template <class T>
concept List = requires(T& t) { t.begin(); t.size(); t.push_back(typename T::value_type{}); } &&
               !std::is_same_v<T, std::string> && !Table<T>;

// Calls f(field, memberOfA, sameMemberOfB) for every member of two records of one type.
template <class R, class Fn>
void VisitPairs(R& a, R& b, Fn&& f) {
    std::vector<void*> others;
    VisitMembers(b, [&](const Field&, auto& member) { others.push_back(&member); });
    size_t i = 0;
    VisitMembers(a, [&](const Field& field, auto& member) {
        f(field, member, *static_cast<std::remove_reference_t<decltype(member)>*>(others[i++]));
    });
}

// Puts every number that is not finite, in the record and the records it holds, back to the
// value `fallback` has there (a default-made item for list items), noting each path. Stored
// records never carry such numbers: a reader could not tell them from damage.
template <class T>
void ReplaceNonFinite(T& value, const T& fallback, const std::string& path, std::vector<std::string>& notes) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            notes.push_back(path + ": number is not finite, default written");
            value = fallback;
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            const typename T::value_type blank{};
            ReplaceNonFinite(*value, fallback ? *fallback : blank, path, notes);
        }
    } else if constexpr (Record<T>) {
        T copy = fallback;
        VisitPairs(value, copy, [&](const Field& field, auto& member, auto& fallbackMember) {
            ReplaceNonFinite(member, fallbackMember, path + "." + field.name, notes);
        });
    } else if constexpr (List<T>) {
        using Item = typename T::value_type;
        if constexpr (!std::is_same_v<Item, bool>) {
            const Item blank{};
            for (size_t i = 0; i < value.size(); ++i)
                ReplaceNonFinite(value[i], blank, path + "[" + std::to_string(i) + "]", notes);
        }
    }
}

// ---- Shared text forms ----

// The round-trip form of an instant: yyyy-MM-ddTHH:mm:ss, up to seven fraction digits without
// trailing zeros, then "Z" (UTC), the zone offset (local) or nothing (unspecified).
std::string FormatIsoDateTime(const engine::DateTime& value);
// The reverse; nothing for a text that is not such an instant.
std::optional<engine::DateTime> ParseIsoDateTime(const std::string& text);

// A float travels as the double of its own shortest text (0.1, not 0.10000000149011612), so that
// a writer of doubles prints it the way it was meant.
double FloatForWriting(float value);

// What an enumeration item of a list reads as when it names no member: nothing, so the item is
// left out, unless the enumeration declares beside itself
//   constexpr std::optional<E> UnknownListItem(const E*) { return E::Something; }
// as the members of a list of slots must, where a left-out item would move the ones behind it
// into other slots. Call it unqualified (after `using codec::UnknownListItem;`).
template <class E>
constexpr std::optional<E> UnknownListItem(const E*) {
    return std::nullopt;
}

// ---- Reading policy ----

// Balance documents are refused whole for any bad value. Save records are read leniently for two
// kinds of bad value that a damaged or foreign file may hold (a number that is not finite, an
// enumeration number that names no member): the member keeps its default and a note says why.
// Anything else (a text where a number belongs, a list where a record belongs) fails in both.
struct ReadPolicy {
    bool keepDefaultOnBadValue = false;
    std::vector<std::string>* notes = nullptr;
};

// Reports a bad value: fails under the strict policy, notes it under the lenient one.
void Reject(const ReadPolicy& policy, const std::string& path, const std::string& what);

int64_t ReadInteger(const Json& j, const std::string& path, int64_t lo, int64_t hi);

// ---- JSON writing ----

template <class T>
Json Encode(const T& v);

template <class E>
std::string KeyName(E key) {
    const auto name = engine::EnumName(key);
    return name.empty() ? std::to_string(static_cast<int64_t>(engine::EnumToInt(key))) : std::string(name);
}

template <class T>
Json Encode(const T& v) {
    if constexpr (IsOptional<T>::value) {
        return v ? Encode(*v) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForWriting(v));
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return Json(FormatIsoDateTime(v));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int64_t>(engine::EnumToInt(v)));
    } else if constexpr (requires { EncodeSpecial(v); }) {
        return EncodeSpecial(v);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        VisitMembers(const_cast<T&>(v), [&](const Field& field, const auto& member) { object[field.name] = Encode(member); });
        return object;
    } else if constexpr (Table<T>) {
        Json object = Json::object();
        for (const auto& [key, value] : v) object[KeyName(key)] = Encode(value);
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& item : v) array.push_back(Encode(static_cast<typename T::value_type>(item)));
        return array;
    } else {
        return Json(v);
    }
}

// ---- JSON reading ----

template <class T>
void Decode(const Json& j, T& out, const std::string& path, const ReadPolicy& policy);

template <class E>
E ReadKey(const std::string& key, const std::string& path) {
    if (auto parsed = engine::EnumParse<E>(key)) return *parsed;
    Fail(path, "unknown key \"" + key + "\"");
}

template <class T>
void DecodeNumber(const Json& j, T& out, const std::string& path, const ReadPolicy& policy) {
    // JSON has no text for a number that is not finite: its writers (this library's too) put null
    // in its place.
    if (j.is_null()) return Reject(policy, path, "number is not finite (null)");
    if (!j.is_number()) Fail(path, "expected a number");
    const double d = j.get<double>();
    if (!std::isfinite(d) || !std::isfinite(static_cast<T>(d))) return Reject(policy, path, "number is not finite");
    out = static_cast<T>(d);
}

template <class T>
void Decode(const Json& j, T& out, const std::string& path, const ReadPolicy& policy) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type value = typename T::value_type{};
            if (out) value = *out;
            Decode(j, value, path, policy);
            out = std::move(value);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        out = static_cast<int32_t>(ReadInteger(j, path, INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        out = ReadInteger(j, path, INT64_MIN, INT64_MAX);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        DecodeNumber(j, out, path, policy);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) out.clear();
        else if (j.is_string()) out = j.get<std::string>();
        else Fail(path, "expected a text");
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (!j.is_string()) Fail(path, "expected a date and time");
        auto parsed = ParseIsoDateTime(j.get<std::string>());
        if (!parsed) Fail(path, "not a date and time: \"" + j.get<std::string>() + "\"");
        out = *parsed;
    } else if constexpr (std::is_enum_v<T>) {
        const auto n = ReadInteger(j, path, INT32_MIN, INT32_MAX);
        auto member = engine::EnumFromInt<T>(n);
        if (!member) return Reject(policy, path, "unknown " + std::string(engine::EnumTypeName<T>()) + " " + std::to_string(n));
        out = *member;
    } else if constexpr (requires { DecodeSpecial(j, out, path); }) {
        DecodeSpecial(j, out, path);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) Fail(path, "expected an object");
        VisitMembers(out, [&](const Field& field, auto& member) {
            if (auto it = j.find(field.name); it != j.end()) Decode(*it, member, path + "." + field.name, policy);
        });
    } else if constexpr (Table<T>) {
        using K = std::remove_cvref_t<decltype(out.begin()->first)>;
        using V = std::remove_cvref_t<decltype(out.begin()->second)>;
        if (!j.is_object()) Fail(path, "expected an object");
        T table;  // a table from the document replaces the default whole
        for (const auto& [key, value] : j.items()) {
            const K k = ReadKey<K>(key, path);
            V v{};
            Decode(value, v, path + "." + key, policy);
            table[k] = std::move(v);
        }
        out = std::move(table);
    } else {
        static_assert(List<T>, "no text form for this member type");
        using Item = typename T::value_type;
        if (!j.is_array()) Fail(path, "expected a list");
        T list;
        for (std::size_t i = 0; i < j.size(); ++i) {
            Item item{};
            if constexpr (std::is_enum_v<Item>) {
                // An item naming no member is left out (or read as its enumeration's stand-in),
                // not read as some other member.
                const auto n = ReadInteger(j[i], path + "[" + std::to_string(i) + "]", INT32_MIN, INT32_MAX);
                auto member = engine::EnumFromInt<Item>(n);
                if (!member) {
                    const std::optional<Item> standIn = UnknownListItem(static_cast<const Item*>(nullptr));
                    Reject(policy, path + "[" + std::to_string(i) + "]",
                           "unknown " + std::string(engine::EnumTypeName<Item>()) + " " + std::to_string(n) +
                               (standIn ? " read as " + std::string(engine::EnumName(*standIn)) : " left out"));
                    if (!standIn) continue;
                    member = standIn;
                }
                item = *member;
            } else {
                Decode(j[i], item, path + "[" + std::to_string(i) + "]", policy);
            }
            list.push_back(item);
        }
        out = std::move(list);
    }
}

} // namespace codec
