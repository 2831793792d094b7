#pragma once
// Reading one member of an entry of the bosses' and mobs' data files: a member that is there must
// be of its kind, and the error names the entry (`where`) and the member. For .cpp files only (it
// brings in the JSON library).
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"
#include "engine/Log.h"

namespace bosses {

using nlohmann::json;

// A member that must be there and be of its kind; `where` names the entry in the error.
template <class E>
E EnumMember(const json& entry, const char* key, const std::string& where, std::optional<E> fallback = std::nullopt) {
    const auto it = entry.find(key);
    if (it == entry.end() && fallback) return *fallback;
    if (it == entry.end() || !it->is_string()) throw std::invalid_argument(where + "." + key + ": not a name");
    const auto value = engine::EnumParse<E>(it->get<std::string>());
    if (!value) throw std::invalid_argument(where + "." + key + ": unknown name \"" + it->get<std::string>() + "\"");
    return *value;
}

template <class T>
T PlainMember(const json& entry, const char* key, const std::string& where, T fallback) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::invalid_argument(where + "." + key + ": not true or false");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::invalid_argument(where + "." + key + ": not a text");
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) throw std::invalid_argument(where + "." + key + ": not a whole number");
    } else {
        if (!it->is_number()) throw std::invalid_argument(where + "." + key + ": not a number");
    }
    return it->get<T>();
}

// A list of names of one enumeration; absent is empty.
template <class E>
std::vector<E> EnumList(const json& entry, const char* key, const std::string& where) {
    std::vector<E> out;
    const auto it = entry.find(key);
    if (it == entry.end()) return out;
    if (!it->is_array()) throw std::invalid_argument(where + "." + key + ": not a list");
    for (size_t i = 0; i < it->size(); ++i) {
        const json& v = (*it)[i];
        const auto value = v.is_string() ? engine::EnumParse<E>(v.get<std::string>()) : std::nullopt;
        if (!value) throw std::invalid_argument(where + "." + key + "[" + std::to_string(i) + "]: not a known name");
        out.push_back(*value);
    }
    return out;
}

// The entries of the document's `listKey` list, each read by `read(entry, where)`, each kind
// (`kindOf`) once: a bad entry, or one whose kind came before, is logged and left out; a document
// that is not JSON or has no such list gives none. `what` names an entry in the log ("boss").
template <class T, class Read, class KindOf>
std::vector<std::shared_ptr<T>> ReadEntries(const std::string& text, const std::string& source, const char* listKey,
                                           const std::string& what, const std::string& noneLeft, Read read, KindOf kindOf) {
    std::vector<std::shared_ptr<T>> out;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        engine::Debug::LogError(source + " is not valid JSON (" + e.what() + "); " + noneLeft);
        return out;
    }
    const auto list = doc.is_object() ? doc.find(listKey) : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Debug::LogError(source + ": no \"" + listKey + "\" list; " + noneLeft);
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = source + ": " + listKey + "[" + std::to_string(i) + "]";
        try {
            std::shared_ptr<T> d = read((*list)[i], where);
            const bool twice = std::any_of(out.begin(), out.end(), [&](const auto& o) { return kindOf(*o) == kindOf(*d); });
            if (twice) throw std::invalid_argument(where + ": " + d->name + " is given twice; the first entry holds");
            out.push_back(std::move(d));
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string(e.what()) + "; that " + what + " is left out");
        }
    }
    return out;
}

} // namespace bosses
