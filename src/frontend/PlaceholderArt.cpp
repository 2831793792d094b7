/*
 * Cuts three ranges of bits from one hash of the full name into hue, saturation and brightness,
 * then converts them to RGB. The label is found separately, by marking where words start in the
 * last path part. Nothing is kept between calls, so the same name gives the same result in any
 * order of calls.
 */
#include "frontend/PlaceholderArt.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace frontend {
namespace {

uint32_t Fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    // Read as unsigned, bytes above 127 hash alike whether or not plain char is signed.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;  // unsigned: wraps by definition
    }
    return h;
}

// Expects hueDeg from 0 to below 360, s and v from 0 to 1. Hue 90 gives hp 1.5 and x = c / 2, so
// case 1 makes green full and red half of c.
engine::Color32 FromHsv(float hueDeg, float s, float v) {
    float c = v * s;
    float hp = hueDeg / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    float m = v - c;
    auto byte = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.0f)); };
    return {byte(r), byte(g), byte(b), 255};
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

engine::Color32 PlaceholderArt::ColorFor(const std::string& spriteName) {
    uint32_t h = Fnv1a(spriteName);
    float hue = static_cast<float>(h % 360u);
    // Saturation runs from 0.45 to 0.74 and brightness from 0.65 to 0.89.
    float sat = 0.45f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    float val = 0.65f + static_cast<float>((h >> 17) % 25u) / 100.0f;
    return FromHsv(hue, sat, val);
}

std::string PlaceholderArt::Initials(const std::string& spriteName) {
    // With no slash, npos + 1 wraps to 0 and the whole name stays; a trailing slash leaves an
    // empty base, hence no initials.
    std::string base = spriteName.substr(spriteName.find_last_of("/\\") + 1);
    // Word starts: after a separator, at a capital after a small letter, at a digit after a letter.
    std::vector<size_t> starts;
    for (size_t i = 0; i < base.size(); ++i) {
        if (!IsAlnum(base[i])) continue;
        // Testing i == 0 first keeps base[i - 1] in range. Capitals in a row stay one word:
        // "HTTPServer" gives "HT", while "tile2" gives "T2".
        bool start = i == 0 || !IsAlnum(base[i - 1]) || (IsUpper(base[i]) && IsLower(base[i - 1])) ||
                     (IsDigit(base[i]) && !IsDigit(base[i - 1]));
        if (start) starts.push_back(i);
    }
    if (starts.empty()) return "";
    auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    std::string out(1, upper(base[starts.front()]));
    if (starts.size() > 1) {
        out += upper(base[starts.back()]);
    } else if (starts.front() + 1 < base.size() && IsAlnum(base[starts.front() + 1])) {
        // Keeps its case, unlike the initials; a lone "a" gives just "A".
        out += base[starts.front() + 1];
    }
    return out;
}

} // namespace frontend
