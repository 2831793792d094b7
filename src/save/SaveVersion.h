#pragma once
// The versions of the save record's format. A version is only ever compared as an exact text:
// there is no numeric order, so an unknown text (a newer build's, a damaged file's) is older than
// no version and passes no test.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace save_version {

// Every version a record may name, oldest first; "5.4" is the one this build writes.
inline constexpr std::array<std::string_view, 44> kAll = {
    "1.06", "1.07", "1.08", "1.09", "1.10", "1.11", "1.12", "1.13", "1.14", "1.15", "1.16",
    "1.17", "1.18", "2.00", "2.14", "2.15", "2.18", "2.19", "2.20", "2.22", "2.23", "3.0",
    "3.1",  "3.4",  "3.5",  "3.6",  "3.7",  "3.8",  "3.9",  "4.0",  "4.1",  "4.2",  "4.3",
    "4.4",  "4.5",  "4.6",  "4.7",  "4.8",  "4.9",  "5.0",  "5.1",  "5.2",  "5.3",  "5.4"};

// Position in kAll, or -1 for a text that is no version.
constexpr int IndexOf(std::string_view version) {
    for (size_t i = 0; i < kAll.size(); ++i)
        if (kAll[i] == version) return static_cast<int>(i);
    return -1;
}

// The position of a version named in code; an unknown text does not compile.
consteval int V(std::string_view version) {
    const int i = IndexOf(version);
    if (i < 0) throw "not a save record version";
    return i;
}

inline int IndexOf(const std::optional<std::string>& version) { return version ? IndexOf(std::string_view(*version)) : -1; }

// The loader's conversion steps that a record of this version needs, by name, in the order they
// run. Each step runs for the versions before the one it names, except "V40Migrations", which
// runs for exactly "3.9".
std::vector<std::string_view> MigrationSteps(const std::optional<std::string>& version);

} // namespace save_version
