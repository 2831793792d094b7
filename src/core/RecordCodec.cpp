#include "core/RecordCodec.h"

#include <charconv>
#include <cstdlib>

#include "engine/text/Format.h"

namespace codec {

void Fail(const std::string& path, const std::string& what) { throw Error(path + ": " + what); }

void Reject(const ReadPolicy& policy, const std::string& path, const std::string& what) {
    if (!policy.keepDefaultOnBadValue) Fail(path, what);
    if (policy.notes) policy.notes->push_back(path + ": " + what + ", default kept");
}

int64_t ReadInteger(const Json& j, const std::string& path, int64_t lo, int64_t hi) {
    int64_t value = 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) Fail(path, "number out of range");
        value = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        value = j.get<int64_t>();
    } else {
        Fail(path, "expected a whole number");
    }
    if (value < lo || value > hi) Fail(path, "number out of range");
    return value;
}

double FloatForWriting(float value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, value);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

std::string FormatIsoDateTime(const engine::DateTime& value) {
    return engine::text::FormatDateTime(value, "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK");
}

namespace {

// Reads exactly `width` digits at `pos`.
bool Digits(const std::string& s, size_t& pos, size_t width, int& out) {
    if (pos + width > s.size()) return false;
    out = 0;
    for (size_t i = 0; i < width; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += width;
    return true;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

std::optional<engine::DateTime> ParseIsoDateTime(const std::string& s) {
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, day) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, hour) || !Expect(s, pos, ':') ||
        !Digits(s, pos, 2, minute) || !Expect(s, pos, ':') || !Digits(s, pos, 2, second))
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int n = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            if (n == 7) return std::nullopt;  // finer than the 100-ns tick
            fraction = fraction * 10 + (s[pos++] - '0');
            ++n;
        }
        if (n == 0) return std::nullopt;
        for (; n < 7; ++n) fraction *= 10;
    }
    engine::DateTimeKind kind = engine::DateTimeKind::Unspecified;
    int64_t offsetTicks = 0;
    if (pos < s.size() && s[pos] == 'Z') {
        ++pos;
        kind = engine::DateTimeKind::Utc;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        const int sign = s[pos++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        offsetTicks = sign * (oh * engine::TimeSpan::TicksPerHour + om * engine::TimeSpan::TicksPerMinute);
        kind = engine::DateTimeKind::Local;
    }
    if (pos != s.size()) return std::nullopt;
    try {
        engine::DateTime wall(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Unspecified);
        wall = wall.AddTicks(fraction);
        if (kind == engine::DateTimeKind::Local) {
            // The text gives the writer's wall clock and offset: the instant is read back as
            // local time of this machine's zone.
            const engine::DateTime utc(wall.Ticks() - offsetTicks, engine::DateTimeKind::Utc);
            return utc.ToLocalTime();
        }
        return engine::DateTime(wall.Ticks(), kind);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace codec
