#pragma once
// The maker's small utility library: Unix and millisecond time stamps, string tests, safe array
// copies, shuffling and clamping. Holds no game rules.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Math.h"

namespace Brelvox {

class Common {
public:
    // Unix seconds of `date` (a local or unmarked date is device wall-clock time), rounded to
    // the nearest second with halves to even: 1.5 s gives 2, 2.5 s gives 2, -0.5 s gives 0.
    static int64_t ToUnixTime(engine::DateTime date);
    // The epoch plus `unixTime` seconds, marked UTC; std::out_of_range beyond years 1 to 9999.
    static engine::DateTime FromUnixTime(int64_t unixTime);
    // Millisecond time stamps ("JS time"), truncated toward zero.
    static int64_t CurrentJSTime();
    static int64_t ToJSTime(engine::DateTime date);
    static engine::DateTime FromJSTime(int64_t jsTime);

    // The installed app's version name.
    static std::string BuildVersion();

    // True for the empty string.
    static bool IsDigitsOnly(std::string_view str);
    static bool IsAllZeros(std::string_view str);

    // Sum of the elements, wrapping at 32 bits.
    static int32_t CountArray(const std::vector<int32_t>& intArray);

    // Copies the first min(source length, destination length) elements into the same positions
    // of `destination`; the rest of it stays. An absent (null) array on either side copies nothing.
    template <typename T>
    static void SafeArrayCopy(const std::vector<T>* source, std::vector<T>* destination) {
        if (!source || !destination) return;
        const size_t count = std::min(source->size(), destination->size());
        for (size_t i = 0; i < count; ++i) (*destination)[i] = (*source)[i];
    }
    template <typename T>
    static void SafeArrayCopy(const std::vector<T>& source, std::vector<T>& destination) {
        SafeArrayCopy(&source, &destination);
    }
    static void SafeArrayCopy(const std::vector<int32_t>* source, std::vector<int32_t>* destination) {
        SafeArrayCopy<int32_t>(source, destination);
    }
    static void SafeArrayCopy(const std::vector<bool>* source, std::vector<bool>* destination) {
        SafeArrayCopy<bool>(source, destination);
    }

    // Shuffles in place: for each i, j = i + trunc((n - i) * r) with r the next double of the
    // class's own generator, then swaps i and j.
    template <typename Container>
    static void Shuffle(Container& array) {
        const size_t n = array.size();
        for (size_t i = 0; i < n; ++i) {
            size_t j = i + static_cast<size_t>(static_cast<double>(n - i) * NextDouble());
            if (j >= n) j = n - 1;  // guards a generator that returns 1.0
            using std::swap;
            swap(array[i], array[j]);
        }
    }

    // `min` when val < min, else val when val <= max, else max.
    template <typename T>
    static T Clamp(T val, T min, T max) {
        if (val < min) return min;
        if (val <= max) return val;
        return max;
    }

    // The next uniform double in [0, 1) of the class's generator; safe from any thread. It starts
    // from fresh entropy until the game seeds it with its other generators (RandomSources).
    static double NextDouble();
    static void SeedGenerator(uint64_t seed);
    // Replaces the generator with a scripted one (nullptr goes back to the seeded one).
    static void SetGeneratorForTests(std::function<double()> next);
};

} // namespace Brelvox

// Conversions that give the second vector in the dimension of the first argument's type; the
// first argument's value is not used.
class VectorExtended {
public:
    static engine::Vector3 FromVector(engine::Vector3, engine::Vector3 v) { return v; }
    static engine::Vector3 FromVector(engine::Vector3, engine::Vector2 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector2 FromVector(engine::Vector2, engine::Vector2 v) { return v; }
    static engine::Vector2 FromVector(engine::Vector2, engine::Vector3 v) { return {v.x, v.y}; }
};
