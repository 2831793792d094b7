/*
 * Decides which conversion steps a loaded record needs, from its version text. The EncryptPrefs
 * tests at the end compare positions in kAll through Before, and the step table ties each step's
 * name to one of these tests or to an exact match. MigrationSteps walks that table in order and
 * collects the names that apply; it runs no conversion itself.
 */
#include "save/SaveVersion.h"

#include "save/EncryptPrefs.h"

namespace save_version {
namespace {

// Each test holds for the versions before the first version it no longer covers; kAll is oldest
// first, so a test is a position bound.
bool Before(const std::optional<std::string>& version, std::string_view firstNotCovered) {
    // A missing or unknown version gives -1, which is below every position, so without the i >= 0
    // test such a record would pass every check. For "3.1" (position 22) against "3.4" (23) the
    // result is true; "3.4" against itself is false.
    const int i = IndexOf(version);
    return i >= 0 && i < IndexOf(firstNotCovered);
}

// The names view string literals, so the list MigrationSteps returns stays valid after the call.
struct Step {
    std::string_view name;
    bool (*applies)(const std::optional<std::string>&);
};

// The steps in the order they run.
constexpr Step kSteps[] = {
    {"V2Migrations", &EncryptPrefs::IsOlderThanV2},
    {"V3Migrations", &EncryptPrefs::IsOlderThanV3},
    {"V34Migrations", &EncryptPrefs::IsOlderThanV34},
    {"V35Migrations", &EncryptPrefs::IsOlderThanV35},
    {"V39Migrations", &EncryptPrefs::IsOlderThanV39},
    {"V40Migrations", [](const std::optional<std::string>& v) { return v && *v == "3.9"; }},
    {"V45Migrations", &EncryptPrefs::IsOlderThanV45},
    {"V46Migrations", &EncryptPrefs::IsOlderThanV46},
    {"V51Migrations", &EncryptPrefs::IsOlderThanV51},
    {"V52Migrations", &EncryptPrefs::IsOlderThanV52},
    {"V53Migrations", &EncryptPrefs::IsOlderThanV53},
};

} // namespace

// "3.9" gives V40, V45, V46, V51, V52 and V53; "5.2" gives V53 alone; "5.3", "5.4" and an unknown
// text give an empty list.
std::vector<std::string_view> MigrationSteps(const std::optional<std::string>& version) {
    std::vector<std::string_view> steps;
    for (const Step& step : kSteps)
        if (step.applies(version)) steps.push_back(step.name);
    return steps;
}

} // namespace save_version

using save_version::Before;

// The literal must be an entry of kAll: one that is not compiles here, unlike with V(), and makes
// the test false for every record.
bool EncryptPrefs::IsOlderThanV2(const Text& v) { return Before(v, "2.00"); }
bool EncryptPrefs::IsOlderThanV3(const Text& v) { return Before(v, "3.0"); }
bool EncryptPrefs::IsOlderThanV34(const Text& v) { return Before(v, "3.4"); }
bool EncryptPrefs::IsOlderThanV35(const Text& v) { return Before(v, "3.5"); }
bool EncryptPrefs::IsOlderThanV39(const Text& v) { return Before(v, "3.9"); }
bool EncryptPrefs::IsOlderThanV45(const Text& v) { return Before(v, "4.5"); }
bool EncryptPrefs::IsOlderThanV46(const Text& v) { return Before(v, "4.6"); }
bool EncryptPrefs::IsOlderThanV51(const Text& v) { return Before(v, "5.1"); }
bool EncryptPrefs::IsOlderThanV52(const Text& v) { return Before(v, "5.2"); }
bool EncryptPrefs::IsOlderThanV53(const Text& v) { return Before(v, "5.3"); }
