#pragma once
// The chests' pity counters. Not built yet: the saved counters are kept and given back.
#include <cstdint>
#include <vector>

class ChestMemory {
public:
    static std::vector<int32_t> Serialize() { return counters_; }
    static void Deserialize(const std::vector<int32_t>& counters) { counters_ = counters; }
    static void ResetForTests() { counters_.clear(); }

private:
    static inline std::vector<int32_t> counters_{};
};
