/*
 * Tables of edge cases pin down integer conversion, rounding and 32-bit arithmetic where plain C++
 * leaves the result undefined or where another rounding rule would differ. Conversions answer the
 * smallest integer for NaN and for values out of range, sums and products wrap, and
 * SaturateToInt32 alone clamps.
 */
#include "engine/LegacyArithmetic.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine::legacy;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
// Also the answer for input out of range, so a result of kMin64 may mean either.
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
} // namespace

TEST(LegacyArithmetic, FloatsToIntegers) {
    struct Case {
        double value;
        int32_t to32;
        int64_t to64;
    };
    // The range is judged after the fraction is dropped: 2147483647.9 still fits 32 bits, while
    // 2147483648.0 does not and gives kMin32.
    const Case cases[] = {
        {0.0, 0, 0},
        {3.99, 3, 3},
        {-3.99, -3, -3},
        {2147483647.0, kMax32, 2147483647},
        {2147483647.9, kMax32, 2147483647},
        {2147483648.0, kMin32, 2147483648},
        {-2147483648.0, kMin32, -2147483648LL},
        {-2147483648.9, kMin32, -2147483648LL},
        {-2147483649.0, kMin32, -2147483649LL},
        {static_cast<double>(3.0e9f), kMin32, 3000000000},
        {9.3e18, kMin32, kMin64},
        {-9223372036854775808.0, kMin32, kMin64},
        {kInf, kMin32, kMin64},
        {-kInf, kMin32, kMin64},
        {kNaN, kMin32, kMin64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncToInt32(c.value), c.to32);
        EXPECT_EQ(TruncToInt64(c.value), c.to64);
    }
}

TEST(LegacyArithmetic, HalvesRoundToEven) {
    struct Case {
        double value, rounded;
    };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
                          {-7.6, -8}, {4503599627370495.5, 4503599627370496.0}, {1e300, 1e300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // -0.0 equals 0, so the -0.5 row does not check the sign of the zero.
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
    // NaN compares unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-3.5), -4);
    EXPECT_EQ(RoundToInt32(1e10), kMin32);
}

TEST(LegacyArithmetic, ThirtyTwoBitSumsAndProducts) {
    struct Case {
        int32_t a, b, sum, product;
    };
    // Expected values are written out, as signed overflow in an expression is undefined. The last
    // product is -2147488281 + 4294967296 = 2147479015.
    const Case cases[] = {
        {2, 3, 5, 6},
        {kMax32, 1, kMin32, kMax32},
        {kMin32, -1, kMax32, kMin32},
        {65536, 65536, 131072, 0},
        {-46341, 46341, 0, 2147479015},  // -2147488281 wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(WrappingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(WrappingMul(c.a, c.b), c.product);
    }
    // Clamped, not wrapped: keeping the low 32 bits would give 705032704.
    EXPECT_EQ(SaturateToInt32(5000000000LL), kMax32);
    EXPECT_EQ(SaturateToInt32(-5000000000LL), kMin32);
    EXPECT_EQ(SaturateToInt32(-12), -12);
}
