/*
 * Pins down the exact text that numbers, dates and time spans turn into, and what the parsers
 * accept back. Most tests walk a table of value, format and expected text through one formatter
 * and print the failing case. The formatters report a bad format by throwing
 * std::invalid_argument, whereas the parsers report bad input with an empty optional. The date
 * test also changes the engine clock's zone, which local times depend on, and puts the system
 * clock back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Clock.h"
#include "engine/text/Format.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
namespace text = engine::text;

namespace {

constexpr double kTextFormatNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTextFormatInf = std::numeric_limits<double>::infinity();

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

struct FloatCase {
    // Must stay a float so that the seven-digit overload is chosen. Widened to double, 0.1f would
    // show its binary error as 0.100000001490116.
    float value;
    const char* format;
    const char* expected;
};

struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

} // namespace

TEST(TextFormat, DoubleGeneralFormHasFifteenDigits) {
    // Rounding to 15 significant digits comes first, which turns 0.1 + 0.2 into 0.3, and the
    // notation is chosen afterwards: 999999999999999.9 rounds up to 1E+15 and so gets an exponent.
    // Plain notation holds from 0.0001 up to just below 1E+15. With a given precision the upper
    // limit moves along: 1234.5678 has exponent 3, so G3 gives 1.23E+03 but G4 gives 1235.
    // Negative zero loses its sign.
    const DoubleCase cases[] = {
        {0.0, "", "0"},
        {-0.0, "", "0"},
        {1.0, "", "1"},
        {-1.5, "", "-1.5"},
        {0.1, "", "0.1"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {2.0 / 3.0, "", "0.666666666666667"},
        {-2.0 / 3.0, "", "-0.666666666666667"},
        {12345.678, "", "12345.678"},
        {123456789012345.0, "", "123456789012345"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {1234567890123456.0, "", "1.23456789012346E+15"},
        {999999999999999.9, "", "1E+15"},
        {1e20, "", "1E+20"},
        {1e300, "", "1E+300"},
        {std::numeric_limits<double>::max(), "", "1.79769313486232E+308"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.5e-7, "", "-1.5E-07"},
        {5e-324, "", "4.94065645841247E-324"},
        {kTextFormatNaN, "", "NaN"},
        {kTextFormatInf, "", "Infinity"},
        {-kTextFormatInf, "", "-Infinity"},
        {1e15, "G", "1E+15"},
        {1e15, "g", "1e+15"},
        // An explicit precision cuts the binary value itself.
        {0.1, "G17", "0.10000000000000001"},
        {0.3, "G17", "0.29999999999999999"},
        {123.0, "G17", "123"},
        {1e20, "G17", "1E+20"},
        {1234.5678, "G3", "1.23E+03"},
        {1234.5678, "G4", "1235"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
    EXPECT_EQ(text::FormatDouble(2.5), "2.5");
}

TEST(TextFormat, FloatGeneralFormHasSevenDigits) {
    // The same rules with seven digits: 1234567 still fits, while 1e7f has exponent 7 and becomes
    // 1E+07. Digits past the seventh are rounded away, so 16777216 reads 1.677722E+07 and does not
    // survive a round trip in this form.
    const FloatCase cases[] = {
        {0.0f, "", "0"},
        {0.1f, "", "0.1"},
        {-2.5f, "", "-2.5"},
        {3.14159274f, "", "3.141593"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {1e7f, "", "1E+07"},
        {16777216.0f, "", "1.677722E+07"},
        {0.0001f, "", "0.0001"},
        {1e-5f, "", "1E-05"},
        {std::numeric_limits<float>::max(), "", "3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
        {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
        {0.1f, "G9", "0.100000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
    EXPECT_EQ(text::FormatFloat(0.5f), "0.5");
}

TEST(TextFormat, RoundTripFormIsShortestAndReadsBack) {
    // The fewest digits that read back to the same value are wanted. Doubles near
    // 1234567890123456.7 lie 0.25 apart, so the stored value ends in .75 and one decimal, .8, is
    // enough to find it again. The switch to an exponent is not a fixed size: 1e15 is written
    // 1E+15, yet 1234567890123456.8 stays plain.
    const DoubleCase cases[] = {
        {0.0, "R", "0"},
        {-0.0, "R", "0"},
        {0.1, "R", "0.1"},
        {-60.0, "R", "-60"},
        {1.0 / 3.0, "R", "0.3333333333333333"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {1e15, "R", "1E+15"},
        {1234567890123456.7, "R", "1234567890123456.8"},
        {123456789012345680.0, "R", "1.2345678901234568E+17"},
        {1e-5, "R", "1E-05"},
        {5e-324, "R", "5E-324"},
        {std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
        {kTextFormatNaN, "R", "NaN"},
        {-kTextFormatInf, "R", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value;
        // NaN would fail here even when parsed correctly, as it is unequal to itself. Negative
        // zero passes although its text has no sign, because 0.0 and -0.0 compare equal.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(text::ParseDouble(c.expected), c.value) << c.expected;
        }
    }
    EXPECT_EQ(text::FormatRoundTrip(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(text::FormatRoundTrip(0.1f), "0.1");
    // All eight digits are kept here, unlike the seven-digit general form.
    EXPECT_EQ(text::FormatRoundTrip(16777216.0f), "16777216");
    EXPECT_EQ(text::FormatRoundTrip(1e8f), "1E+08");
    EXPECT_EQ(text::ParseFloat(text::FormatRoundTrip(1.0f / 3.0f)), 1.0f / 3.0f);
}

TEST(TextFormat, GroupedNumberRoundsHalfAwayFromZero) {
    // Two roundings follow one another: to 15 significant digits, then to the decimals asked for.
    // 12345678901234.567 first becomes 12345678901234.6 and then 12,345,678,901,235. Halves move
    // away from zero, so 2.5 gives 3 where rounding to even would give 2. Grouping has to come
    // after the carry, as 999.5 grows to 1,000. Without a digit count, N uses two decimals.
    const DoubleCase cases[] = {
        {0.0, "N0", "0"},
        {0.4, "N0", "0"},
        {0.5, "N0", "1"},
        {1.5, "N0", "2"},
        {2.5, "N0", "3"},
        {-2.5, "N0", "-3"},
        {-0.4, "N0", "0"},  // rounds to zero: no sign
        {999.5, "N0", "1,000"},
        {1234567.0, "N0", "1,234,567"},
        {-1234.0, "n0", "-1,234"},
        {123456789012345.0, "N0", "123,456,789,012,345"},
        {12345678901234.567, "N0", "12,345,678,901,235"},
        {1e15, "N0", "1,000,000,000,000,000"},
        // Cut to 15 digits first, so the digits beyond are zeros.
        {123456789012345678.0, "N0", "123,456,789,012,346,000"},
        {1234.5678, "N2", "1,234.57"},
        {1234.5, "N", "1,234.50"},
        {0.05, "N1", "0.1"},
        {0.04, "N1", "0.0"},
        {1.005, "N2", "1.01"},  // 1.00499999... in binary, 1.00500000000000 at 15 digits
        {kTextFormatNaN, "N0", "NaN"},
        {kTextFormatInf, "N0", "Infinity"},
        {-kTextFormatInf, "N2", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
    // Integers skip the 15-digit cut and keep all 19 digits at the limits. The lowest int64_t has
    // no positive counterpart in that type, so its sign cannot be removed by plain negation.
    const IntCase ints[] = {
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {-999999, "N0", "-999,999"},
        {1000, "N2", "1,000.00"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : ints) EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value;
    EXPECT_EQ(text::FormatN0(12345), "12,345");
    EXPECT_EQ(text::FormatN0(12345.5), "12,346");
}

TEST(TextFormat, FixedPointForms) {
    // Shares the rounding of the grouped form: 2.675 is slightly less in binary, but at 15 digits
    // it is 2.675 again and gives 2.68. A negative value that rounds to zero drops its sign, while
    // -0.5 with F0 rounds to -1 and keeps it. Large values are written out in full, without an
    // exponent.
    const DoubleCase cases[] = {
        {0.0, "F0", "0"},
        {-0.5, "F0", "-1"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.68"},
        {0.05, "F1", "0.1"},
        {1e-10, "F2", "0.00"},
        {-1e-10, "F2", "0.00"},
        {59.996, "F2", "60.00"},
        {1.5, "F", "1.50"},
        {1234567.891, "F1", "1234567.9"},
        {1e20, "F0", "100000000000000000000"},
        {kTextFormatNaN, "F2", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
    EXPECT_EQ(text::FormatNumber(0.1f, "F2"), "0.10");
    EXPECT_EQ(text::FormatNumber(2.5f, "F0"), "3");
    EXPECT_EQ(text::FormatNumber(int64_t{3}, "F2"), "3.00");
}

TEST(TextFormat, ZeroPaddedIntegers) {
    // The number after D is a minimum count of digits. The sign is not counted, so -5 becomes -05,
    // and longer values such as 123 are not cut.
    const IntCase cases[] = {
        {5, "D2", "05"}, {123, "D2", "123"}, {-5, "D2", "-05"}, {0, "D", "0"},
        {0, "D3", "000"}, {7, "D1", "7"},    {42, "d4", "0042"},
        {std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value;
    EXPECT_EQ(text::FormatNumber(int32_t{9}, "D2"), "09");
    // "D" is for integers only, like the runtime's FormatException; unknown letters too.
    EXPECT_THROW(text::FormatNumber(1.0, "D2"), std::invalid_argument);
    EXPECT_THROW(text::FormatNumber(1.0, "Q"), std::invalid_argument);
    // The round-trip form is for floating point, so an integer with it is a format error too.
    EXPECT_THROW(text::FormatNumber(int64_t{1}, "R"), std::invalid_argument);
}

TEST(TextFormat, CustomNumericPatterns) {
    // A 0 prints a digit even when it is not needed, whereas # leaves it out, so zero under a lone
    // # gives empty text. A percent sign multiplies by 100 before rounding: 0.005 becomes 0.5 and
    // then 1%. Escaped, it is plain text and 5 stays 5%. Commas after the last digit place divide
    // by 1000 each: 1234567890 with two of them is 1234.56789, shown as 1235.
    const DoubleCase cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {12345.6, "0", "12346"},
        {7.0, "00", "07"},
        {123.0, "00", "123"},
        {2.0, "0.#", "2"},
        {12.25, "0.#", "12.3"},
        {0.04, "0.#", "0"},
        {11.1111, "0.##", "11.11"},
        {12.0, "0.##", "12"},
        {12.1, "0.##", "12.1"},
        {0.42, "#0%", "42%"},
        {0.57, "#0%", "57%"},
        {0.005, "#0%", "1%"},
        {0.0, "#0%", "0%"},
        {1234567.0, "#,##0", "1,234,567"},
        {1234567.0, "#,0", "1,234,567"},
        {1234567890.0, "0,,", "1235"},
        {1.5, "0.00", "1.50"},
        {0.5, "#.##", ".5"},
        {0.0, "#", ""},
        {-0.04, "0.0", "0.0"},
        {-0.06, "0.0", "-0.1"},
        {5.0, "'x'0", "x5"},
        {5.0, "0\\%", "5%"},
        {12.0, "0 pts", "12 pts"},
        {kTextFormatNaN, "0.##", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatNumber(c.value, c.format), c.expected) << c.value << " \"" << c.format << "\"";
    }
    EXPECT_EQ(text::FormatNumber(3.14159f, "00.00"), "03.14");
    EXPECT_EQ(text::FormatNumber(int64_t{5}, "00"), "05");
    EXPECT_EQ(text::FormatNumber(int64_t{-1234}, "#,##0"), "-1,234");
}

TEST(TextFormat, CompositeFormats) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // The strings are built while the table is being filled, so an unexpected throw ends the test
    // before the first comparison. Arguments keep their own type: 0.1f is written with float
    // digits, and the D2 items need integers. A width pads on the left, a negative one on the
    // right. In the triple-brace case the outer pairs are escapes and the inner pair is the item.
    const Case cases[] = {
        {text::StringFormat("{0:n0}", {12345}), "12,345"},
        {text::StringFormat("{0:n0}", {12345.5}), "12,346"},
        {text::StringFormat("{0:D2}:{1:D2}:{2:D2}", {1, 2, 3}), "01:02:03"},
        {text::StringFormat("{0:00}:{1:00}", {5, 9}), "05:09"},
        {text::StringFormat("{0:0}m:{1:D2}s", {2, 5}), "2m:05s"},
        {text::StringFormat("{0:0}", {2.5}), "3"},
        {text::StringFormat("{0:F2} FPS", {59.996}), "60.00 FPS"},
        {text::StringFormat("{0}.{1:D1}s", {7, 5}), "7.5s"},
        {text::StringFormat("{0}{1:0.##}{2}", {"+", 11.1111, "%"}), "+11.11%"},
        {text::StringFormat("{0:#0%}", {0.57}), "57%"},
        {text::StringFormat("{0}|{1}|{2}", {0.1, 0.1f, int64_t{-3}}), "0.1|0.1|-3"},
        {text::StringFormat("{0} {1}", {true, false}), "True False"},
        {text::StringFormat("{0,5}|{0,-5}|", {42}), "   42|42   |"},
        {text::StringFormat("{{{0}}}", {7}), "{7}"},
        {text::StringFormat("{0:hh}", {TimeSpan::FromSeconds(5400)}), "01"},
        {text::StringFormat("{0:HH:mm}", {DateTime(2024, 1, 2, 9, 5, 0, 0)}), "09:05"},
        {text::StringFormat("{1}{0}", {std::string("b"), std::string_view("a")}), "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    // The four errors are an index past the last argument, an item left open, a lone closing brace
    // and an index that is not a number.
    EXPECT_THROW(text::StringFormat("{1}", {1}), std::invalid_argument);
    EXPECT_THROW(text::StringFormat("{0", {1}), std::invalid_argument);
    EXPECT_THROW(text::StringFormat("a}b", {1}), std::invalid_argument);
    EXPECT_THROW(text::StringFormat("{x}", {1}), std::invalid_argument);
}

TEST(TextFormat, DateTimePatterns) {
    engine::Clock::UseManual();
    // An offset with a half hour makes sure that minutes are carried through as well as hours.
    engine::Clock::SetZoneOffset(TimeSpan(5, 30, 0));
    const DateTime utc(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    // SpecifyKind changes the label and keeps the clock reading. The local value therefore still
    // says 14:07:09, and its R form, which is in GMT, subtracts 5:30 and shows 08:37:09.
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    const DateTime plain = DateTime::SpecifyKind(utc, DateTimeKind::Unspecified);
    const DateTime midnight(2005, 11, 20, 0, 0, 3, 0, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // One letter alone names a standard format, and a leading percent sign makes it a custom
    // pattern instead: d gives 03/05/2024, %d gives 5. Hour 0 is 12 on the twelve-hour clock. F
    // drops trailing zeros, and with no fraction left the point before it goes too, so ss.FFF
    // gives 03. The unspecified kind has no zone, so K adds nothing to it.
    const Case cases[] = {
        {utc, "yyyy", "2024"},
        {utc, "yy", "24"},
        {midnight, "%y", "5"},
        {midnight, "yyyyy", "02005"},
        {utc, "MM/dd/yyyy HH:mm:ss", "03/05/2024 14:07:09"},
        {utc, "", "03/05/2024 14:07:09"},
        {utc, "G", "03/05/2024 14:07:09"},
        {utc, "d", "03/05/2024"},
        {utc, "MM/dd", "03/05"},
        {utc, "dd", "05"},
        {utc, "%d", "5"},
        {utc, "HH:mm", "14:07"},
        {utc, "hh:mm:ss tt", "02:07:09 PM"},
        {utc, "h:m:s t", "2:7:9 P"},
        {midnight, "hh:mm:ss tt", "12:00:03 AM"},
        {midnight, "H:mm", "0:00"},
        {utc, "MMM MMMM", "Mar March"},
        {utc, "ddd dddd", "Tue Tuesday"},
        {utc, "D", "Tuesday, 05 March 2024"},
        {utc, "f", "Tuesday, 05 March 2024 14:07"},
        {utc, "t", "14:07"},
        {utc, "T", "14:07:09"},
        {utc, "M", "March 05"},
        {utc, "Y", "2024 March"},
        {utc, "ss.fff", "09.045"},
        {utc, "ss.FFFF", "09.045"},
        {midnight, "ss.FFF", "03"},
        {midnight, "ss.fff", "03.000"},
        {utc, "fffffff", "0450000"},
        {utc, "o", "2024-03-05T14:07:09.0450000Z"},
        {local, "o", "2024-03-05T14:07:09.0450000+05:30"},
        {plain, "o", "2024-03-05T14:07:09.0450000"},
        {utc, "s", "2024-03-05T14:07:09"},
        {utc, "u", "2024-03-05 14:07:09Z"},
        {utc, "R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {local, "R", "Tue, 05 Mar 2024 08:37:09 GMT"},
        {utc, "'Day' d", "Day 5"},
        {utc, "yyyy\\-MM \"at\" HH", "2024-03 at 14"},
        {utc, "%K", "Z"},
        {plain, "%K", ""},
        {local, "HH%K", "14+05:30"},
        {local, "zzz|zz|z", "+05:30|+05|+5"},
        {utc, "zzz", "+00:00"},
        {utc, "gg yyyy", "A.D. 2024"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatDateTime(c.value, c.format), c.expected) << "\"" << c.format << "\"";
    }
    // The offset is looked up when formatting, not stored in the value: the same local time now
    // shows -08:00.
    engine::Clock::SetZoneOffset(-TimeSpan(8, 0, 0));
    EXPECT_EQ(text::FormatDateTime(local, "zzz"), "-08:00");
    EXPECT_THROW(text::FormatDateTime(utc, "Q"), std::invalid_argument);
    EXPECT_THROW(text::FormatDateTime(utc, "'open"), std::invalid_argument);
    // Seven places are the finest fraction, matching the 100-nanosecond tick, so an eighth f is
    // refused.
    EXPECT_THROW(text::FormatDateTime(utc, "ffffffff"), std::invalid_argument);
    // The clock settings outlast this test, so the system clock is put back for whatever runs
    // next.
    engine::Clock::UseSystem();
}

TEST(TextFormat, TimeSpanPatterns) {
    // Days, hours, minutes, seconds and milliseconds, all different so that swapped fields would
    // show.
    const TimeSpan mixed(1, 2, 3, 4, 5);
    struct Case {
        TimeSpan value;
        const char* format;
        const char* expected;
    };
    // The c form leaves out days and fraction when they are zero but writes a fraction with seven
    // places, g trims the fraction, and G writes everything. A single-argument TimeSpan counts
    // ticks, so 1 is 0.0000001 s. Custom patterns read one field of the span: 90000 s is 25 hours,
    // and hh shows the 1 left beside a whole day. Unlike in dates, the escaped point stays when
    // FFF prints nothing, giving "07.".
    const Case cases[] = {
        {TimeSpan(), "c", "00:00:00"},
        {TimeSpan(), "", "00:00:00"},
        {mixed, "c", "1.02:03:04.0050000"},
        {-TimeSpan(0, 1, 30), "c", "-00:01:30"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan(std::numeric_limits<int64_t>::max()), "c", "10675199.02:48:05.4775807"},
        {TimeSpan(std::numeric_limits<int64_t>::min()), "c", "-10675199.02:48:05.4775808"},
        {mixed, "g", "1:2:03:04.005"},
        {TimeSpan(0, 1, 30), "g", "0:01:30"},
        {-TimeSpan(0, 1, 30), "g", "-0:01:30"},
        {TimeSpan(0, 1, 30), "G", "0:00:01:30.0000000"},
        {TimeSpan::FromSeconds(5400), "hh", "01"},
        {TimeSpan::FromSeconds(90000), "hh", "01"},  // the hours part, days aside
        {TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
        {-TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},  // custom patterns show no sign
        {TimeSpan::FromSeconds(3725), "h\\:mm\\:ss", "1:02:05"},
        {mixed, "d\\.hh\\:mm", "1.02:03"},
        {mixed, "dd'd 'hh'h'", "01d 02h"},
        {TimeSpan::FromSeconds(7.5), "ss\\.fff", "07.500"},
        {TimeSpan::FromSeconds(7.5), "ss\\.FFF", "07.5"},
        {TimeSpan::FromSeconds(7), "ss\\.FFF", "07."},
        {TimeSpan::FromSeconds(3725), "%h", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::FormatTimeSpan(c.value, c.format), c.expected) << "\"" << c.format << "\"";
    }
    EXPECT_EQ(mixed.ToString(), "1.02:03:04.0050000");
    // Unescaped separators and unknown letters are format errors, as in the runtime.
    EXPECT_THROW(text::FormatTimeSpan(mixed, "hh:mm"), std::invalid_argument);
    EXPECT_THROW(text::FormatTimeSpan(mixed, "hhh"), std::invalid_argument);
    EXPECT_THROW(text::FormatTimeSpan(mixed, "x"), std::invalid_argument);
}

TEST(TextParse, Integers) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    // Outer white space, one sign and leading zeros are accepted, but the rest must be digits to
    // the end. A value out of range gives no result and is neither wrapped nor clamped. The
    // twenty-digit case is too big even for 64 bits, so it also catches a range check made on an
    // accumulator that has already overflowed.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"\t5\n", 5},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"+-5", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(text::ParseInt32(c.text), c.expected) << "\"" << c.text << "\"";
    EXPECT_EQ(text::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(text::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(text::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(text::ParseInt64("133500000000000000"), 133500000000000000LL);
}

TEST(TextParse, FloatingPoint) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Group commas are allowed after a digit but not in front, so "1,000.5" parses and ",5" does
    // not. Too small and too large are treated differently: 1e-400 and the long run of zeros
    // become 0, while 1e400 fails and infinity has to be spelled out.
    const Case cases[] = {
        {"1.5", 1.5},
        {" -2.25 ", -2.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"+.5e+1", 5.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"1,000.5", 1000.5},
        {"0.1", 0.1},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"Infinity", kTextFormatInf},
        {"-Infinity", -kTextFormatInf},
        {"1e-400", 0.0},
        {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000001",
         0.0},
        {"1e400", std::nullopt},  // overflow fails in the old runtime
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e", std::nullopt},
        {"1.2.3", std::nullopt},
        {",5", std::nullopt},
        {".", std::nullopt},
        {"1 000", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(text::ParseDouble(c.text), c.expected) << "\"" << c.text << "\"";
    auto nan = text::ParseDouble("NaN");
    // Stops the test here if there is no value, since the next line dereferences the result.
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));

    EXPECT_EQ(text::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(text::ParseFloat("3.4e38"), 3.4e38f);
    // The value fits a double but exceeds the largest float, about 3.4e38, so the range has to be
    // checked against float.
    EXPECT_EQ(text::ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(text::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(text::ParseFloat("x"), std::nullopt);
}
