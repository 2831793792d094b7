/*
 * Decodes UTF-8 one code point at a time and writes it out again, as UTF-8 or as ASCII. Both
 * directions share NextCodePoint, so they agree on what counts as malformed; it moves the caller's
 * index itself, which is why the loops have no step of their own.
 */
#include "ui/widgets/TextController.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at bytes[i]; i moves past it, or past the longest start of a valid
// sequence when the bytes there are not one (that start then stands for one U+FFFD).
char32_t NextCodePoint(std::string_view bytes, size_t& i) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    // Moves i before any check, so even a bad byte is passed and the callers' loops end. The
    // caller must pass an i inside bytes.
    const uint8_t lead = at(i++);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0;
    // The allowed range of the second byte keeps out overlong forms, surrogates and values past
    // U+10FFFF.
    uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= bytes.size()) return kReplacement;
        const uint8_t b = at(i);
        // The offending byte is not consumed and is decoded afresh: E2 82 41 gives one U+FFFD and
        // then A.
        if (b < lo || b > hi) return kReplacement;
        lo = 0x80, hi = 0xBF;
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

// Does not check cp; NextCodePoint hands it only valid code points or U+FFFD.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string TextController::GetUTF8String(std::string_view bytes) {
    std::string out;
    // A first guess: a bad byte can grow into the three bytes of U+FFFD.
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) AppendUtf8(out, NextCodePoint(bytes, i));
    return out;
}

std::string TextController::GetUTF8String(const std::vector<uint8_t>& byteArray) {
    return GetUTF8String(std::string_view(reinterpret_cast<const char*>(byteArray.data()), byteArray.size()));
}

std::vector<uint8_t> TextController::GetBytes(std::string_view givenString) {
    std::vector<uint8_t> out;
    out.reserve(givenString.size());
    for (size_t i = 0; i < givenString.size();) {
        const char32_t cp = NextCodePoint(givenString, i);
        if (cp < 0x80) {
            out.push_back(static_cast<uint8_t>(cp));
        } else {
            // Malformed input arrives here as U+FFFD and so also becomes one question mark.
            out.push_back('?');
            if (cp > 0xFFFF) out.push_back('?');  // two UTF-16 units
        }
    }
    return out;
}
