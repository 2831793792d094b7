// Date-time and span patterns of the invariant culture.
#include <stdexcept>
#include <string>

#include "engine/text/Format.h"

namespace engine::text {
namespace {

// The order must match the number of value.DayOfWeek(), which CustomDate uses directly as the
// index, so Sunday sits at 0.
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Months count from 1, so CustomDate reads these tables at month - 1.
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads with zeros on the left and never cuts: 7 with two digits gives "07", 123 with two stays
// "123". Callers pass values without a sign, since the zeros would otherwise land before the
// minus.
void AppendPadded(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// How often the letter at `i` repeats.
int RunLength(std::string_view pattern, size_t i) {
    // The position must lie inside the pattern. Pattern loops use the result both as the field
    // width and as the distance to skip.
    size_t j = i + 1;
    while (j < pattern.size() && pattern[j] == pattern[i]) ++j;
    return static_cast<int>(j - i);
}

// The first `count` (1-7) digits of a seven-digit fraction of a second; with `trim`, trailing
// zeros go (the "F" letters).
std::string Fraction(int64_t fractionTicks, int count, bool trim) {
    std::string digits;
    AppendPadded(digits, fractionTicks, 7);
    // Digits are cut, not rounded: 1299999 ticks with a count of 2 gives "12". The padding before
    // this keeps leading zeros, so 50000 ticks become "0050000" and then "00".
    digits.resize(count);
    // For all zeros the search returns npos, and adding 1 wraps it to 0, so the whole text is
    // erased and the result is empty.
    if (trim) digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// A quoted literal starting at pattern[i]; moves i to the closing quote.
void AppendQuoted(std::string& out, std::string_view pattern, size_t& i) {
    char quote = pattern[i];
    for (++i; i < pattern.size() && pattern[i] != quote; ++i) {
        // A backslash inside quotes takes the next character literally, so even the quote
        // character itself can appear without ending the literal.
        if (pattern[i] == '\\' && i + 1 < pattern.size()) ++i;
        out.push_back(pattern[i]);
    }
    if (i >= pattern.size()) throw std::invalid_argument("unterminated quote in format \"" + std::string(pattern) + "\"");
}

void AppendOffset(std::string& out, TimeSpan offset, int letters) {
    int64_t minutesTotal = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is taken from the total before hours and minutes are split. An offset of minus 30
    // minutes has zero hours but still prints as "-00:30" with three letters.
    out.push_back(minutesTotal < 0 ? '-' : '+');
    if (minutesTotal < 0) minutesTotal = -minutesTotal;
    int64_t hours = minutesTotal / 60, minutes = minutesTotal % 60;
    // For an offset of two hours, one letter gives "+2", two give "+02" and three or more give
    // "+02:00". The shorter forms drop the minutes altogether.
    AppendPadded(out, hours, letters == 1 ? 1 : 2);
    if (letters >= 3) {
        out.push_back(':');
        AppendPadded(out, minutes, 2);
    }
}

// Expands a one-letter format into a custom pattern for CustomDate. Quoted parts such as 'T' and
// 'GMT' must stay quoted, or their letters would be read as date fields. "U" has the same pattern
// as "F"; the change to universal time happens in FormatDateTime.
std::string StandardDatePattern(char letter) {
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: throw std::invalid_argument(std::string("unknown date-time format \"") + letter + "\"");
    }
}

// Walks the pattern one run of equal letters at a time, the run's length choosing the form.
// Branches that set n to 1 treat each character separately, and branches that move i themselves
// use continue to bypass the skip at the bottom.
std::string CustomDate(const DateTime& value, std::string_view pattern) {
    std::string out;
    const int year = value.Year(), month = value.Month(), day = value.Day();
    const int hour = value.Hour();
    const int64_t fractionTicks = value.Ticks() % TimeSpan::TicksPerSecond;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        int n = RunLength(pattern, i);
        switch (c) {
        case 'y':
            // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
            if (n <= 2) AppendPadded(out, year % 100, n);
            else AppendPadded(out, year, n);
            break;
        case 'M':
            if (n <= 2) AppendPadded(out, month, n);
            else out += n == 3 ? kMonthAbbrev[month - 1] : kMonthNames[month - 1];
            break;
        case 'd':
            if (n <= 2) AppendPadded(out, day, n);
            else {
                int dow = static_cast<int>(value.DayOfWeek());
                out += n == 3 ? kDayAbbrev[dow] : kDayNames[dow];
            }
            break;
        // Midnight and noon both show as 12, and 13 shows as 1. Runs longer than two letters still
        // pad to two digits.
        case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n > 1 ? 2 : 1); break;
        case 'H': AppendPadded(out, hour, n > 1 ? 2 : 1); break;
        case 'm': AppendPadded(out, value.Minute(), n > 1 ? 2 : 1); break;
        case 's': AppendPadded(out, value.Second(), n > 1 ? 2 : 1); break;
        case 'f':
        case 'F': {
            // The fraction has only seven digits, and Fraction would fill a longer request with
            // null characters.
            if (n > 7) throw std::invalid_argument("too many fraction letters in \"" + std::string(pattern) + "\"");
            std::string digits = Fraction(fractionTicks, n, c == 'F');
            // An empty "F" fraction also takes its decimal point away.
            if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            out += digits;
            break;
        }
        case 't':
            if (n == 1) out.push_back(hour < 12 ? 'A' : 'P');
            else out += hour < 12 ? "AM" : "PM";
            break;
        case 'g': out += "A.D."; break;
        case 'z': AppendOffset(out, value.LocalOffset(), n); break;
        case 'K':
            // Each K stands alone. A value that is neither universal nor local adds nothing here.
            n = 1;
            if (value.Kind() == DateTimeKind::Utc) out.push_back('Z');
            else if (value.Kind() == DateTimeKind::Local) AppendOffset(out, value.LocalOffset(), 3);
            break;
        case ':':
        case '/':
            n = 1;
            out.push_back(c);
            break;
        case '\'':
        case '"':
            AppendQuoted(out, pattern, i);  // leaves i on the closing quote
            // The run length counted at the top may include adjacent quotes, as in '', so it must
            // not be added to i after AppendQuoted has moved it.
            continue;
        case '%':
        case '\\':
            if (i + 1 >= pattern.size()) throw std::invalid_argument("format ends in an escape: \"" + std::string(pattern) + "\"");
            if (c == '\\') {
                out.push_back(pattern[++i]);
                continue;
            }
            n = 1;  // "%d": a single letter used as a custom pattern; the letter follows
            break;
        default:
            n = 1;
            out.push_back(c);
        }
        // Stops on the run's last letter; the loop's own increment then steps past it.
        i += n - 1;
    }
    return out;
}

// Takes its parts from the magnitude and writes no sign, so minus 90 minutes with "hh\\:mm" gives
// "01:30". FormatTimeSpan puts the sign in front for the standard forms.
std::string CustomSpan(const TimeSpan& value, std::string_view pattern) {
    // Negating the lowest int64_t as a signed number would overflow, so the negation is done in
    // unsigned arithmetic.
    int64_t ticks = value.Ticks();
    // Parts of the magnitude; the most negative span has one too.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    // Days are the only part without an upper limit; hours come from what is left and stay below
    // 24.
    const int64_t days = static_cast<int64_t>(magnitude / perDay);
    const int64_t time = static_cast<int64_t>(magnitude % perDay);
    const int64_t hours = time / TimeSpan::TicksPerHour;
    const int64_t minutes = time / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = time / TimeSpan::TicksPerSecond % 60;
    const int64_t fraction = time % TimeSpan::TicksPerSecond;
    std::string out;
    auto bad = [&] { return std::invalid_argument("invalid span format \"" + std::string(pattern) + "\""); };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        int n = RunLength(pattern, i);
        switch (c) {
        case 'd':
            if (n > 8) throw bad();
            AppendPadded(out, days, n);
            break;
        case 'h':
        case 'm':
        case 's':
            if (n > 2) throw bad();
            AppendPadded(out, c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
            break;
        case 'f':
        case 'F':
            if (n > 7) throw bad();
            out += Fraction(fraction, n, c == 'F');
            break;
        case '\'':
        case '"':
            AppendQuoted(out, pattern, i);
            continue;
        case '\\':
            if (i + 1 >= pattern.size()) throw bad();
            out.push_back(pattern[++i]);
            continue;
        case '%':
            if (i + 1 >= pattern.size()) throw bad();
            // Only the percent sign is consumed; the next turn reads the letter after it as a
            // custom field.
            continue;
        default:
            // Unlike in date patterns, separators must be escaped or quoted: "hh:mm" throws at the
            // colon.
            throw bad();
        }
        i += n - 1;
    }
    return out;
}

} // namespace

std::string FormatDateTime(const DateTime& value, std::string_view format) {
    if (format.empty()) format = "G";
    // A single character selects a standard form, so a lone custom letter needs a percent sign:
    // "d" is the whole short date, "%d" just the day.
    if (format.size() != 1) return CustomDate(value, format);
    char letter = format[0];
    // "R" and "U" show universal time; the others show the value as it stands.
    DateTime shown = value;
    // This must come before the pattern is filled in, since CustomDate reads the fields of
    // whatever value it is given.
    if ((letter == 'r' || letter == 'R' || letter == 'U') && value.Kind() != DateTimeKind::Utc) shown = value.ToUniversalTime();
    if (letter == 'U') shown = DateTime::SpecifyKind(shown, DateTimeKind::Utc);
    return CustomDate(shown, StandardDatePattern(letter));
}

// The standard forms are put together from CustomSpan pieces, with the sign written once in front.
// A span of minus 1 day, 2 hours, 3 minutes and 4.5 seconds gives "-1.02:03:04.5000000" for "c",
// "-1:2:03:04.5" for "g" and "-1:02:03:04.5000000" for "G".
std::string FormatTimeSpan(const TimeSpan& value, std::string_view format) {
    if (format.size() > 1) return CustomSpan(value, format);
    char letter = format.empty() ? 'c' : format[0];
    int64_t ticks = value.Ticks();
    std::string out = ticks < 0 ? "-" : "";
    switch (letter) {
    case 'c':
    case 't':
    case 'T': {
        // [-][d.]hh:mm:ss[.fffffff]
        std::string body = CustomSpan(value, "hh\\:mm\\:ss");
        if (value.Days() != 0) out += CustomSpan(value, "d\\.");
        out += body;
        // The remainder is negative for negative spans, so the test is for nonzero rather than for
        // greater than zero.
        if (ticks % TimeSpan::TicksPerSecond != 0) out += CustomSpan(value, "\\.fffffff");
        return out;
    }
    case 'g': {
        // [-][d:]h:mm:ss[.FFFFFFF]
        if (value.Days() != 0) out += CustomSpan(value, "d\\:");
        out += CustomSpan(value, "h\\:mm\\:ss");
        // The test also ensures that the trimmed fraction keeps at least one digit, so no bare
        // decimal point is left at the end.
        if (ticks % TimeSpan::TicksPerSecond != 0) out += CustomSpan(value, "\\.FFFFFFF");
        return out;
    }
    // Days and all seven fraction digits are written even when zero: an empty span gives
    // "0:00:00:00.0000000".
    case 'G': return out + CustomSpan(value, "d\\:hh\\:mm\\:ss\\.fffffff");
    default: throw std::invalid_argument(std::string("unknown span format \"") + letter + "\"");
    }
}

} // namespace engine::text
