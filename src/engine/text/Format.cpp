/*
 * Turns numbers into text, fills composite strings such as "{0,8:F2}", and parses text back into
 * numbers. A value first becomes a Decimal, and rounding and layout then work on its digits alone,
 * which lets integers, floats and doubles share FormatDecimal. A format that is empty, or one
 * letter with up to two digits, picks a standard form; other text goes to Custom as a pattern.
 * Formatting reports a bad format by throwing std::invalid_argument, whereas the parsers return an
 * empty optional. StringFormat also relies on ParseInt32 to read its item indexes and widths.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine::text {
namespace {

// Default count of significant digits for a double. The cut hides binary noise: 0.1 + 0.2 is
// stored as 0.30000000000000004 and prints as 0.3.
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;

// A decimal number as the runtime's formatter sees it: value = 0.d1d2d3... x 10^scale, with no
// trailing zeros in the digits. Zero has no digits (and never a sign).
struct Decimal {
    bool negative = false;
    std::string digits;
    // 1500 is digits "15" with scale 4, and 0.05 is digits "5" with scale -1.
    int scale = 0;
    bool IsZero() const { return digits.empty(); }
};

// Restores the Decimal invariant after digits were built or cut. A value that loses all its digits
// becomes plain zero, so -0.001 under "F2" prints "0.00" without a minus sign.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;
    }
}

// Parses a scientific text "d.ddde[+-]x" (no sign) into digits and scale.
void ReadScientific(const char* text, Decimal& d) {
    const char* p = text;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int exponent = *p ? std::atoi(p + 1) : 0;
    // The text has one digit before its point and a Decimal has none, hence the extra one:
    // "1.5e+03" gives digits "15" and scale 4.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
}

// The double cut to `precision` significant digits, correctly rounded.
Decimal FromDouble(double value, int precision) {
    Decimal d;
    // Negative zero compares equal to zero too, so it leaves here without a sign.
    if (value == 0) return d;
    d.negative = value < 0;
    // Callers ask for at most 17 digits, which fits easily. One byte is held back from to_chars
    // for the terminator that ReadScientific stops at.
    char buffer[64];
    // Exactly what printf's "%.*e" writes (the exact binary value, ties to even), without its
    // big-number arithmetic: counters format their value every frame.
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific,
                                precision - 1);
    *result.ptr = '\0';
    ReadScientific(buffer, d);
    d.negative = d.negative && !d.IsZero();
    return d;
}

template <typename F>
Decimal FromShortest(F value) {
    Decimal d;
    if (value == 0) return d;
    d.negative = value < 0;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific);
    *result.ptr = '\0';
    ReadScientific(buffer, d);
    return d;
}

Decimal FromInt(int64_t value) {
    Decimal d;
    if (value == 0) return d;
    d.negative = value < 0;
    // Magnitude through unsigned arithmetic so that the smallest value has one too.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(magnitude);
    // Taken before the zeros are trimmed, because the scale has to count them: 1200 becomes digits
    // "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Keeps `pos` digits in all, rounding the rest half away from zero on the decimal digits.
void RoundDigits(Decimal& d, int pos) {
    int count = static_cast<int>(d.digits.size());
    if (pos < 0) pos = -1;  // nothing survives; the digit test below must fail
    if (pos < count && pos >= 0 && d.digits[pos] >= '5') {
        // Carries leftwards past nines. "12995" cut to 4 digits stops at i = 2, raises the 2 to 3
        // and leaves "13"; the nines turn into zeros, which a Decimal does not store.
        int i = pos;
        while (i > 0 && d.digits[i - 1] == '9') --i;
        if (i > 0) {
            d.digits[i - 1]++;
            d.digits.resize(i);
        } else {
            // Every kept digit was a nine, or none was kept, so the value becomes a power of ten:
            // 0.7 cut to 0 digits goes from "7" with scale 0 to "1" with scale 1.
            d.scale++;
            d.digits = "1";
        }
    } else if (pos < count) {
        // 0.07 rounded to no decimals has pos -1 and becomes zero, although its first digit is 7.
        d.digits.resize(pos < 0 ? 0 : pos);
    }
    TrimTrailingZeros(d);
}

std::string SpecialValue(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out.push_back(letter);
    out.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // With minDigits 2 an exponent of 5 is written "E+05", while 100 keeps its three digits.
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// The general form: plain digits while the decimal point lies within maxDigits places and the
// value is at least 10^-4, exponent form otherwise.
std::string General(const Decimal& d, int maxDigits, char expLetter) {
    std::string out;
    if (d.negative) out.push_back('-');
    int digPos = d.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
    if (!d.IsZero() && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t next = 0;
    if (digPos > 0) {
        do {
            // Digits run out where trailing zeros were trimmed, so they are put back here: "15"
            // with scale 4 gives "1500".
            out.push_back(next < d.digits.size() ? d.digits[next++] : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    if (next < d.digits.size() || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        while (next < d.digits.size()) out.push_back(d.digits[next++]);
    }
    if (scientific) AppendExponent(out, d.scale - 1, expLetter, 2);
    return out;
}

// Fixed-point digits with `decimals` places, optionally grouped by three.
std::string Fixed(const Decimal& d, int decimals, bool group) {
    std::string out;
    if (d.negative) out.push_back('-');
    size_t next = 0;
    if (d.scale > 0) {
        for (int i = 0; i < d.scale; ++i) {
            out.push_back(next < d.digits.size() ? d.digits[next++] : '0');
            // Digits still to come before the point. A comma follows wherever that is a multiple
            // of three, so 1234567 becomes "1,234,567".
            int remaining = d.scale - 1 - i;
            if (group && remaining > 0 && remaining % 3 == 0) out.push_back(',');
        }
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        int digPos = d.scale;
        // Zeros between the point and the first digit use up decimals too: 0.001 with 4 decimals
        // writes "00", then "1", then a padding zero. Nothing is rounded here, so the caller must
        // run RoundDigits first.
        for (; digPos < 0 && decimals > 0; ++digPos, --decimals) out.push_back('0');
        for (; decimals > 0; --decimals) out.push_back(next < d.digits.size() ? d.digits[next++] : '0');
    }
    return out;
}

// A standard form: one letter and an optional precision of up to two digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // A precision of -1 means none was given, which differs from an explicit 0 as in "F0".
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    char c = format[0];
    // A false result leaves `letter` unset, so callers must test the result before reading it.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (format.size() > 3) return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') return false;
            precision = precision * 10 + (format[i] - '0');
        }
    }
    letter = c;
    return true;
}

// Custom patterns: '0' and '#' digit places, '.', ',' (groups between digit places, division by
// 1000 before the point), '%', '\' and quoted literals; one section (text after ';' is ignored).
std::string Custom(Decimal d, std::string_view pattern) {
    struct Token {
        enum Kind { IntPlace, FracPlace, Point, Literal } kind;
        char place = 0;
        std::string text;
    };
    std::vector<Token> tokens;
    // firstIntZero is the index of the first '0' among the integer places, or -1; lastFracZero is
    // the number of fraction places up to and including the last '0'. They decide which digits
    // must appear even when they are zeros.
    int intPlaces = 0, fracPlaces = 0, firstIntZero = -1, lastFracZero = 0;
    // What a comma means depends on what follows, so commas wait in pendingCommas: another digit
    // place turns them into grouping, the point or the end of the pattern into division.
    int pendingCommas = 0, scaleCommas = 0, percent = 0;
    bool havePoint = false, group = false;
    auto literal = [&](std::string text) {
        if (!tokens.empty() && tokens.back().kind == Token::Literal) tokens.back().text += text;
        else tokens.push_back({Token::Literal, 0, std::move(text)});
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == ';') break;
        switch (c) {
        case '0':
        case '#':
            if (!havePoint) {
                if (pendingCommas > 0 && intPlaces > 0) group = true;
                pendingCommas = 0;
                if (c == '0' && firstIntZero < 0) firstIntZero = intPlaces;
                ++intPlaces;
                tokens.push_back({Token::IntPlace, c, {}});
            } else {
                ++fracPlaces;
                if (c == '0') lastFracZero = fracPlaces;
                tokens.push_back({Token::FracPlace, c, {}});
            }
            break;
        case '.':
            if (!havePoint) {
                havePoint = true;
                scaleCommas = intPlaces > 0 ? pendingCommas : 0;
                pendingCommas = 0;
                tokens.push_back({Token::Point, 0, {}});
            }
            break;
        case ',':
            if (!havePoint && intPlaces > 0) ++pendingCommas;
            break;
        case '%':
            percent += 2;
            literal("%");
            break;
        case '\\':
            if (i + 1 < pattern.size()) literal(std::string(1, pattern[++i]));
            break;
        case '\'':
        case '"': {
            size_t end = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            if (end == std::string_view::npos) end = pattern.size();
            literal(std::string(pattern.substr(i + 1, end - i - 1)));
            i = end;
            break;
        }
        default:
            literal(std::string(1, c));
        }
    }
    if (!havePoint && intPlaces > 0) scaleCommas = pendingCommas;

    // Powers of ten only move the scale, so no digit is lost. "0%" takes 0.256 from scale 0 to 2,
    // and "0,.0" takes 12345 from scale 5 to 2 and prints "12.3".
    if (!d.IsZero()) d.scale += percent - 3 * scaleCommas;
    // Must follow the scaling, since places are counted from the moved point: 0.256 under "0%"
    // keeps two digits and prints "26%".
    RoundDigits(d, d.scale + fracPlaces);

    std::string intDigits;
    // Stays empty for values below one, so 0.5 under "#.0" prints ".5".
    for (int i = 0; i < d.scale; ++i) intDigits.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    // Every place from the first '0' on must be filled. "#00" gives 3 - 1 = 2, so 7 prints as
    // "07".
    int minInt = firstIntZero < 0 ? 0 : intPlaces - firstIntZero;
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    std::string fracDigits;
    for (int i = 0; i < fracPlaces; ++i) {
        // Negative while the place falls on a zero between the point and the first digit, as in
        // 0.05, and past the end once the digits run out; both give '0'.
        int index = d.scale + i;
        fracDigits.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0');
    }
    int fracShown = static_cast<int>(fracDigits.find_last_not_of('0') + 1);  // npos + 1 == 0
    // Zeros at the end are dropped only back to the last '0' place: "0.0##" prints 1.5 as "1.5"
    // and 1 as "1.0".
    if (fracShown < lastFracZero) fracShown = lastFracZero;

    std::string out;
    if (d.negative) out.push_back('-');
    const int len = static_cast<int>(intDigits.size());
    auto emitDigit = [&](int index) {
        out.push_back(intDigits[index]);
        int fromRight = len - 1 - index;
        if (group && fromRight > 0 && fromRight % 3 == 0) out.push_back(',');
    };
    // A pattern such as ".00" has no place for the integer digits, so the point writes them: 12.5
    // gives "12.50".
    bool intWritten = intPlaces > 0;
    int intSeen = 0, fracSeen = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::IntPlace: {
            // Places are matched to digits from the right, and a place without a digit writes
            // nothing. Literals between places keep their position: 5551234 under "000-0000" gives
            // "555-1234".
            int fromRight = intPlaces - 1 - intSeen;
            if (intSeen == 0) {
                for (int i = 0; i < len - fromRight; ++i) emitDigit(i);  // the first place takes all high digits
            } else if (fromRight < len) {
                emitDigit(len - 1 - fromRight);
            }
            ++intSeen;
            break;
        }
        case Token::Point:
            if (!intWritten) {
                for (int i = 0; i < len; ++i) emitDigit(i);
                intWritten = true;
            }
            // The point goes when no fraction is shown: "0.##" prints 3 as "3".
            if (fracShown > 0) out.push_back('.');
            break;
        case Token::FracPlace:
            if (fracSeen < fracShown) out.push_back(fracDigits[fracSeen]);
            ++fracSeen;
            break;
        case Token::Literal:
            out += t.text;
            break;
        }
    }
    if (!intWritten)
        for (int i = 0; i < len; ++i) emitDigit(i);
    return out;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw std::invalid_argument("format \"" + std::string(format) + "\" is not valid for this value");
}

// Shared by the three number types; `precision` is 15 for doubles, 7 for floats, 0 for integers
// (exact digits). `shortest` gives the round-trip digits.
std::string FormatDecimal(const Decimal& exact, bool isInteger, int precision, std::string_view format,
                          const Decimal* shortest) {
    char letter;
    int digits;
    if (!ParseStandard(format, letter, digits)) return Custom(exact, format);
    Decimal d = exact;
    switch (letter) {
    case 'G':
    case 'g': {
        // (Floating-point values come here already cut to an explicit precision.)
        if (digits > 0 && isInteger) RoundDigits(d, digits);
        // An integer without a precision gets its own length as the limit and prints in full.
        // Under "G2", 1234 is rounded to "12", its scale 4 exceeds 2, and it prints "1.2E+03".
        int maxDigits = digits > 0 ? digits : isInteger ? std::max(d.scale, 1) : precision;
        return General(d, maxDigits, letter == 'G' ? 'E' : 'e');
    }
    case 'R':
    case 'r':
        if (isInteger) BadFormat(format);
        // `shortest` is set only when FormatFloating has seen 'R'; integers, which pass null, have
        // already thrown above.
        return General(*shortest, std::max(static_cast<int>(shortest->digits.size()), precision), 'E');
    case 'N':
    case 'n':
    case 'F':
    case 'f': {
        int decimals = digits < 0 ? 2 : digits;
        // Works on the digits already cut, not on the binary value. 2.675 is stored slightly
        // lower, is cut to "2675" with scale 1, and so prints "2.68" under "F2".
        RoundDigits(d, d.scale + decimals);
        return Fixed(d, decimals, letter == 'N' || letter == 'n');
    }
    case 'D':
    case 'd': {
        if (!isInteger) BadFormat(format);
        // An integer's scale counts its trimmed zeros as well, so this difference is not negative.
        std::string body = d.IsZero() ? "0" : d.digits + std::string(d.scale - d.digits.size(), '0');
        // The sign is added after the padding and does not count towards it: -42 under "D5" prints
        // "-00042".
        if (digits > static_cast<int>(body.size())) body.insert(0, digits - body.size(), '0');
        return (d.negative ? "-" : "") + body;
    }
    default:
        BadFormat(format);
    }
}

// A double or float: cut to its usual precision (15 or 7 digits), or to an explicit "G"
// precision, which cuts the binary value itself ("G17" shows digits beyond the 15).
template <typename F>
std::string FormatFloating(F value, std::string_view format, int precision, int maxPrecision) {
    // Comes first because the digit code needs a finite value. The format is not looked at, so NaN
    // under "D" gives "NaN" and does not throw.
    if (!std::isfinite(value)) return SpecialValue(value);
    char letter;
    int digits;
    bool standard = ParseStandard(format, letter, digits);
    if (standard && (letter == 'G' || letter == 'g') && digits > 0) {
        // A larger request is lowered to the maximum, so a double under "G20" prints as under
        // "G17".
        digits = std::min(digits, maxPrecision);
        return General(FromDouble(value, digits), digits, letter == 'G' ? 'E' : 'e');
    }
    Decimal d = FromDouble(value, precision);
    if (standard && (letter == 'R' || letter == 'r')) {
        Decimal shortest = FromShortest(value);
        return FormatDecimal(d, false, precision, format, &shortest);
    }
    return FormatDecimal(d, false, precision, format, nullptr);
}

} // namespace

std::string FormatNumber(double value, std::string_view format) {
    // 17 significant digits are enough to tell any two doubles apart; for floats 9 are enough.
    return FormatFloating(value, format, kDoublePrecision, 17);
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatFloating(value, format, kFloatPrecision, 9);
}

std::string FormatNumber(int64_t value, std::string_view format) {
    return FormatDecimal(FromInt(value), true, 0, format, nullptr);
}

std::string FormatDouble(double value) { return FormatNumber(value, "G"); }
std::string FormatFloat(float value) { return FormatNumber(value, "G"); }
std::string FormatRoundTrip(double value) { return FormatNumber(value, "R"); }
std::string FormatRoundTrip(float value) { return FormatNumber(value, "R"); }

// ---------------------------------------------------------------------------------------------
// Composite format

std::string FormatArg::ToString(std::string_view format) const {
    // Bool reads its value from i_, as Int does. Bool and String take no notice of the format.
    switch (type_) {
    case Type::Int: return FormatNumber(i_, format);
    case Type::Float: return FormatNumber(f_, format);
    case Type::Double: return FormatNumber(d_, format);
    case Type::Bool: return i_ ? "True" : "False";
    case Type::String: return std::string(s_);
    case Type::DateTime: return FormatDateTime(dt_, format);
    case Type::TimeSpan: return FormatTimeSpan(ts_, format);
    }
    return {};
}

std::string StringFormat(std::string_view composite, std::initializer_list<FormatArg> args) {
    auto bad = [&]() -> std::invalid_argument {
        return std::invalid_argument("malformed composite format \"" + std::string(composite) + "\"");
    };
    std::string out;
    const size_t n = composite.size();
    for (size_t i = 0; i < n; ++i) {
        char c = composite[i];
        // The '}' that closes an item is consumed with that item below, so one met here has to be
        // the first half of "}}".
        if (c == '}') {
            if (i + 1 < n && composite[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            throw bad();
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < n && composite[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The item ends at the first '}', so a format inside it cannot contain one.
        size_t end = composite.find('}', i + 1);
        if (end == std::string_view::npos) throw bad();
        std::string_view item = composite.substr(i + 1, end - i - 1);
        i = end;
        std::string_view format;
        // The colon is split off before the comma is searched for, so commas in the format stay
        // there: "{0:#,##0}" has no alignment.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            auto width = ParseInt32(item.substr(comma + 1));
            if (!width) throw bad();
            alignment = *width;
            item = item.substr(0, comma);
        }
        auto index = ParseInt32(item);
        if (!index || *index < 0 || static_cast<size_t>(*index) >= args.size()) throw bad();
        std::string text = (args.begin() + *index)->ToString(format);
        // Widened to 64 bits before the negation, because the smallest int32_t has no positive
        // counterpart in 32 bits.
        size_t width = static_cast<size_t>(alignment < 0 ? -static_cast<int64_t>(alignment) : alignment);
        if (text.size() < width) {
            // A positive alignment pads on the left and a negative one on the right. Width is
            // counted in bytes, and longer text is kept whole.
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate the magnitude unsigned so the most negative value parses too.
    using U = std::make_unsigned_t<Int>;
    // The negative side reaches one further: 2147483648 for int32_t, against 2147483647.
    const U limit = negative ? static_cast<U>(std::numeric_limits<Int>::max()) + 1 : static_cast<U>(std::numeric_limits<Int>::max());
    U magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        U digit = static_cast<U>(c - '0');
        // Tested before multiplying, so that magnitude cannot wrap. For a positive int32_t at
        // 214748364, a 7 passes because (2147483647 - 7) / 10 is 214748364, while an 8 gives
        // 214748363 and fails.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<Int>(magnitude);
    // Negates without leaving Int's range: 2147483648 becomes 2147483647, then -2147483647, then
    // -2147483648. Zero is handled apart because magnitude - 1 would wrap.
    return magnitude == 0 ? Int(0) : static_cast<Int>(-static_cast<Int>(magnitude - 1) - 1);
}

// Power of ten of the leading digit of a cleaned number text ("-0.00123e5" gives 2).
long DecimalMagnitude(std::string_view clean) {
    size_t e = clean.find('e');
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = clean.substr(e + 1);
        bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing `long`.
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 100'000L);
        if (negative) exponent = -exponent;
        clean = clean.substr(0, e);
    }
    long position = 0;  // digits before the point, counting from the first non-zero digit
    bool seenNonZero = false, afterPoint = false;
    long zerosAfterPoint = 0;
    for (char c : clean) {
        if (c == '.') afterPoint = true;
        else if (c == '-') continue;
        else if (c != '0' || seenNonZero) {
            // In "-0.00123e5" two zeros follow the point before the 1 ends the scan, so the result
            // is 5 - 2 - 1 = 2.
            if (!seenNonZero && afterPoint) return exponent - zerosAfterPoint - 1;
            seenNonZero = true;
            if (!afterPoint) ++position;
        } else if (afterPoint) ++zerosAfterPoint;
    }
    return seenNonZero ? exponent + position - 1 : -100'000L;
}

// The grammar of NumberStyles.Float | AllowThousands; the value itself is read by from_chars.
std::optional<double> ParseFloating(std::string_view text) {
    text = TrimBlanks(text);
    // Tested before the sign is taken off, so "-NaN" is rejected while "-Infinity" is accepted.
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
    std::string clean;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // Only a minus is copied, since from_chars accepts no leading plus.
        if (text[i] == '-') clean.push_back('-');
        ++i;
    }
    std::string_view rest = text.substr(i);
    if (EqualsIgnoreCase(rest, "Infinity")) {
        return clean.empty() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    bool anyDigit = false;
    // Commas are skipped at any spacing once a digit has been seen, so "1,234" and "12,34" both
    // read as 1234. One after the point ends the number and fails the final length check.
    for (; i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == ',' && anyDigit)); ++i) {
        if (text[i] == ',') continue;
        clean.push_back(text[i]);
        anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            clean.push_back(text[i]);
            anyDigit = true;
        }
    }
    // "5." and ".5" pass, but a lone "." or sign does not.
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean.push_back(text[i++]);
        bool expDigit = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            clean.push_back(text[i]);
            expDigit = true;
        }
        if (!expDigit) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars gives this same error for values too large and too small, so the power of the
    // leading digit tells them apart: "1e400" gives 400 and fails, "-1e-400" gives -400 and reads
    // as -0.0.
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is a failure in the old runtime.
        if (DecimalMagnitude(clean) > 0) return std::nullopt;
        return clean[0] == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating(text); }

std::optional<float> ParseFloat(std::string_view text) {
    auto value = ParseFloating(text);
    if (!value) return std::nullopt;
    // Read as a double and narrowed, as the old runtime does; a finite text beyond float's range fails.
    float narrowed = static_cast<float>(*value);
    // "1e39" is finite as a double and fails here, while the text "Infinity" is already infinite
    // and passes.
    if (std::isinf(narrowed) && std::isfinite(*value)) return std::nullopt;
    return narrowed;
}

} // namespace engine::text
