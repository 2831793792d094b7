/*
 * Keeps two process-wide registries, one of type descriptions in registration order and one
 * linking each marker to its base marker, and answers queries by following names through them.
 * Bases are stored as names and looked up again at each step, so types and markers may be
 * registered in any order before the first query. Type and field queries return pointers into the
 * registry, not copies. The JSON part at the end shares nothing with the registries.
 */
#include "core/ReflectionHelpers.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace {
// Built on the first call, so registrations made from other files' static initialisers work
// whatever order those run in.
std::vector<ReflectedType>& Types() {
    static std::vector<ReflectedType> t;
    return t;
}
std::map<std::string, std::string>& Markers() {
    static std::map<std::string, std::string> m;
    return m;
}
const ReflectedType* FindType(const std::string& name) {
    for (auto& t : Types())
        if (t.name == name) return &t;
    return nullptr;
}
// The base name is compared before it is looked up, so a base that was never registered itself
// still matches its direct children. The limit of 64 steps ends the walk if bases form a loop.
bool DerivesFrom(const ReflectedType& t, const std::string& base) {
    const ReflectedType* cur = &t;
    for (int depth = 0; cur && !cur->base.empty() && depth < 64; ++depth) {
        if (cur->base == base) return true;
        cur = FindType(cur->base);
    }
    return false;
}
// A marker matches itself even when unregistered, since the map is needed only to reach its base.
// An empty name ends the chain, so an empty wanted marker matches nothing.
bool MarkerIs(const std::string& marker, const std::string& wanted) {
    std::string cur = marker;
    for (int depth = 0; !cur.empty() && depth < 64; ++depth) {
        if (cur == wanted) return true;
        auto it = Markers().find(cur);
        cur = it == Markers().end() ? "" : it->second;
    }
    return false;
}
bool FieldCarries(const ReflectedField& f, const std::string& marker) {
    return std::any_of(f.markers.begin(), f.markers.end(), [&](const std::string& m) { return MarkerIs(m, marker); });
}
} // namespace

bool ReflectionHelpers::IsMarker(const std::string& marker, const std::string& wanted) { return MarkerIs(marker, wanted); }

// Adding a type can move the whole vector and leave earlier query results dangling, so register
// everything before keeping such pointers. A repeated name is stored twice, but lookups by name
// find the first.
void ReflectionHelpers::RegisterType(ReflectedType type) { Types().push_back(std::move(type)); }
void ReflectionHelpers::RegisterMarker(const std::string& marker, const std::string& baseMarker) {
    Markers()[marker] = baseMarker;
}

std::vector<std::string> ReflectionHelpers::GetAllAssemblies() {
    std::vector<std::string> out;
    for (auto& t : Types())
        if (std::find(out.begin(), out.end(), t.module) == out.end()) out.push_back(t.module);
    return out;
}

// Groups types by module, modules in order of first appearance: registered as A1, B1, A2, they
// come out as A1, A2, B1.
std::vector<const ReflectedType*> ReflectionHelpers::GetAllTypes() {
    std::vector<const ReflectedType*> out;
    for (const std::string& module : GetAllAssemblies())
        for (auto& t : Types())
            if (t.module == module) out.push_back(&t);
    return out;
}

std::vector<const ReflectedType*> ReflectionHelpers::GetAllDerivedTypes(const std::string& type) {
    std::vector<const ReflectedType*> out;
    for (const ReflectedType* t : GetAllTypes())
        if (t->name != type && DerivesFrom(*t, type)) out.push_back(t);
    return out;
}

bool ReflectionHelpers::CheckTypeForCustomAttributesInFields(const std::string& type, const std::string& marker) {
    return !GetAllFieldsWithCustomAttributesOnType(type, marker).empty();
}

std::vector<const ReflectedField*> ReflectionHelpers::GetAllFieldsWithCustomAttributesOnType(const std::string& type,
                                                                                              const std::string& marker) {
    std::vector<const ReflectedField*> out;
    if (const ReflectedType* t = FindType(type))
        for (auto& f : t->fields)
            if (FieldCarries(f, marker)) out.push_back(&f);
    return out;
}

void ReflectionHelpers::ResetForTests() {
    Types().clear();
    Markers().clear();
}

const BrelvoxJSONSettings::Settings BrelvoxJSONSettings::JsonGameBalanceSettings{};

bool BrelvoxJSONSettings::Apply(const std::string& documentJson, std::string& objectJson, std::string* error) {
    // With exceptions turned off, a text that does not parse gives a discarded value, which is no
    // object and so fails the check below.
    auto doc = nlohmann::json::parse(documentJson, nullptr, false);
    auto obj = nlohmann::json::parse(objectJson, nullptr, false);
    if (!doc.is_object() || !obj.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    // Only top-level keys are merged: {"a":{"x":1}} over {"a":{"y":2},"b":3} gives
    // {"a":{"x":1},"b":3}, and y is gone. objectJson is written only after this loop, so a failed
    // call leaves it as it was.
    for (auto it = doc.begin(); it != doc.end(); ++it) obj[it.key()] = it.value();
    objectJson = obj.dump();
    return true;
}
