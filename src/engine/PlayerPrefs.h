#pragma once
// Stored settings: small typed values by key, kept in "settings.json" in the persistent data
// folder. Values live in memory after the first use and reach the file on Save(). A key holds one
// type at a time; reading it as another type gives the default.
#include <cstdint>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the settings if they changed since the last write (a new file replaces the old one
    // in one step, so a crash leaves either the old or the new settings).
    static void Save();

    // The settings file of the persistent data folder in use.
    static std::string FilePath();
    // Forgets the in-memory copy (unsaved changes included); the next use reads the file again.
    static void ResetForTests();
};

} // namespace engine
