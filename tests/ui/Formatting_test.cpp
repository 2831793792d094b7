/*
 * Pins the exact output of two sets of display helpers, GUIUtil and BrelvoxNew::UIUtility, for
 * numbers, times, colours and textures. Most tests walk a table of inputs and expected texts and
 * stream the input into the failure message, so a failing row names itself. The two sets truncate,
 * pad and suffix differently, so a table written for one does not hold for the other. Spaces count
 * too, including those at the end of a text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ui/GUIUtil.h"
#include "ui/UIUtility.h"

// The newer screens' helpers (the tutorials have a UIUtility of their own, at global scope).
using NewUIUtility = BrelvoxNew::UIUtility;

namespace {
struct NumberCase {
    double value;
    const char* expected;
};
struct TimeCase {
    int seconds;
    const char* expected;
};
} // namespace

// Digits are cut, not rounded: 999999 is 999.999 K and shows as "999.9 K". At most one decimal is
// kept and a zero one is dropped, so 1000 gives "1 K". Anything below 1, negatives included, shows
// "0".
TEST(Formatting, LegacySuffixedForms) {
    const NumberCase cases[] = {
        {0.5, "0"},       {-5, "0"},          {7, "7"},           {12.5, "12.5"},     {999, "999"},
        {999.99, "999.9"}, {1000, "1 K"},      {1200, "1.2 K"},    {2300, "2.3 K"},    {4100, "4.1 K"},
        {1234, "1.2 K"},  {1500, "1.5 K"},    {12345, "12.3 K"},  {123456, "123.4 K"}, {999999, "999.9 K"},
        {2500000, "2.5 M"}, {1e15, "1 Q"},    {1e18, "1 aa"},     {2.5e21, "2.5 bb"}, {1e93, "1 zz"},
        {1e96, "1 aaa"},
    };
    for (const auto& c : cases) EXPECT_EQ(GUIUtil::SuffixifyDouble(c.value), c.expected) << c.value;
    EXPECT_EQ(GUIUtil::SuffixifyFloat(1200.0f), "1.2 K");
    // The largest float, about 340.28e36. Doubled letters start with aa at 1e18 and move on every
    // 1e3, so 1e36 is six steps further, at gg.
    EXPECT_EQ(GUIUtil::SuffixifyFloat(3.4028235e38f), "340.2 gg");
    // The largest double is the longest suffix needed: 1e306 lies 96 steps after aa, which is
    // three full alphabets (five letters by then) and 18 more, at s.
    EXPECT_EQ(GUIUtil::SuffixifyDouble(1.7976931348623157e308), "179.7 sssss");
    // Endless and undefined amounts format too, instead of throwing.
    EXPECT_EQ(GUIUtil::SuffixifyDouble(std::numeric_limits<double>::infinity()), "\u221E");
    EXPECT_EQ(GUIUtil::SuffixifyFloat(std::numeric_limits<float>::infinity()), "\u221E");
    EXPECT_EQ(GUIUtil::SuffixifyDouble(-std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(GUIUtil::SuffixifyDouble(std::nan("")), "0");
}

// Three significant digits here, with trailing zeros kept (1500 gives "1.50 K") unless the scaled
// value is whole (1000 gives "1 K"). After zz come the capitals from AA at 1e96, and 26 steps of
// 1e3 later aaa at 1e174.
TEST(Formatting, NewerSuffixedForms) {
    const NumberCase cases[] = {
        {12.5, "12"},      {998.9, "998"},   {999, "999 "},    {999.5, "999 "},  {1000, "1 K"},
        {1050, "1.05 K"},  {1234, "1.23 K"}, {1500, "1.50 K"}, {1200, "1.20 K"}, {12345, "12.3 K"},
        {123456, "123 K"}, {2500000, "2.50 M"}, {1e18, "1 aa"}, {1e96, "1 AA"},  {1e174, "1 aaa"},
    };
    for (const auto& c : cases) EXPECT_EQ(NewUIUtility::Suffixify(c.value), c.expected) << c.value;
}

// Up to 15 digits are written out; from 1e15 the value is scaled down and given a suffix. The
// plain form drops the fraction (0.7 gives "0"), but the scaled one rounds: 12345678901234567 is
// 12,345,678,901,234.567 K and ends in 235.
TEST(Formatting, CommaForms) {
    const NumberCase cases[] = {
        {0.7, "0"},
        {999, "999"},
        {-1234, "-1,234"},
        {1234567, "1,234,567"},
        {999999999999990.0, "999,999,999,999,990"},
        {123456789012345.0, "123,456,789,012,345"},
        {1e15, "1,000,000,000,000 K"},
        {1234567890123456.0, "1,234,567,890,123 K"},
        {12345678901234567.0, "12,345,678,901,235 K"},
        {1e17, "100,000,000,000 M"},
        {1.5e18, "1,500,000,000,000 M"},
        {1e29, "100,000,000,000 aa"},
        {1e33, "1,000,000,000,000 bb"},
    };
    for (const auto& c : cases) EXPECT_EQ(GUIUtil::SuffixifyDoubleWithComma(c.value), c.expected) << c.value;
    // Seventeen significant digits are shown, so the binary error of 0.1 becomes visible.
    EXPECT_EQ(GUIUtil::NonScentificDoubleString(0.1), "0.10000000000000001");
    EXPECT_EQ(GUIUtil::NonScentificDoubleString(1e20), "1E+20");
    for (auto [v, d] : {std::pair{9.0, 1}, {10.0, 2}, {999.0, 3}, {1000.0, 4}, {0.5, 1}}) EXPECT_EQ(GUIUtil::NumOfDigits(v), d);
}

TEST(Formatting, ClockStrings) {
    // Hours never roll over into days in this form: 90061 seconds stay 25 hours, 1 minute and 1
    // second.
    const TimeCase pretty[] = {{0, "0"},       {5, "5"},       {59, "59"},          {60, "1:00"},
                               {65, "1:05"},   {600, "10:00"}, {3599, "59:59"},     {3600, "1:00:00"},
                               {3605, "1:00:05"}, {4000, "1:06:40"}, {86400, "24:00:00"}, {90061, "25:01:01"}};
    for (const auto& c : pretty) EXPECT_EQ(GUIUtil::SecondsToMinutesPrettyString(c.seconds), c.expected) << c.seconds;

    // Unlike the legacy form, zero gives an empty text and whole days are split off before a dot,
    // so 90061 becomes "1.1:01:01".
    const TimeCase clock[] = {{0, ""},           {5, "5"},          {60, "1:00"},       {65, "1:05"},
                              {3599, "59:59"},   {3600, "1:00:00"}, {3605, "1:00:05"},  {86399, "23:59:59"},
                              {86400, "1.0:00:00"}, {90061, "1.1:01:01"}, {172800, "2.0:00:00"}};
    for (const auto& c : clock) EXPECT_EQ(NewUIUtility::SecondsToClockString(c.seconds, false), c.expected) << c.seconds;
    EXPECT_EQ(NewUIUtility::SecondsToClockString(65, true), "1 : 05");
    EXPECT_EQ(NewUIUtility::SecondsToClockString(90061, true), "1 . 1 : 01 : 01");

    // Zero seconds are left out, yet zero minutes stay after an hour: 3600 gives "1 h  0 m  ".
    const TimeCase units[] = {{0, ""},          {5, "5 s"},           {60, "1 m  "},         {65, "1 m  5 s"},
                              {3600, "1 h  0 m  "}, {3725, "1 h  2 m  5 s"}, {86400, "1 d  "}, {90061, "1 d  1 h  1 m  1 s"}};
    for (const auto& c : units) EXPECT_EQ(GUIUtil::SecondsToTimeCharString(c.seconds), c.expected) << c.seconds;

    // The flags in turn choose capitals, longer unit names, and leaving out the seconds once a
    // larger unit is present: 65 becomes "1min " but 5 stays "5sec". The two strings wrap each
    // unit with its space, not the number.
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(3725, false, false, false, "", ""), "1h 2m 5s");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(3725, true, true, false, "", ""), "1HR 2MIN 5SEC");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(65, false, true, true, "", ""), "1min ");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(5, false, true, true, "", ""), "5sec");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(86400, false, false, false, "", ""), "1d ");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(90061, false, false, false, "", ""), "1d 1h 1m 1s");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(65, true, false, false, "<b>", "</b>"), "1<b>M </b>5<b>S</b>");
    EXPECT_EQ(NewUIUtility::SecondsToTimeCharString(0, false, false, false, "", ""), "");
    EXPECT_EQ(NewUIUtility::TimeArrayFromSeconds(90061), (std::array<int32_t, 3>{25, 1, 1}));
}

TEST(Formatting, ColoursAndTextures) {
    auto c = GUIUtil::hexToColor("#3B5998");
    EXPECT_EQ(c, (engine::Color{59 / 255.0f, 89 / 255.0f, 152 / 255.0f, 1}));
    EXPECT_EQ(NewUIUtility::HexToColor("FE94FF"), (engine::Color{254 / 255.0f, 148 / 255.0f, 1, 1}));
    EXPECT_EQ(GUIUtil::hexToColor("0x545454FF"), (engine::Color{84 / 255.0f, 84 / 255.0f, 84 / 255.0f, 1}));
    EXPECT_EQ(GUIUtil::hexToColor("#00000000").a, 0.0f);
    // Seven digits hold no complete alpha pair, so the colour stays opaque.
    EXPECT_EQ(GUIUtil::hexToColor("#1234567").a, 1.0f);
    EXPECT_THROW(GUIUtil::hexToColor("#123"), std::invalid_argument);
    EXPECT_THROW(GUIUtil::hexToColor("#12GG56"), std::invalid_argument);

    engine::Texture2D square(2, 2);
    // Each pixel carries its own index in red, so the checks below can tell where it came from.
    for (int i = 0; i < 4; ++i) square.pixels[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), 0, 0, 255};
    auto turned = GUIUtil::RotateTexture(square);
    ASSERT_TRUE(turned);
    // out(x, y) = in(y, w - 1 - x)
    EXPECT_EQ(turned->pixels[0].r, 2);  // (0,0) ← (0,1)
    EXPECT_EQ(turned->pixels[1].r, 0);  // (1,0) ← (0,0)
    EXPECT_EQ(turned->pixels[2].r, 3);  // (0,1) ← (1,1)
    EXPECT_EQ(turned->pixels[3].r, 1);  // (1,1) ← (1,0)
    // Only square textures are turned; others give null.
    EXPECT_EQ(GUIUtil::RotateTexture(engine::Texture2D(2, 3)), nullptr);
    EXPECT_EQ(GUIUtil::colorPixel({1, 0, 0, 1})->pixels[0], (engine::Color32{255, 0, 0, 255}));
}
