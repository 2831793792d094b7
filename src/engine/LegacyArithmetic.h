#pragma once
// The arithmetic of the runtime the game's saves, balance documents and tuning were made with,
// reproduced without undefined behaviour. Every conversion of a float to an integer, and every
// 32-bit sum or product that may overflow, goes through one of these, never a bare cast:
//   TruncToInt32 / TruncToInt64   toward zero; NaN or out of range gives the type's minimum,
//                                 the value the old runtime's cast leaves there
//   SaturateToInt32               a wide count stopped at the 32-bit limits
//   WrappingAdd / WrappingMul     32-bit two's-complement wrap-around
//   RoundHalfEven / RoundToInt32  nearest, halves to the even neighbour (the old Math.Round),
//                                 whatever rounding mode the processor is in
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::legacy {

inline int32_t TruncToInt32(double v) {
    // 2^31 and -(2^31 + 1) are exact doubles; a float argument widens exactly.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline int64_t TruncToInt64(double v) {
    // No double lies strictly between -2^63 - 1 and -2^63, so the lower bound is inclusive.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

constexpr int32_t SaturateToInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t WrappingMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

inline double RoundHalfEven(double v) {
    const double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

inline int32_t RoundToInt32(double v) { return TruncToInt32(RoundHalfEven(v)); }

} // namespace engine::legacy
