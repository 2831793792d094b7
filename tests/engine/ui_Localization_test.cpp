// The term tables read from the data folder: a damaged or missing table is reported with its
// file (a parse error with its line and column), and every good term still reads.
#include "engine/ui/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Points the engine at a folder of the test's own for as long as a test runs, so the manager reads
// the tables the test writes. The path found at the start is kept twice over for use: TearDown
// puts it back, and the shipped tables are read through it.
class LocalizationFilesTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousDataPath = Application::DataPath();
        Application::SetDataPath(dataDir);
        std::filesystem::create_directories(dataDir + "/terms");
        // The reset comes after the path is switched, so nothing read from the former folder
        // answers a lookup here.
        LocalizationManager::ResetForTests();
        Debug::ClearCaptured();
    }
    void TearDown() override {
        LocalizationManager::ResetForTests();
        Application::SetDataPath(previousDataPath);
        EngineTest::TearDown();
    }
    // Binary mode keeps each newline a single byte on every platform. The stream is a temporary
    // that closes at the end of the statement, so the file is complete when this returns.
    void WriteTable(const std::string& language, const std::string& text) const {
        std::ofstream(dataDir + "/terms/" + language + ".json", std::ios::binary) << text;
    }
    std::string previousDataPath;
};

TEST_F(LocalizationFilesTest, DamagedOrMissingTablesAreReportedWithTheirFile) {
    struct Case {
        const char* name;
        const char* table;  // null: no file
        const char* logged;
        const char* goodTerm;  // a term that still reads, if any
    };
    // In the parse error the third line has no colon: two spaces, "UI/B" in columns 3 to 8, a
    // space, then "b" in columns 10 to 12. The error is placed at the end of that unexpected text,
    // hence 3:12.
    const Case cases[] = {
        {"no English table", nullptr, "no term table at ", nullptr},
        {"a parse error", "{\n  \"UI/A\": \"a\",\n  \"UI/B\" \"b\"\n}", "English.json:3:12: parse error: syntax error", nullptr},
        {"not an object", "[\"UI/A\"]", "English.json is not a JSON object of terms", nullptr},
        {"values that are not texts", R"({"UI/A": "a", "UI/B": 2, "UI/C": null})",
         "English.json: 2 terms are not texts and show their terms: \"UI/B\", \"UI/C\"", "UI/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the table of the case before. Removing a file that is not there is no error,
        // so the first case passes here too.
        std::filesystem::remove(dataDir + "/terms/English.json");
        if (c.table) WriteTable("English", c.table);
        Resources::ResetForTests();
        LocalizationManager::ResetForTests();
        Debug::ClearCaptured();
        std::string text;
        // UI/B reads in none of the cases. The log was cleared just before, so the report looked
        // for below has to come from this lookup.
        EXPECT_FALSE(LocalizationManager::TryGetTranslation("UI/B", text));
        bool reported = false;
        for (const LogEntry& e : Debug::Captured())
            reported |= e.type == LogType::Error && e.message.find(c.logged) != std::string::npos;
        EXPECT_TRUE(reported) << c.logged;
        if (c.goodTerm) {
            EXPECT_TRUE(LocalizationManager::TryGetTranslation(c.goodTerm, text));
            EXPECT_EQ(text, "a");
        }
    }
}

TEST_F(LocalizationFilesTest, TheShippedTablesWriteEachTermOnce) {
    // A term written twice reads as the last one, so the first text is silently lost.
    int tables = 0;
    // The data path now names the test's folder, so the shipped tables are reached by the path
    // saved in SetUp.
    for (const auto& entry : std::filesystem::directory_iterator(previousDataPath + "/terms")) {
        SCOPED_TRACE(entry.path().string());
        ++tables;
        std::ifstream in(entry.path());
        std::set<std::string> seen;
        std::vector<std::string> twice;
        // A parsed object holds one value per key, so repeats can only be caught while parsing.
        // Depth 1 is a key of the outermost object, insert gives false for a key already seen, and
        // returning true keeps each value.
        const auto table = nlohmann::json::parse(in, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            if (event == nlohmann::json::parse_event_t::key && depth == 1 && !seen.insert(parsed.get<std::string>()).second)
                twice.push_back(parsed.get<std::string>());
            return true;
        });
        EXPECT_TRUE(table.is_object());
        EXPECT_TRUE(twice.empty()) << twice.front();
    }
    // An empty folder would skip the loop and check nothing.
    EXPECT_GE(tables, 1);
}

TEST_F(LocalizationFilesTest, AnotherLanguageWithoutATableIsAWarningOnly) {
    WriteTable("English", R"({"UI/A": "a"})");
    EXPECT_FALSE(LocalizationManager::SetLanguage("Pirate"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    bool warned = false;
    for (const LogEntry& e : Debug::Captured()) {
        EXPECT_NE(e.type, LogType::Error) << e.message;
        warned |= e.type == LogType::Warning && e.message.find("Pirate") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

} // namespace
