// The record versions: the cumulative version tests and the conversion steps each of the 44
// versions runs, as the loader will ask for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "save/EncryptPrefs.h"
#include "save/SaveVersion.h"

namespace {

using VersionText = EncryptPrefs::Text;

// The versions each test adds to those of the tests before it.
const std::vector<std::pair<const char*, std::vector<std::string>>> kTests = {
    {"V2", {"1.06", "1.07", "1.08", "1.09", "1.10", "1.11", "1.12", "1.13", "1.14", "1.15", "1.16", "1.17", "1.18"}},
    {"V3", {"2.00", "2.14", "2.15", "2.18", "2.19", "2.20", "2.22", "2.23"}},
    {"V34", {"3.0", "3.1"}},
    {"V35", {"3.4"}},
    {"V39", {"3.5", "3.6", "3.7", "3.8"}},
    {"V45", {"3.9", "4.0", "4.1", "4.2", "4.3", "4.4"}},
    {"V46", {"4.5"}},
    {"V51", {"4.6", "4.7", "4.8", "4.9", "5.0"}},
    {"V52", {"5.1"}},
    {"V53", {"5.2"}},
};

// Picks the version test by its kTests name. The lookup uses at(), so a row of kTests without an
// entry in this map throws and fails the test instead of being passed over.
bool RunTest(const std::string& name, const VersionText& v) {
    static const std::map<std::string, bool (*)(const VersionText&)> fns = {
        {"V2", &EncryptPrefs::IsOlderThanV2},   {"V3", &EncryptPrefs::IsOlderThanV3},
        {"V34", &EncryptPrefs::IsOlderThanV34}, {"V35", &EncryptPrefs::IsOlderThanV35},
        {"V39", &EncryptPrefs::IsOlderThanV39}, {"V45", &EncryptPrefs::IsOlderThanV45},
        {"V46", &EncryptPrefs::IsOlderThanV46}, {"V51", &EncryptPrefs::IsOlderThanV51},
        {"V52", &EncryptPrefs::IsOlderThanV52}, {"V53", &EncryptPrefs::IsOlderThanV53},
    };
    return fns.at(name)(v);
}

TEST(SaveVersion, TestsAreCumulativeExactTexts) {
    std::vector<std::string> covered;
    for (const auto& [name, added] : kTests) {
        // The list grows before the checks and is never cleared, so the rows of kTests must stay
        // in ascending order. At "V34" it holds 13 + 8 + 2 = 23 texts: "1.06" is still expected to
        // pass, "3.4" not yet.
        covered.insert(covered.end(), added.begin(), added.end());
        for (std::string_view v : save_version::kAll) {
            SCOPED_TRACE(std::string(name) + " " + std::string(v));
            const bool expected = std::find(covered.begin(), covered.end(), v) != covered.end();
            EXPECT_EQ(RunTest(name, std::string(v)), expected);
        }
        // Texts that are no version pass no test, whatever they look like numerically.
        for (const VersionText& other : {VersionText(), VersionText("6.0"), VersionText(""), VersionText("1.0"), VersionText("5.20"), VersionText(" 5.2"), VersionText("2.0")}) {
            // The placeholder keeps an absent version apart from the empty text in a failure's
            // trace.
            SCOPED_TRACE(std::string(name) + " " + other.value_or("(absent)"));
            // "2.0" equals the listed "2.00" as a number, and "5.20" equals "5.2", yet neither may
            // pass: the match is on the exact text.
            EXPECT_FALSE(RunTest(name, other));
        }
    }
    // The rows add up to 42 texts, and 42 + 2 = 44. A version added to kAll without a row here, or
    // a text listed twice, breaks the sum.
    EXPECT_EQ(covered.size() + 2, save_version::kAll.size());  // "5.3" and "5.4" are older than none
}

TEST(SaveVersion, EveryVersionRunsItsConversionStepsInOrder) {
    // The order matters: firstStep returns positions in this list. V40Migrations has no row in
    // kTests, which is why "3.9" gets a group of its own below, apart from "4.0" to "4.4".
    const std::vector<std::string> all = {"V2Migrations",  "V3Migrations",  "V34Migrations", "V35Migrations",
                                          "V39Migrations", "V40Migrations", "V45Migrations", "V46Migrations",
                                          "V51Migrations", "V52Migrations", "V53Migrations"};
    // The first step each version runs; it runs every later step, except that only "3.9" runs
    // V40Migrations and "5.3", "5.4" and unknown versions run none.
    auto firstStep = [](const std::string& v) -> int {
        static const std::vector<std::pair<std::vector<std::string>, int>> groups = {
            {{"1.06", "1.07", "1.08", "1.09", "1.10", "1.11", "1.12", "1.13", "1.14", "1.15", "1.16", "1.17", "1.18"}, 0},
            {{"2.00", "2.14", "2.15", "2.18", "2.19", "2.20", "2.22", "2.23"}, 1},
            {{"3.0", "3.1"}, 2},
            {{"3.4"}, 3},
            {{"3.5", "3.6", "3.7", "3.8"}, 4},
            {{"3.9"}, 5},
            {{"4.0", "4.1", "4.2", "4.3", "4.4"}, 6},
            {{"4.5"}, 7},
            {{"4.6", "4.7", "4.8", "4.9", "5.0"}, 8},
            {{"5.1"}, 9},
            {{"5.2"}, 10},
        };
        for (const auto& [versions, first] : groups)
            if (std::find(versions.begin(), versions.end(), v) != versions.end()) return first;
        // One past the last position, so the loop below adds nothing and the expected list stays
        // empty.
        return 11;
    };
    for (std::string_view view : save_version::kAll) {
        const std::string v(view);
        SCOPED_TRACE(v);
        std::vector<std::string> expected;
        // "3.5" starts at 4, takes V39Migrations, skips position 5 and goes on with V45Migrations;
        // "3.9" starts at 5 and takes V40Migrations first.
        for (int i = firstStep(v); i < 11; ++i)
            if (all[i] != "V40Migrations" || v == "3.9") expected.push_back(all[i]);
        const auto steps = save_version::MigrationSteps(v);
        // Comparing whole lists makes a missing, extra or swapped step fail alike.
        EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.end()), expected);
    }
    // The loop above walks kAll alone, so an unknown text and an absent version are checked here.
    EXPECT_TRUE(save_version::MigrationSteps(std::string("6.0")).empty());
    EXPECT_TRUE(save_version::MigrationSteps(std::nullopt).empty());
}

} // namespace
