/*
 * Keeps typed settings in one process-wide map behind a mutex and stores them as a JSON object.
 * The public methods that use a setting, the save or the path go through Loaded, which takes the
 * lock and reads the file on first use, then they work on the map while that lock is held. Changes
 * only mark the store dirty, and Save writes the whole map when that mark is set. Damaged files or
 * entries are set aside and logged, and loading carries on with whatever could be read.
 */
#include "engine/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/JsonParseError.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int32_t, float, std::string>;
using json = nlohmann::json;

constexpr const char* kFileName = "settings.json";

// The mutex guards the other fields. dirty means the values may differ from the file.
struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::string path;  // the file the values were read from and are written to
    std::map<std::string, Value> values;
};

Store& ThePlayerPrefs() {
    static Store store;
    return store;
}

// JSON has no NaN or infinity, so those become strings that FloatFromJson recognises. A finite
// float widens to double exactly and so narrows back to the same float.
json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const json& j) {
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// Expects an entry such as {"type": "int", "value": 5}. Any other shape gives nullopt, which Load
// reports as a bad key.
std::optional<Value> EntryFromJson(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string())
        return std::nullopt;
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const json& v = entry["value"];
    if (type == "int") {
        if (!v.is_number_integer()) return std::nullopt;
        int64_t i = v.get<int64_t>();
        // Checked apart from the signed range: 18446744073709551615 would turn into -1 as int64_t
        // and pass the next test.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
        if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
        return Value(static_cast<int32_t>(i));
    }
    // A whole number is accepted here too: 3 loads as 3.0f.
    if (type == "float") {
        if (auto f = FloatFromJson(v)) return Value(*f);
        return std::nullopt;
    }
    if (type == "string" && v.is_string()) return Value(v.get<std::string>());
    return std::nullopt;
}

void SetAside(const std::string& file, bool keepOriginal, const std::string& why) {
    std::string error;
    auto aside = AtomicFile::SetAside(file, keepOriginal, &error);
    std::string where = aside ? "it was kept as " + *aside : "it could not be set aside (" + error + ")";
    Debug::LogError("Stored settings: " + file + " is damaged (" + why + "); " + where);
}

// Writes the values to the file. Caller holds the lock.
void WritePlayerPrefs(Store& s) {
    // Starts as an object, not the default null, so an empty store is written as {} and Load
    // accepts it again.
    json root = json::object();
    // The last branch takes whatever is neither int nor float; a fourth type in Value would need
    // its own branch, or std::get throws.
    for (const auto& [key, value] : s.values) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) root[key] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value)) root[key] = {{"type", "float"}, {"value", FloatToJson(*f)}};
        else root[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    // Settings hold the save digest's private texts and the backend's address: the file is the
    // player's alone.
    if (AtomicFile::Write(s.path, text, &error, AtomicFile::Access::OwnerOnly)) s.dirty = false;
    else Debug::LogError("Stored settings: " + error + "; the settings stay in memory and are written at the next save");
}

// Reads the file into the store. Caller holds the lock.
void Load(Store& s) {
    // Set before the early returns, so a missing or damaged file is not read again on every
    // access.
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    // Set even when no file exists yet, since saving and FilePath need it.
    s.path = (fs::path(Application::PersistentDataPath()) / kFileName).string();
    std::error_code ec;
    if (!fs::exists(s.path, ec)) return;
    std::optional<std::string> contents = AtomicFile::Read(s.path);
    if (!contents) {
        Debug::LogError("Stored settings: " + s.path + " could not be read; starting with empty settings");
        return;
    }
    json root;
    try {
        root = json::parse(*contents);
    } catch (const json::parse_error& e) {
        // Nothing usable: start empty and move the file out of the way of the next save.
        const JsonParseProblem p = LocateJsonParseError(*contents, e.byte, e.what());
        SetAside(s.path, false,
                 "not valid JSON at line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " +
                     p.reason);
        return;
    }
    if (!root.is_object()) {
        SetAside(s.path, false, "not a JSON object");
        return;
    }
    std::string badKeys;
    for (auto it = root.begin(); it != root.end(); ++it) {
        // One bad entry does not cost the others. Bad keys a and b build the text "a", "b".
        if (auto value = EntryFromJson(it.value())) s.values[it.key()] = std::move(*value);
        else badKeys += (badKeys.empty() ? "\"" : ", \"") + it.key() + "\"";
    }
    if (badKeys.empty()) return;
    // A copy of the whole file is kept once; the file itself is rewritten without the bad entries
    // at once, so the next start reads it cleanly instead of setting aside another copy.
    SetAside(s.path, true, "unreadable entries " + badKeys + " were skipped");
    // Called directly because the lock is already held; PlayerPrefs::Save would try to take it
    // again.
    WritePlayerPrefs(s);
}

// The caller owns the lock and must keep it alive for as long as it uses the returned store.
Store& Loaded(std::unique_lock<std::mutex>& lock) {
    Store& s = ThePlayerPrefs();
    lock = std::unique_lock(s.mutex);
    if (!s.loaded) Load(s);
    return s;
}

// The type must match exactly: a stored int 3 read as float gives the default. The result is
// copied out before the lock is released.
template <typename T>
T GetAs(const std::string& key, T defaultValue) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

// Replaces any earlier value together with its type, and marks the store dirty even if the value
// is equal.
void Set(const std::string& key, Value value) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    s.values[key] = std::move(value);
    s.dirty = true;
}

} // namespace

// In these setters the argument's type picks the alternative in Value, and with it the "type"
// written to the file.
void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return GetAs<int32_t>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs<std::string>(key, defaultValue);
}

// True for a value of any type, so a getter of another type may still return its default.
bool PlayerPrefs::HasKey(const std::string& key) {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    // Deleting an absent key leaves dirty alone and causes no write.
    if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    // Tested before the clear, which would hide whether there was anything to delete.
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

void PlayerPrefs::Save() {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    // A failed write leaves dirty set, so a later Save tries again.
    if (s.dirty) WritePlayerPrefs(s);
}

// Goes through Loaded because Load is what fills in the path.
std::string PlayerPrefs::FilePath() {
    std::unique_lock<std::mutex> lock;
    return Loaded(lock).path;
}

// Takes the store directly, since Loaded would first read the file that is about to be forgotten.
void PlayerPrefs::ResetForTests() {
    Store& s = ThePlayerPrefs();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
    s.path.clear();
}

} // namespace engine
