/*
 * Cuts a tagged string into runs of one look, measures it and lays it out for drawing.
 * ParseRichText is the shared step: PlainText joins its runs back into a bare string for
 * measuring, while DrawRuns splits them into pieces on lines and emits a command for each piece.
 * The best-fit search also measures the bare string and keeps its answer in fit_, so drawing again
 * with the same inputs does not repeat the search.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/ui/GraphicDraw.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Takes #rrggbb, #rrggbbaa or a name from the table, matched exactly and in lower case. `out` is
// written only on success, so a caller's colour survives a bad value.
bool ParseColor(std::string value, Color& out) {
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value = value.substr(1);
    if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.pop_back();
    if (!value.empty() && value[0] == '#') {
        std::string hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Checked beforehand because strtol stops quietly at a bad digit. The cast is needed as
        // isxdigit is undefined for negative char values.
        for (char ch : hex)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        auto byte = [&](size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
        // "#ff8800" gives 1, 136 / 255 = 0.533 and 0, with full opacity as no fourth pair is
        // there.
        out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
        return true;
    }
    struct Named { const char* name; Color c; };
    static const Named names[] = {
        {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()},
        {"green", {0, 0.5f, 0, 1}}, {"lime", Color::Green()}, {"blue", Color::Blue()},
        {"yellow", {1, 1, 0, 1}}, {"orange", {1, 0.647f, 0, 1}}, {"grey", Color::Gray()},
        {"gray", Color::Gray()}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}},
    };
    for (const auto& n : names)
        if (value == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

} // namespace

// Colours and sizes are stacks whose bottom entry is the base look, bold and italic are nesting
// counts, and alpha is a single value that does not nest. A tag left open holds to the end of the
// string.
std::vector<Text::Run> Text::ParseRichText(const std::string& s, Color base, float baseSize) {
    std::vector<Run> runs;
    std::vector<Color> colors{base};
    std::vector<float> sizes{1.0f};
    int bold = 0, italic = 0;
    float alpha = -1;  // none: the colour's own
    std::string current;
    auto look = [&] {
        Color c = colors.back();
        // Laid over whichever colour is on top, so a colour tag opened after an alpha tag keeps
        // that alpha.
        if (alpha >= 0) c.a = alpha;
        const uint8_t style = static_cast<uint8_t>((bold > 0 ? kTextBold : 0) | (italic > 0 ? kTextItalic : 0));
        return Run{std::string(), c, sizes.back(), style};
    };
    auto flush = [&] {
        // Tags standing side by side, as in "<b><i>", leave no empty run between them.
        if (current.empty()) return;
        Run next = look();
        // A look that ends up unchanged makes no new run: "a<b></b>c" comes out as the single run
        // "ac".
        if (!runs.empty() && runs.back().color == next.color && runs.back().sizeScale == next.sizeScale &&
            runs.back().style == next.style) {
            runs.back().text += current;
        } else {
            next.text = std::move(current);
            runs.push_back(std::move(next));
        }
        // Also needed after the move above, which leaves the string in an unspecified state.
        current.clear();
    };
    // Each tag changes the look of what follows; true when `tag` was one.
    auto apply = [&](const std::string& tag) {
        Color c;
        // A colour that does not parse falls through to the last branch, so the whole tag stays
        // visible as text.
        if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
            colors.push_back(c);
        } else if (tag == "/color") {
            // A stray closing tag is still removed from the text but cannot pop the base colour,
            // which look() relies on.
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            // Held at zero so that a stray closing tag does not cancel a later opening one.
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (tag == "i" || tag == "/i") {
            italic = std::max(0, italic + (tag == "i" ? 1 : -1));
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.rfind("size=", 0) == 0) {
            const std::string v = tag.substr(5);
            char* stop = nullptr;
            const float n = std::strtof(v.c_str(), &stop);
            // Written as a negated range so that NaN, which strtof accepts, is refused as well.
            if (v.empty() || stop == v.c_str() || !(n >= -1000 && n <= 1000)) return false;
            const std::string unit = stop;
            // Each entry is a factor of the text's own size, not of an enclosing size tag. With a
            // baseSize of 20, "50%" gives 0.5, "+4" gives 24 / 20 = 1.2 and "30" gives 1.5.
            // Without a base size 1 is pushed, so that the closing tag still has its own entry to
            // pop.
            if (unit == "%") sizes.push_back(std::max(0.0f, n / 100.0f));
            else if (!unit.empty()) return false;
            else if (baseSize <= 0) sizes.push_back(1.0f);
            else if (v[0] == '+' || v[0] == '-') sizes.push_back(std::max(0.0f, (baseSize + n) / baseSize));
            else sizes.push_back(std::max(0.0f, n / baseSize));
        } else if (tag.rfind("alpha=", 0) == 0) {
            Color a;
            const std::string v = tag.substr(6);
            // Borrows the colour parser by putting the two digits behind white: "#80" is read as
            // "#ffffff80", an alpha of 128 / 255 = 0.502.
            if (v.size() != 3 || v[0] != '#' || !ParseColor("#ffffff" + v.substr(1), a)) return false;
            alpha = a.a;
        } else if (tag == "/alpha") {
            alpha = -1;
        } else {
            return false;
        }
        return true;
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                // Text before a tag keeps its look; runs of one look are joined again when flushed.
                flush();
                // When this is no tag, only the '<' is copied and the scan goes on right behind
                // it. In "a < b <i>c" the first '<' fails with " b <i" as its tag, yet the <i> is
                // still found on its own turn.
                if (apply(s.substr(i + 1, end - i - 1))) {
                    i = end + 1;
                    continue;
                }
            }
        }
        current += s[i++];
    }
    flush();
    return runs;
}

std::string Text::PlainText() const {
    if (!supportRichText) return text;
    std::string out;
    // No base size is passed: it affects only the scale of a run, not which tags are recognised.
    for (auto& r : ParseRichText(text, color)) out += r.text;
    return out;
}

Vector2 Text::PreferredSize() const {
    return Graphics::Renderer().MeasureText(PlainText(), static_cast<float>(fontSize));
}

Vector2 Text::PreferredSize(float wrapWidth) const {
    IRenderer& r = Graphics::Renderer();
    const float size = static_cast<float>(fontSize);
    const float lineHeight = r.MeasureText("Ag", size).y;
    const std::string plain = PlainText();
    float widest = 0;
    int lines = 0;
    // The test is <= so that an empty string counts as one line and a closing line break adds an
    // empty line.
    for (size_t start = 0; start <= plain.size();) {
        const size_t end = std::min(plain.find('\n', start), plain.size());
        // Words are added to a line while it stays within the width; a word wider than the width
        // stands on a line of its own.
        std::string line;
        for (size_t w = start; w < end;) {
            const size_t space = std::min(plain.find(' ', w), end);
            const std::string word = plain.substr(w, space - w);
            w = space + 1;
            // Repeated spaces yield empty words, so they count as one space in the measured line.
            if (word.empty()) continue;
            const std::string longer = line.empty() ? word : line + ' ' + word;
            // With words 20 wide, spaces 5 and a width of 45, "aa bb" measures 45 and stays whole,
            // while "aa bb cc" would be 70, so "cc" starts a second line. The check for an empty
            // line keeps an overlong first word from counting a blank line before it.
            if (!line.empty() && r.MeasureText(longer, size).x > wrapWidth) {
                widest = std::max(widest, r.MeasureText(line, size).x);
                ++lines;
                line = word;
            } else {
                line = longer;
            }
        }
        widest = std::max(widest, r.MeasureText(line, size).x);
        ++lines;
        start = end + 1;
    }
    return {widest, lineHeight * static_cast<float>(lines)};
}

int Text::DrawnFontSize() const {
    const RectTransform* rt = rectTransform();
    const float h = rt ? rt->rect().height : 0;
    // A rectangle 40 units high drawn 20 pixels high gives 0.5. A missing rectangle has height 0
    // here, so rt is not followed when null, and a nearly flat one does not yield a wild scale.
    return DrawnFontSize(rt, h > 0.5f ? rt->ScreenRectTopLeft().height / h : 1.0f);
}

int Text::DrawnFontSize(const RectTransform* rt, float pixelsPerUnit) const {
    if (!resizeTextForBestFit || !rt) return fontSize;
    const Rect own = rt->rect();
    const Vector2 box{own.width, own.height};
    // The range is made valid first: at least 1, and never upside down, so the search has at least
    // one size to try.
    const int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    const float scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    // A size of 0 marks a fit not yet made. The limits are compared as adjusted above, which is
    // also how they are stored.
    if (fit_.size > 0 && fit_.text == text && fit_.box == box && fit_.pixelsPerUnit == scale && fit_.minSize == lo &&
        fit_.maxSize == hi)
        return fit_.size;
    // Measured as drawn, in pixels: letters of a whole pixel size are not quite the rectangle's
    // units times the scale.
    const std::string plain = PlainText();
    auto fits = [&](int size) {
        const Vector2 m = Graphics::Renderer().MeasureText(plain, static_cast<float>(size) * scale);
        return m.x <= box.x * scale + 0.01f && m.y <= box.y * scale + 0.01f;
    };
    // Stays the answer when no size fits.
    int best = lo;
    // Halves the range, relying on larger letters never measuring smaller. From 10 to 40 with 22
    // the largest that fits, it tries 25, 17, 21, 23 and 22.
    for (int a = lo, b = hi; a <= b;) {
        const int mid = a + (b - a) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    fit_ = {text, box, scale, lo, hi, best};
    return best;
}

void Text::Draw(DrawList& list, const GraphicDrawContext& ctx) const {
    if (const RectTransform* rt = RectFor(ctx)) DrawInline(list, ctx, rt, rt->DrawPlacement());
}

void Text::DrawRuns(DrawList& list, const GraphicDrawContext& ctx, Rect r, float size) const {
    // Absolute sizes count against fontSize but are then multiplied by `size`, so under best fit
    // they shrink and grow with the rest of the text.
    std::vector<Run> runs = ParseRichText(text, color, static_cast<float>(fontSize));
    // The runs and pieces are locals of this call, so their text is handed to the list to keep
    // before a command refers to it.
    auto emit = [&](Rect box, const Run& run, const std::string& runText, TextAlign align) {
        DrawCommand& cmd = EmitRun(list, ctx, box, r, list.Keep(runText), Faded(run.color, ctx.alpha), align,
                                   size * run.sizeScale);
        cmd.textStyle = run.style;
    };
    if (runs.empty()) return;
    // One run at the text's own size needs no layout here: it goes out as one command over the
    // whole rectangle, with the text's own alignment.
    if (runs.size() == 1 && runs[0].sizeScale == 1) {
        emit(r, runs[0], runs[0].text, alignment);
        return;
    }
    // Several looks: the runs are set side by side on a common bottom line, a line break (in any
    // run) starting a new line below; each line is placed across as the alignment says and the
    // block of lines up and down. A line too long for the rectangle wraps between words, as a
    // plain text does; a single word longer than the rectangle is cut off at its edge.
    struct Piece {
        // Points into `runs`, which must not be changed or moved while pieces exist.
        const Run* run;
        std::string text;
        Vector2 size;
    };
    std::vector<std::vector<Piece>> lines(1);
    for (const Run& run : runs) {
        for (size_t from = 0;;) {
            const size_t nl = run.text.find('\n', from);
            const size_t count = (nl == std::string::npos ? run.text.size() : nl) - from;
            // Two line breaks in a row leave a line without pieces, which stays in the list to
            // take up its height.
            if (count > 0) lines.back().push_back({&run, run.text.substr(from, count), {}});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            from = nl + 1;
        }
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // a closing line break adds no line
    IRenderer& renderer = Graphics::Renderer();
    const float lineHeight = renderer.MeasureText(" ", size).y;
    if (r.width > 0) {
        // Only a line wider than the rectangle is measured word by word.
        std::vector<std::vector<Piece>> wrapped;
        for (std::vector<Piece>& line : lines) {
            float whole = 0;
            for (const Piece& piece : line) whole += renderer.MeasureText(piece.text, size * piece.run->sizeScale, piece.run->style).x;
            if (whole <= r.width + 1) {
                wrapped.push_back(std::move(line));
                continue;
            }
            wrapped.emplace_back();
            float x = 0;
            for (const Piece& piece : line) {
                const float pieceSize = size * piece.run->sizeScale;
                for (size_t from = 0; from < piece.text.size();) {
                    // A word with the spaces after it.
                    size_t end = piece.text.find(' ', from);
                    end = end == std::string::npos ? piece.text.size() : piece.text.find_first_not_of(' ', end);
                    if (end == std::string::npos) end = piece.text.size();
                    std::string word = piece.text.substr(from, end - from);
                    from = end;
                    // Spaces at the end do not count against the width: at x = 60 in a width of
                    // 100, a word 40 wide, or 45 with its space, still fits. For a word of spaces
                    // alone npos + 1 wraps to 0 and the ink is empty.
                    const std::string ink = word.substr(0, word.find_last_not_of(' ') + 1);
                    const float inkWidth = renderer.MeasureText(ink, pieceSize, piece.run->style).x;
                    // x above 0 means the line already holds a piece, so back().back() exists, and
                    // an overlong first word stays where it is instead of leaving an empty line.
                    if (x > 0 && x + inkWidth > r.width + 1) {
                        std::string& last = wrapped.back().back().text;
                        // Spaces left at the break would be measured below and shift a centred or
                        // right-aligned line.
                        last.erase(last.find_last_not_of(' ') + 1);
                        wrapped.emplace_back();
                        x = 0;
                    }
                    std::vector<Piece>& into = wrapped.back();
                    // Words of one run are joined again, so a line costs one command per run and
                    // not one per word.
                    if (!into.empty() && into.back().run == piece.run) into.back().text += word;
                    else into.push_back({piece.run, word, {}});
                    x += renderer.MeasureText(word, pieceSize, piece.run->style).x;
                }
            }
        }
        lines = std::move(wrapped);
    }
    std::vector<float> widths(lines.size(), 0);
    std::vector<float> heights(lines.size(), lineHeight);
    for (size_t l = 0; l < lines.size(); ++l) {
        // Only an empty line keeps the default height; any other is as high as its tallest piece,
        // even if that is smaller.
        if (!lines[l].empty()) heights[l] = 0;
        for (Piece& piece : lines[l]) {
            piece.size = renderer.MeasureText(piece.text, size * piece.run->sizeScale, piece.run->style);
            widths[l] += piece.size.x;
            heights[l] = std::max(heights[l], piece.size.y);
        }
    }
    float total = 0;
    for (float h : heights) total += h;
    const int a = static_cast<int>(alignment);
    float y = r.y + (a / 3 == 1 ? (r.height - total) / 2 : a / 3 == 2 ? r.height - total : 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = r.x + (a % 3 == 1 ? (r.width - widths[l]) / 2 : a % 3 == 2 ? r.width - widths[l] : 0);
        for (const Piece& piece : lines[l]) {
            const float drop = heights[l] - piece.size.y;  // a smaller piece sits on the line's bottom
            // The piece is already placed, so it is set from its upper left, in a box one wider
            // than measured to leave room for rounding.
            emit({x, y + drop, piece.size.x + 1, piece.size.y}, *piece.run, piece.text, TextAlign::UpperLeft);
            x += piece.size.x;
        }
        y += heights[l];
    }
}

} // namespace engine
