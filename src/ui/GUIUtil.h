#pragma once
// Number, time and colour texts of the legacy layer (also used by the newer screens).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Texture.h"

namespace engine {
struct GUIStyle;
}

class GUIUtil {
public:
    static const std::string kPrecacheFontGlyphsString;
    static const std::array<std::string, 6> earlySuffixes;
    static std::vector<int32_t> fontSizes;

    static std::string SuffixifyDouble(double num);
    static std::string SuffixifyFloat(float num);
    static std::string SuffixifyDoubleWithComma(double num);
    // SuffixifyDoubleWithComma and, when it is not 0, the first decimal digit (0.5 shows "0.5",
    // 12.04 shows "12"): the income as the HUD writes it.
    static std::string SuffixifyWithTenths(double num);
    static int32_t NumOfDigits(double num);
    static std::string NonScentificDoubleString(double num);
    static std::string SecondsToMinutesPrettyString(int32_t totalSeconds);
    static std::string SecondsToTimeCharString(int32_t totalSeconds);
    // "HH:mm:ss" as a time of day: a wait of a day or more shows only what is left past the whole
    // days (5400 gives "01:30:00"); below 0 counts as 0.
    static std::string SecondsToTimeOfDayString(int32_t totalSeconds);
    // Throws std::invalid_argument for fewer than six hex digits or a pair that is not hex.
    static engine::Color hexToColor(const std::string& hex);
    static std::shared_ptr<engine::Texture2D> colorPixel(engine::Color color);
    // A quarter turn counter-clockwise; null unless the texture is square.
    static std::shared_ptr<engine::Texture2D> RotateTexture(const engine::Texture2D& input);
    static void AddFontSize(int32_t size);

    // The legacy layer's pixel font by resource name (the renderer draws every text with its one
    // font, so the name only says which face is meant) and its style: normal.
    static const std::string minecraftFont;
    static const std::string minecraftFontStyle;
    // The legacy base text style: the pixel font, white, middle-left, clipped to its rectangle,
    // at baseTextFontSize. Legacy popups and the floating numbers copy it and change size, colour,
    // alignment or clipping on their copy.
    static engine::GUIStyle baseTextStyle;

    // Fits text into box by changing the style's font size (a budget of 200 measurements over
    // growing, shrinking and creeping) and returns the size the style keeps.
    static int32_t FontSizeCalc(engine::GUIStyle& style, const std::string& text, engine::Vector2 box);
    // Replaces fontSizes and pre-renders the font's glyphs at each size, one character a frame,
    // on the root object. Nothing calls it at present.
    static void SetupFonts(const std::vector<int32_t>& sizes);
    static engine::Routine PrecacheFontGlyphs(int32_t fontSize);
    // A diagnostic that measures every string in the style; it shows and changes nothing.
    static void PrintLargestStrings(const std::vector<std::string>& stringList, const engine::GUIStyle& style);

    // Font size of the legacy base text style: 34 at a 640-pixel-wide layout, scaled.
    static int32_t baseTextFontSize;
    // Re-derives the base text size after a resize or an orientation change (in portrait from
    // the width of the legacy frame's area).
    static void UpdateBaseTextStyleSize();

    // The font sizes, the layout width and the base style as a fresh process has them.
    static void ResetForTests();
};

namespace text_forms {
// Shared by the legacy and the newer suffix forms.
struct SuffixParts {
    int k = 0;                 // power of 1000
    std::string integerPart;   // digits of the value divided by 1000^k, truncated
    std::string fraction;      // the following decimal digits (as many as asked for)
};
// Decimal-exact split of num >= 1: the digits come from the shortest decimal form of num, so a
// value such as 1200 gives "1" and "2", not the "1" and "1" that binary division would leave.
SuffixParts SplitForSuffix(double num, int fractionDigits);
SuffixParts SplitForSuffix(float num, int fractionDigits);
// Letters of the suffix table from k = 6 on: legacy style repeats lower case letters; the newer
// style alternates case between blocks of 26.
std::string LegacySuffix(int k);
std::string AlternatingSuffix(int k);
} // namespace text_forms
