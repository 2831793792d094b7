/*
 * Checks the helpers of Common and VectorExtended: time stamps, string tests, array copy and sum,
 * shuffling, clamping and vector conversion. Most checks compare a table or a short sequence with
 * results worked out by hand. The clock, the zone offset and the random generator are
 * process-wide, so tests that change or depend on them use a fixture that pins the clock and zone
 * first and restores the clock and generator afterwards. The remaining tests use plain TEST, since
 * their results depend on none of these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Common.h"
#include "engine/Application.h"
#include "engine/Clock.h"

using Brelvox::Common;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// The kind is set to Utc so that the zone offset set by the fixture cannot shift the expected
// values.
DateTime Utc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

class CommonClockTest : public ::testing::Test {
protected:
    // The 250 ms part shows up in millisecond stamps. The offset of minus five hours keeps local
    // time and UTC apart, so a missed conversion is off by 18000 seconds instead of passing
    // unnoticed.
    void SetUp() override {
        engine::Clock::UseManual(Utc(2026, 1, 1, 12, 0, 0, 250));
        engine::Clock::SetZoneOffset(TimeSpan(-5, 0, 0));
    }
    // Without this, a frozen clock or a fixed random sequence would carry over into whichever test
    // runs next.
    void TearDown() override {
        engine::Clock::UseSystem();
        Common::SetGeneratorForTests(nullptr);
    }
};

} // namespace

// Exact halves go to the even neighbour: 1.5 s gives 2, and 2.5 s also gives 2, where rounding
// away from zero would give 3. The same holds before the epoch: -0.5 gives 0 and -1.5 gives -2.
// MaxValue lies a fraction below the year 10000, so it rounds up to 253402300800, a stamp that
// FromUnixTime refuses.
TEST_F(CommonClockTest, UnixTimeRoundsHalvesToEven) {
    struct Case {
        DateTime date;
        int64_t expected;
    };
    const Case cases[] = {
        {Utc(1970, 1, 1, 0, 0, 0), 0},
        {Utc(1970, 1, 1, 0, 0, 1, 500), 2},
        {Utc(1970, 1, 1, 0, 0, 2, 500), 2},
        {Utc(1970, 1, 1, 0, 0, 2, 501), 3},
        {Utc(1970, 1, 1, 0, 0, 3, 499), 3},
        {Utc(1969, 12, 31, 23, 59, 59, 500), 0},
        {Utc(1969, 12, 31, 23, 59, 58, 500), -2},
        {Utc(2024, 3, 5, 14, 7, 9), 1709647629},
        {DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Utc), -62135596800},
        {DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc), 253402300800},
    };
    for (const auto& c : cases) EXPECT_EQ(Common::ToUnixTime(c.date), c.expected) << c.date.ToString();
}

TEST_F(CommonClockTest, LocalAndUnmarkedDatesAreWallClockTime) {
    const DateTime utc = Utc(2024, 3, 5, 14, 7, 9);
    // With the offset of minus five hours, 14:07:09 becomes 09:07:09.
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Hour(), 9);
    EXPECT_EQ(Common::ToUnixTime(local), Common::ToUnixTime(utc));
    // A date without a kind is read as local time. Read as UTC, the same 09:07:09 would give a
    // stamp 18000 seconds too small.
    EXPECT_EQ(Common::ToUnixTime(DateTime::SpecifyKind(local, DateTimeKind::Unspecified)), Common::ToUnixTime(utc));
    EXPECT_EQ(Common::ToJSTime(local), Common::ToJSTime(utc));
}

TEST(Common, FromUnixTimeIsTheEpochPlusSecondsInUtc) {
    EXPECT_EQ(Common::FromUnixTime(0), DateTime::UnixEpoch());
    EXPECT_EQ(Common::FromUnixTime(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Common::FromUnixTime(1709647629), Utc(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Common::FromUnixTime(-1), Utc(1969, 12, 31, 23, 59, 59));
    // The round trip is exact because the date is a whole second; a fraction would be lost to
    // rounding.
    EXPECT_EQ(Common::FromUnixTime(Common::ToUnixTime(Utc(2030, 6, 1, 0, 0, 0))), Utc(2030, 6, 1, 0, 0, 0));
    // The first two stamps lie one second outside the range of DateTime, at either end. INT64_MAX
    // would overflow 64 bits when scaled to ticks, so it has to be refused rather than wrap to a
    // plausible date.
    EXPECT_THROW(Common::FromUnixTime(253402300800), std::out_of_range);
    EXPECT_THROW(Common::FromUnixTime(-62135596801), std::out_of_range);
    EXPECT_THROW(Common::FromUnixTime(INT64_MAX), std::out_of_range);
}

TEST_F(CommonClockTest, MillisecondStampsTruncateTowardZero) {
    // The manual clock does not move between the two reads, so they can be compared exactly.
    EXPECT_EQ(Common::CurrentJSTime(), Common::ToJSTime(DateTime::UtcNow()));
    EXPECT_EQ(Common::CurrentJSTime(), 1767268800250);
    engine::Clock::AdvanceTicks(5'000);  // half a millisecond more is not counted
    EXPECT_EQ(Common::CurrentJSTime(), 1767268800250);

    // The time carries 45.4321 ms after the second; the stamp keeps 45, so the round trip returns
    // the date without the extra ticks.
    const DateTime d = Utc(2024, 3, 5, 14, 7, 9, 45).AddTicks(4'321);
    EXPECT_EQ(Common::FromJSTime(Common::ToJSTime(d)), Utc(2024, 3, 5, 14, 7, 9, 45));
    EXPECT_EQ(Common::FromJSTime(Common::ToJSTime(d)).Kind(), DateTimeKind::Utc);
    // Before the epoch the stamp is negative and truncated toward zero.
    EXPECT_EQ(Common::ToJSTime(Utc(1969, 12, 31, 23, 59, 59, 999).AddTicks(5'000)), -0);
    // This is 1.5 ms before the epoch. Truncation gives -1, where rounding down would give -2.
    EXPECT_EQ(Common::ToJSTime(Utc(1969, 12, 31, 23, 59, 59, 998).AddTicks(5'000)), -1);
    EXPECT_EQ(Common::FromJSTime(-1), Utc(1969, 12, 31, 23, 59, 59, 999));
    EXPECT_THROW(Common::FromJSTime(INT64_MAX), std::out_of_range);
}

TEST(Common, BuildVersionIsTheApplicationVersion) {
    EXPECT_EQ(Common::BuildVersion(), engine::Application::version);
    // Guards the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(Common::BuildVersion().empty());
}

// An empty text passes both tests, since it has no character that could fail, so callers that need
// at least one digit must check the length themselves. The row of 32 zeros is too long for a
// 64-bit number, so the tests have to look at characters and not parse a value.
TEST(Common, StringTests) {
    struct Case {
        const char* text;
        bool digitsOnly;
        bool allZeros;
    };
    const Case cases[] = {
        {"", true, true},        {"000", true, true},     {"0", true, true},  {"0a0", false, false},
        {"12a", false, false},   {"0123456789", true, false}, {" 1", false, false}, {"-1", false, false},
        {"00000000000000000000000000000000", true, true}, {"\xd9\xa3", false, false},  // a non-ASCII digit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::IsDigitsOnly(c.text), c.digitsOnly) << "\"" << c.text << "\"";
        EXPECT_EQ(Common::IsAllZeros(c.text), c.allZeros) << "\"" << c.text << "\"";
    }
}

// The sum wraps as in two's complement: INT32_MAX twice gives -2, and adding 2 gives 0. Signed
// overflow is undefined in C++, so the addition must not be done directly in int32_t.
TEST(Common, CountArrayWrapsAt32Bits) {
    struct Case {
        std::vector<int32_t> values;
        int32_t expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{5}, 5},
        {{1, 2, 3, -4}, 2},
        {{INT32_MAX, 1}, INT32_MIN},
        {{INT32_MIN, -1}, INT32_MAX},
        {{INT32_MAX, INT32_MAX, 2}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Common::CountArray(c.values), c.expected);
}

TEST(Common, SafeArrayCopyCopiesTheCommonLength) {
    const std::vector<int32_t> three = {1, 2, 3};
    std::vector<int32_t> five = {9, 9, 9, 9, 9};
    // Three elements fit into five, so the last two places keep their 9s.
    Common::SafeArrayCopy(&three, &five);
    EXPECT_EQ(five, (std::vector<int32_t>{1, 2, 3, 9, 9}));

    std::vector<int32_t> two = {7, 7};
    // The shorter target sets the length here, and the third value is dropped; the target does not
    // grow.
    Common::SafeArrayCopy(&three, &two);
    EXPECT_EQ(two, (std::vector<int32_t>{1, 2}));

    std::vector<int32_t> untouched = {4, 4};
    // A null on either side makes the call do nothing.
    Common::SafeArrayCopy(nullptr, &untouched);
    Common::SafeArrayCopy(&three, nullptr);
    EXPECT_EQ(untouched, (std::vector<int32_t>{4, 4}));

    // A vector of bool packs its bits and offers no pointer to its elements, so the copy must go
    // element by element.
    const std::vector<bool> flags = {true, false, true};
    std::vector<bool> more(4, false);
    Common::SafeArrayCopy(&flags, &more);
    EXPECT_EQ(more, (std::vector<bool>{true, false, true, false}));

    const std::vector<std::string> names = {"a", "b"};
    std::vector<std::string> slots = {"x", "y", "z"};
    // This form takes references instead of pointers. Strings own memory, so they must be assigned
    // and not copied as raw bytes.
    Common::SafeArrayCopy(names, slots);
    EXPECT_EQ(slots, (std::vector<std::string>{"a", "b", "z"}));
}

// For place i of n the partner is j = i + floor(r * (n - i)).
TEST_F(CommonClockTest, ShuffleSwapsEachPlaceWithOneAtOrAfterIt) {
    // r just below 1 picks the last place every time: [0 1 2 3] -> [3 1 2 0] -> [3 0 2 1] -> [3 0 1 2],
    // and the last place is swapped with itself.
    Common::SetGeneratorForTests([] { return 0.999999; });
    std::vector<int> values = {0, 1, 2, 3};
    Common::Shuffle(values);
    EXPECT_EQ(values, (std::vector<int>{3, 0, 1, 2}));

    // r = 0 swaps every place with itself.
    Common::SetGeneratorForTests([] { return 0.0; });
    Common::Shuffle(values);
    EXPECT_EQ(values, (std::vector<int>{3, 0, 1, 2}));

    // r = 0.5: i=0 -> j=1, i=1 -> j=2, i=2 -> j=2.
    Common::SetGeneratorForTests([] { return 0.5; });
    std::array<char, 3> letters = {'a', 'b', 'c'};
    Common::Shuffle(letters);
    // The swaps run abc, then bac, then bca, and the last place swaps with itself.
    EXPECT_EQ(letters, (std::array<char, 3>{'b', 'c', 'a'}));

    int draws = 0;
    // The lambda refers to a local variable, so it must not be called after this test; TearDown
    // replaces it.
    Common::SetGeneratorForTests([&] {
        ++draws;
        return 0.7;
    });
    std::vector<int> empty;
    Common::Shuffle(empty);
    std::vector<int> one = {42};
    Common::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(draws, 1);  // one draw per place
}

TEST_F(CommonClockTest, ShuffleWithTheRealGeneratorKeepsTheElements) {
    Common::SetGeneratorForTests(nullptr);
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i) values[i] = i;
    std::vector<bool> flags = {true, false, false, true, false};
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        std::vector<int> shuffled = values;
        Common::Shuffle(shuffled);
        // One shuffle could in theory return the starting order, so it is enough that one round of
        // five moved something.
        moved = moved || shuffled != values;
        // The values start in ascending order, so sorting must restore them exactly; a lost or
        // doubled element would show.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, values);
    }
    EXPECT_TRUE(moved);
    Common::Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 2);
    // The range excludes 1 because r = 1 would make Shuffle pick j = n, one past the end.
    for (int i = 0; i < 1000; ++i) {
        double r = Common::NextDouble();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// The lower bound is tested first and its result returned at once: 4 is below 5, so 5 comes back
// although the upper bound is 3.
TEST(Common, ClampFollowsTheComparisonOrder) {
    EXPECT_EQ(Common::Clamp(4, 5, 3), 5);  // min wins when the bounds are crossed
    EXPECT_EQ(Common::Clamp(3, 1, 3), 3);
    EXPECT_EQ(Common::Clamp(0, 1, 3), 1);
    EXPECT_EQ(Common::Clamp(7, 1, 3), 3);
    EXPECT_EQ(Common::Clamp(2.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Common::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
}

// The first argument supplies just the type of the result. Its 9s must not appear in the result.
TEST(VectorExtended, FromVectorGivesTheFirstArgumentsDimension) {
    using engine::Vector2;
    using engine::Vector3;
    EXPECT_EQ(VectorExtended::FromVector(Vector3(9, 9, 9), Vector3(1, 2, 3)), Vector3(1, 2, 3));
    // A Vector2 has no z, so the third argument fills it.
    EXPECT_EQ(VectorExtended::FromVector(Vector3(9, 9, 9), Vector2(1, 2), 5.0f), Vector3(1, 2, 5));
    EXPECT_EQ(VectorExtended::FromVector(Vector2(9, 9), Vector2(1, 2)), Vector2(1, 2));
    EXPECT_EQ(VectorExtended::FromVector(Vector2(9, 9), Vector3(1, 2, 3)), Vector2(1, 2));
}
