#pragma once
// Pieces for the abilities' level tables, which their constructors fill: for those .cpp files.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ability_tables {

// `rows` values from `first` in steps of `step`.
inline std::vector<float> Steps(int rows, float first, float step) {
    std::vector<float> v;
    for (int i = 0; i < rows; ++i) v.push_back(first + step * static_cast<float>(i));
    return v;
}

// The parts one after another.
template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

inline std::vector<int32_t> Repeat(int32_t value, int count) { return std::vector<int32_t>(static_cast<size_t>(count), value); }

// The cards of the first fifteen levels that most abilities ask.
inline const std::vector<int32_t> kCards15 = {1, 2, 4, 10, 20, 40, 100, 200, 400, 800, 1500, 3000, 6000, 12000, 24000};
// The same with an 80-card step at level 7 (critical potion, enchant spell, potato).
inline const std::vector<int32_t> kCards15Early = {1, 2, 4, 10, 20, 40, 80, 100, 200, 400, 800, 1500, 3000, 6000, 12000};

} // namespace ability_tables
