/*
 * Checks the enumeration macros and the functions that turn members into names, numbers and
 * positions and back. One enumeration has gaps and a negative member, one is dense, and one is
 * nested in a class, so that lookup is tried on each shape. Names and numbers that belong to no
 * member must be rejected and not mapped to a neighbour.
 */
#include "engine/Enum.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Numbers with a gap and a negative member, as stored enumerations sometimes have.
#define TEST_SPARSE_MEMBERS(X) X(Minus, -1) X(Zero, 0) X(Five, 5) X(Six, 6)
TW_ENUM(Sparse, int32_t, TEST_SPARSE_MEMBERS)

#define TEST_DENSE_MEMBERS(X) X(First, 0) X(Second, 1) X(Third, 2)
TW_ENUM(Dense, int32_t, TEST_DENSE_MEMBERS)

class Holder {
public:
#define TEST_NESTED_MEMBERS(X) X(Off, 0) X(On, 1)
    TW_NESTED_ENUM(Switch, int32_t, TEST_NESTED_MEMBERS)
};

// These are settled while compiling, so the lookups must stay usable in constant expressions; a
// mistake here stops the build instead of failing a test.
static_assert(engine::EnumCount<Sparse>() == 4);
static_assert(!engine::kEnumContiguous<Sparse>);
static_assert(engine::kEnumContiguous<Dense>);
static_assert(engine::EnumName(Sparse::Five) == "Five");
static_assert(engine::EnumParse<Holder::Switch>("On") == Holder::Switch::On);

} // namespace

TEST(Enum, NamesAndNumbersRoundTripForSparseDenseAndNestedEnums) {
    for (Sparse v : engine::EnumValues<Sparse>()) {
        EXPECT_EQ(engine::EnumParse<Sparse>(engine::EnumName(v)), v);
        EXPECT_EQ(engine::EnumFromInt<Sparse>(engine::EnumToInt(v)), v);
    }
    for (Dense v : engine::EnumValues<Dense>()) EXPECT_EQ(engine::EnumParse<Dense>(engine::EnumName(v)), v);
    EXPECT_EQ(engine::EnumName(Holder::Switch::Off), "Off");
    EXPECT_EQ(engine::EnumTypeName<Holder::Switch>(), "Switch");
    EXPECT_EQ(engine::EnumTypeName<Sparse>(), "Sparse");
    // The index is the position in the member list, not the number: Six has the value 6 but stands
    // fourth.
    EXPECT_EQ(engine::EnumIndexOf(Sparse::Six), 3);
    EXPECT_EQ(engine::EnumFromInt<Sparse>(-1), Sparse::Minus);
}

TEST(Enum, UnknownNamesAndNumbersAreRejected) {
    // Names must match whole and exactly: a prefix, a blank at either end, a different case or the
    // number as text is no match.
    for (const char* bad : {"", "five", "Fiv", "Five ", " Five", "5", "Minus1"})
        EXPECT_FALSE(engine::EnumParse<Sparse>(bad).has_value()) << '"' << bad << '"';
    // 1LL << 40 has zeros in its low 32 bits, so narrowing it to int32_t before the check would
    // wrongly give Zero.
    for (int64_t bad : {-2LL, 1LL, 4LL, 7LL, 1LL << 40})
        EXPECT_FALSE(engine::EnumFromInt<Sparse>(bad).has_value()) << bad;
    for (int64_t bad : {-1LL, 3LL}) EXPECT_FALSE(engine::EnumFromInt<Dense>(bad).has_value()) << bad;

    // A number cast in from outside has no name and is no member.
    EXPECT_EQ(engine::EnumName(static_cast<Sparse>(2)), "");
    // 3 and -1 lie just past either end of the dense members, where an unchecked table lookup
    // would read outside the table.
    EXPECT_EQ(engine::EnumName(static_cast<Dense>(3)), "");
    EXPECT_EQ(engine::EnumName(static_cast<Dense>(-1)), "");
    EXPECT_FALSE(engine::EnumIsDefined(static_cast<Sparse>(2)));
    EXPECT_EQ(engine::EnumIndexOf(static_cast<Dense>(7)), -1);
}

TEST(Enum, ParseCanIgnoreAsciiCase) {
    EXPECT_EQ(engine::EnumParse<Sparse>("fIvE", true), Sparse::Five);
    EXPECT_FALSE(engine::EnumParse<Sparse>("fIvE").has_value());
    // Ignoring case does not loosen the length: a prefix is still no match.
    EXPECT_FALSE(engine::EnumParse<Sparse>("fiv", true).has_value());
}
