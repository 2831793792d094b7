#pragma once
// The text forms of numbers, dates and spans, culture-independent (invariant
// culture: "." for decimals, "," for groups, English month and day names). Stored texts, digests
// and screens all go through here, so the forms are fixed in one place.
//
// Numbers: the format strings are those of the runtime's ToString(format): standard forms of a
// letter and an optional precision ("G", "G15", "R", "N0", "F2", "D2") and custom patterns
// ("0", "00", "0.#", "0.##", "#0%", "#,##0"). As in the old runtime, a double is first cut to 15
// significant digits (a float to 7) and then rounded to the decimals asked for, halves away from
// zero; a value that rounds to zero shows no minus sign. Unknown standard forms throw
// std::invalid_argument (the runtime's FormatException).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/DateTime.h"

namespace engine::text {

// double.ToString(): "G15" — up to 15 significant digits, exponent form ("1E+15", "1E-05") from
// 10^15 on and below 10^-4. NaN and infinities are "NaN", "Infinity", "-Infinity".
std::string FormatDouble(double value);
// float.ToString(): "G7", exponent form from 10^7 on.
std::string FormatFloat(float value);
// "R": the shortest text that reads back to the same value, in the same layout.
std::string FormatRoundTrip(double value);
std::string FormatRoundTrip(float value);

// value.ToString(format) for the number types.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);
inline std::string FormatNumber(int32_t value, std::string_view format) {
    return FormatNumber(static_cast<int64_t>(value), format);
}

// Shorthands for the forms the game uses most.
inline std::string FormatN0(double value) { return FormatNumber(value, "N0"); }
inline std::string FormatN0(int64_t value) { return FormatNumber(value, "N0"); }
inline std::string FormatN0(int32_t value) { return FormatNumber(static_cast<int64_t>(value), "N0"); }

// value.ToString(format) of a date-time: standard patterns ("d", "G", "o", "s", "u", "t", "T", ...)
// and custom ones ("yyyy", "MM/dd", "HH:mm:ss", "hh:mm tt", "ddd, dd MMM", "fff", "zzz", "K").
// An empty format is "G". Local offsets come from the engine clock.
std::string FormatDateTime(const DateTime& value, std::string_view format);
// value.ToString(format) of a span: "c" (also the empty format), "g", "G" and custom patterns
// ("hh", "mm\\:ss", "d\\.hh\\:mm", "ss\\.fff"); custom patterns show the parts without sign.
// Letters other than d, h, m, s, f, F in a custom pattern throw std::invalid_argument.
std::string FormatTimeSpan(const TimeSpan& value, std::string_view format);

// One argument of a composite format, remembering its runtime type (an int and a float print
// differently).
class FormatArg {
public:
    enum class Type { Int, Float, Double, Bool, String, DateTime, TimeSpan };

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    FormatArg(T v) : type_(Type::Int), i_(static_cast<int64_t>(v)) {}
    FormatArg(float v) : type_(Type::Float), f_(v) {}
    FormatArg(double v) : type_(Type::Double), d_(v) {}
    FormatArg(bool v) : type_(Type::Bool), i_(v ? 1 : 0) {}
    FormatArg(const char* v) : type_(Type::String), s_(v ? v : "") {}
    FormatArg(std::string_view v) : type_(Type::String), s_(v) {}
    FormatArg(const std::string& v) : type_(Type::String), s_(v) {}
    FormatArg(const DateTime& v) : type_(Type::DateTime), dt_(v) {}
    FormatArg(const TimeSpan& v) : type_(Type::TimeSpan), ts_(v) {}

    // The argument's text for a format item's format ("" for the plain ToString()).
    std::string ToString(std::string_view format) const;

private:
    Type type_;
    int64_t i_ = 0;
    float f_ = 0;
    double d_ = 0;
    std::string_view s_;
    DateTime dt_;
    TimeSpan ts_;
};

// string.Format: "{0}", "{1:D2}", "{0:n0}", "{0,-6}" (alignment), "{{" and "}}" for braces.
// A malformed item or a missing argument throws std::invalid_argument.
std::string StringFormat(std::string_view composite, std::initializer_list<FormatArg> args);

// int.Parse / long.Parse / float.Parse / double.Parse of the invariant culture, as TryParse:
// nothing when the text is not a number of that type or is out of its range. Integers allow
// surrounding blanks and a leading sign; floating-point numbers also a decimal point, an exponent,
// group separators in the integer part, and "NaN", "Infinity", "-Infinity".
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace engine::text
