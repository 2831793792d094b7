/*
 * Turns numbers, seconds and hex strings into the texts and colours the screens show, and keeps
 * the base text style with its font size. Large numbers go through text_forms, which splits a
 * value into a power of 1000, leading digits and a fraction, and then picks a suffix for that
 * power. The font half works on shared static state: UpdateBaseTextStyleSize rescales
 * baseTextStyle from the current layout, and FontSizeCalc searches for a size by repeated
 * measuring and records it in fontSizes. A style copied from baseTextStyle keeps its old size
 * until it is copied again.
 */
#include "ui/GUIUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/GameLogic.h"
#include "engine/Application.h"
#include "engine/Gui.h"
#include "engine/LegacyArithmetic.h"
#include "engine/text/Format.h"
#include "ui/GUIextensions.h"
#include "ui/mainGUI.h"

const std::string GUIUtil::kPrecacheFontGlyphsString =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_+=~`[]{}|\\:;\"'<>,.?/ ";
// The index is the power of 1000, so the empty entry stands for values below 1000. The length must
// agree with the k < 6 tests in LegacySuffix and AlternatingSuffix, whose letters take over at 6.
const std::array<std::string, 6> GUIUtil::earlySuffixes = {"", "K", "M", "B", "T", "Q"};
std::vector<int32_t> GUIUtil::fontSizes;
int32_t GUIUtil::baseTextFontSize = 34;     // kBaseTextFontSize
// Must stay above baseTextStyle: statics of one source file are initialised in the order they are
// written, and the initialiser of that style copies this string.
const std::string GUIUtil::minecraftFont = "Fonts/minecraft";
const std::string GUIUtil::minecraftFontStyle = "Normal";
namespace {
// Used for the starting style and by ResetForTests. The initial value of baseTextFontSize and the
// factor in UpdateBaseTextStyleSize repeat the number as literals, so a change has to reach those
// too.
constexpr int32_t kBaseTextFontSize = 34;
engine::GUIStyle DefaultBaseTextStyle() {
    engine::GUIStyle style;
    style.fontSize = static_cast<float>(kBaseTextFontSize);
    style.textColor = engine::Color::White();
    style.alignment = engine::TextAlign::MiddleLeft;
    style.font = GUIUtil::minecraftFont;
    style.clipping = true;
    return style;
}
} // namespace
engine::GUIStyle GUIUtil::baseTextStyle = DefaultBaseTextStyle();

void GUIUtil::ResetForTests() {
    fontSizes.clear();
    baseTextFontSize = kBaseTextFontSize;
    baseTextStyle = DefaultBaseTextStyle();
}

namespace text_forms {
namespace {

// Works on the printed digits rather than by dividing. It stays a template so that a float is
// printed as a float; widened to double first, it would bring extra digits from its binary value.
template <class T>
SuffixParts Split(T num, int fractionDigits) {
    char buf[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // value, so 12345 becomes 1.2345e+04.
    auto res = std::to_chars(buf, buf + sizeof buf, num, std::chars_format::scientific);
    std::string s(buf, res.ptr);
    // d[.ddd]e±XX
    size_t e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int exponent = std::stoi(s.substr(e + 1));
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    SuffixParts p;
    // For 12345 the exponent 4 gives k = 1 and two integer digits: "12", then "3" when one
    // fraction digit is asked for. A value below 1 would leave no integer digit, hence the
    // callers' duty to pass at least 1.
    p.k = exponent >= 0 ? exponent / 3 : 0;
    int intDigits = exponent - 3 * p.k + 1;  // 1 to 3
    while (static_cast<int>(digits.size()) < intDigits + fractionDigits) digits += '0';
    p.integerPart = digits.substr(0, static_cast<size_t>(intDigits));
    p.fraction = digits.substr(static_cast<size_t>(intDigits), static_cast<size_t>(fractionDigits));
    return p;
}

} // namespace

SuffixParts SplitForSuffix(double num, int fractionDigits) { return Split(num, fractionDigits); }
SuffixParts SplitForSuffix(float num, int fractionDigits) { return Split(num, fractionDigits); }

std::string LegacySuffix(int k) {
    if (k < 6) return GUIUtil::earlySuffixes[static_cast<size_t>(k)];
    int n = k - 6;
    // The letter moves on with k and the length grows after 26 steps: 6 gives "aa", 31 gives "zz"
    // and 32 gives "aaa".
    return std::string(static_cast<size_t>(n / 26 + 2), static_cast<char>('a' + n % 26));
}

std::string AlternatingSuffix(int k) {
    if (k < 6) return GUIUtil::earlySuffixes[static_cast<size_t>(k)];
    int n = k - 6;
    // Lower case and upper case share a length, so the text grows after 52 steps instead of 26: 6
    // gives "aa", 32 gives "AA" and 58 gives "aaa".
    char letter = static_cast<char>(((n / 26) % 2 == 0 ? 'a' : 'A') + n % 26);
    return std::string(static_cast<size_t>(n / 52 + 2), letter);
}

} // namespace text_forms

namespace {
template <class T>
std::string LegacySuffixify(T num) {
    // Written as a negated test so that NaN, which fails every comparison, ends here too and not
    // in the digit split.
    if (!(num >= 1)) return "0";
    // An endless price (a pickaxe that picks cannot buy) has no digits to split.
    if (std::isinf(num)) return "\u221E";
    auto p = text_forms::SplitForSuffix(num, 1);
    std::string out = p.integerPart;
    // Digits are cut, not rounded: 1290 gives "1.2 K" and 999999 gives "999.9 K", while 1000 drops
    // its zero and gives "1 K".
    if (p.fraction != "0") out += "." + p.fraction;
    std::string suffix = text_forms::LegacySuffix(p.k);
    if (!suffix.empty()) out += " " + suffix;
    return out;
}
} // namespace

std::string GUIUtil::SuffixifyDouble(double num) { return LegacySuffixify(num); }
std::string GUIUtil::SuffixifyFloat(float num) { return LegacySuffixify(num); }

std::string GUIUtil::SuffixifyDoubleWithComma(double num) {
    double t = std::trunc(num);
    // Infinity and NaN (a damaged income) have no digits to count: their own text.
    if (t < 1 || !std::isfinite(t)) return engine::text::FormatN0(t);
    int n = engine::legacy::TruncToInt32(std::floor(std::log10(t) + 1));
    // Long values keep 12 to 14 digits and lose the rest to a suffix. For 1e15, n is 16, e is 1
    // and j is 0, so one division leaves 1e12 with "K"; for 1e17, n is 18 and j is 1, so two
    // divisions leave 1e11 with "M".
    int e = n - 15;
    if (e < 1) return engine::text::FormatN0(t);
    int j = e / 3;
    for (int i = 0; i < j + 1; ++i) t /= 1000;
    std::string suffix = e <= 14 ? earlySuffixes[static_cast<size_t>(j + 1)] : text_forms::LegacySuffix(j + 1);
    return engine::text::FormatN0(t) + " " + suffix;
}

std::string GUIUtil::SuffixifyWithTenths(double num) {
    std::string text = SuffixifyDoubleWithComma(num);
    // The tenth is truncated like the whole part: 12.97 gives 129.7 - 120 = 9.7, hence 9. For a
    // negative number the difference is not positive, so no digit is added.
    const auto digit = engine::legacy::TruncToInt64(num * 10 - std::trunc(num) * 10);
    if (digit >= 1) text += "." + std::to_string(digit);
    return text;
}

int32_t GUIUtil::NumOfDigits(double num) {
    // Zero and negative numbers have no usable logarithm and count as one digit. From 1 on, 1000
    // gives 3 + 1 = 4.
    if (num < 1) return 1;
    return engine::legacy::TruncToInt32(std::floor(std::log10(num) + 1));
}

std::string GUIUtil::NonScentificDoubleString(double num) { return engine::text::FormatNumber(num, "G17"); }

std::string GUIUtil::SecondsToMinutesPrettyString(int32_t t) {
    // The leading unit is not padded but those after it are: 45 gives "45", 75 gives "1:15" and
    // 3661 gives "1:01:01". Hours do not roll over into days.
    int h = t / 3600, m = (t / 60) % 60, s = t % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (t >= 3600) return std::to_string(h) + ":" + two(m) + ":" + two(s);
    if (t >= 60) return std::to_string(t / 60) + ":" + two(s);
    return std::to_string(t);
}

std::string GUIUtil::SecondsToTimeCharString(int32_t t) {
    std::string out;
    int h = (t / 3600) % 24, m = (t / 60) % 60, s = t % 60;
    if (t >= 86400) out += std::to_string(t / 86400) + " d  ";
    if (h > 0) out += std::to_string(h) + " h  ";
    // Minutes stay once hours are shown, even at zero: 3605 gives "1 h  0 m  5 s". Zero hours and
    // zero seconds are left out, so an input of 0 gives an empty text.
    if (m > 0 || h > 0) out += std::to_string(m) + " m  ";
    if (s > 0) out += std::to_string(s) + " s";
    return out;
}

std::string GUIUtil::SecondsToTimeOfDayString(int32_t totalSeconds) {
    // The clamp comes before the remainder, which would keep a negative sign and spoil the fields.
    // 90000 leaves 3600 and shows "01:00:00".
    const int32_t s = std::max(0, totalSeconds) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

engine::Color GUIUtil::hexToColor(const std::string& hex) {
    std::string s;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        // Skips the two characters of a "0x" prefix; the x has to be lower case.
        if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
            ++i;
            continue;
        }
        s += hex[i];
    }
    // Guards the reads below, since byte(4) looks at the sixth character.
    if (s.size() < 6) throw std::invalid_argument("hex colour needs six digits: " + hex);
    auto byte = [&](size_t at) {
        int v = 0;
        auto r = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
        // The end pointer matters as well as the error code: for "1g" the parse succeeds but stops
        // after one character.
        if (r.ec != std::errc() || r.ptr != s.data() + at + 2) throw std::invalid_argument("not a hex colour: " + hex);
        return static_cast<float>(v) / 255.0f;
    };
    // The fourth pair counts as alpha at exactly eight digits. With seven, or more than eight, the
    // colour is opaque and the surplus is ignored.
    float a = s.size() == 8 ? byte(6) : 1.0f;
    return {byte(0), byte(2), byte(4), a};
}

std::shared_ptr<engine::Texture2D> GUIUtil::colorPixel(engine::Color c) {
    auto t = std::make_shared<engine::Texture2D>(1, 1);
    // Clamping first keeps values outside 0 to 1 from wrapping in eight bits; 0.5 becomes 127.5
    // and rounds to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); };
    t->pixels[0] = {b(c.r), b(c.g), b(c.b), b(c.a)};
    return t;
}

std::shared_ptr<engine::Texture2D> GUIUtil::RotateTexture(const engine::Texture2D& input) {
    if (input.width != input.height) return nullptr;
    int w = input.width;
    auto out = std::make_shared<engine::Texture2D>(w, w);
    // An output row is read from an input column, last row first: the 2 x 2 pixels a b c d become
    // c a d b. That is counter-clockwise when row 0 is the bottom one.
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            out->pixels[static_cast<size_t>(y) * w + x] = input.pixels[static_cast<size_t>(w - 1 - x) * w + y];
    return out;
}

void GUIUtil::AddFontSize(int32_t size) {
    for (int32_t s : fontSizes)
        if (s == size) return;
    fontSizes.push_back(size);
}

// IsLandscape and MainGUIArea must be up to date before the call. A landscape height of 720 gives
// 21.5 and so size 21; a portrait width of 540 gives 28.7 and so 28.
void GUIUtil::UpdateBaseTextStyleSize() {
    // In landscape the height sets the scale; in portrait the legacy layout's width.
    if (GUIextensions::IsLandscape) {
        baseTextFontSize = engine::legacy::TruncToInt32(static_cast<float>(engine::Screen::height) / 1137.0f * 34.0f);
    } else {
        baseTextFontSize = engine::legacy::TruncToInt32(mainGUI::MainGUIArea.width / 640.0f * 34.0f);
    }
    baseTextStyle.fontSize = static_cast<float>(baseTextFontSize);
}

// Doubles until the text reaches the box, shrinks by quarters until it is inside, then creeps up
// by ones to the first size that no longer fits strictly. If text at size s measured 2s by s, a
// 100 x 60 box would go 4, 8, 16, 32, 64, then 48, then 49 and 50, and return 49.
int32_t GUIUtil::FontSizeCalc(engine::GUIStyle& style, const std::string& text, engine::Vector2 box) {
    int32_t steps = 200;  // shared by the three phases
    int32_t size = 4;
    auto measure = [&] {
        style.fontSize = static_cast<float>(size);
        return style.CalcSize(text);
    };
    engine::Vector2 m = measure();
    while (steps > 0 && m.x < box.x && m.y < box.y) {
        size *= 2;
        m = measure();
        --steps;
    }
    while (steps > 0 && (m.x > box.x || m.y > box.y)) {
        size -= size / 4;  // 3 stays 3: a box too small for size 3 spends the whole budget here
        m = measure();
        --steps;
    }
    while (steps > 0 && m.x < box.x && m.y < box.y) {
        ++size;
        m = measure();
        --steps;
    }
    // The creep stops one size too far, and the style still holds that last trial size, so both
    // are put back.
    --size;
    style.fontSize = static_cast<float>(size);
    AddFontSize(size);
    return size;
}

void GUIUtil::SetupFonts(const std::vector<int32_t>& sizes) {
    if (sizes.empty()) return;
    fontSizes = sizes;
    GameLogic* host = GameLogic::Instance();
    // Without a root object the sizes are still recorded but no glyph is prepared. Otherwise the
    // routines run side by side, one for each listed size, duplicates included.
    if (!host) return;
    for (int32_t size : sizes) host->StartCoroutine(PrecacheFontGlyphs(size));
}

engine::Routine GUIUtil::PrecacheFontGlyphs(int32_t fontSize) {
    // One glyph a frame, so that no single frame stalls.
    for (char c : kPrecacheFontGlyphsString) {
        // The measured size is dropped. The string holds 95 characters, so one font size takes 95
        // frames.
        engine::Graphics::Renderer().MeasureText(std::string(1, c), static_cast<float>(fontSize));
        co_await engine::NextFrame{};
    }
}

void GUIUtil::PrintLargestStrings(const std::vector<std::string>& stringList, const engine::GUIStyle& style) {
    size_t longest = 0;
    for (size_t i = 0; i < stringList.size(); ++i)
        if (stringList[i].size() > stringList[longest].size()) longest = i;
    for (const auto& s : stringList) {
        [[maybe_unused]] const size_t length = s.size();
        [[maybe_unused]] const engine::Vector2 size = style.CalcSize(s);
    }
}
