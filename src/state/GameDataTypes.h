#pragma once
// The array types of the player state, shared by its topic headers. Arrays keyed by an
// enumeration hold one element per member, indexed by the member's value.
#include <cstdint>
#include <string>
#include <vector>

namespace GameData {
using IntArray = std::vector<int32_t>;
using BoolArray = std::vector<bool>;
using StringList = std::vector<std::string>;
}  // namespace GameData
