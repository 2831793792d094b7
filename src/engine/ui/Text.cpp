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

bool ParseColor(std::string value, Color& out) {
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value = value.substr(1);
    if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.pop_back();
    if (!value.empty() && value[0] == '#') {
        std::string hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        for (char ch : hex)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        auto byte = [&](size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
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

std::vector<Text::Run> Text::ParseRichText(const std::string& s, Color base) {
    std::vector<Run> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += current;
        else runs.push_back({current, stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                std::string tag = s.substr(i + 1, end - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
                    flush();
                    stack.push_back(c);
                    i = end + 1;
                    continue;
                }
                if (tag == "/color") {
                    flush();
                    if (stack.size() > 1) stack.pop_back();
                    i = end + 1;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0) {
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
    for (auto& r : ParseRichText(text, color)) out += r.text;
    return out;
}

Vector2 Text::PreferredSize() const {
    return Graphics::Renderer().MeasureText(PlainText(), static_cast<float>(fontSize));
}

int Text::DrawnFontSize() const { return DrawnFontSize(rectTransform()); }

int Text::DrawnFontSize(const RectTransform* rt) const {
    if (!resizeTextForBestFit || !rt) return fontSize;
    const Rect own = rt->rect();
    const Vector2 box{own.width, own.height};
    const int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    if (fit_.size > 0 && fit_.text == text && fit_.box == box && fit_.minSize == lo && fit_.maxSize == hi)
        return fit_.size;
    // Sizes are measured in the rectangle's own units, so the canvas's scale does not matter.
    const std::string plain = PlainText();
    auto fits = [&](int size) {
        const Vector2 m = Graphics::Renderer().MeasureText(plain, static_cast<float>(size));
        return m.x <= box.x && m.y <= box.y;
    };
    int best = lo;
    for (int a = lo, b = hi; a <= b;) {
        const int mid = a + (b - a) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    fit_ = {text, box, lo, hi, best};
    return best;
}

void Text::Draw(DrawList& list, const GraphicDrawContext& ctx) const {
    if (const RectTransform* rt = RectFor(ctx)) DrawInline(list, ctx, rt, rt->DrawPlacement());
}

void Text::DrawRuns(DrawList& list, const GraphicDrawContext& ctx, Rect r, float size) const {
    auto emit = [&](Rect box, const std::string& runText, Color runColor, TextAlign align) {
        EmitRun(list, ctx, box, r, list.Keep(runText), Faded(runColor, ctx.alpha), align, size);
    };
    std::vector<Run> runs = ParseRichText(text, color);
    if (runs.size() == 1) {
        emit(r, runs[0].text, runs[0].color, alignment);
        return;
    }
    // Several colours: the runs are set side by side, a line break (in any run) starting a new line
    // below; each line is placed across as the alignment says and the block of lines up and down.
    // A line too long for the rectangle is cut off at its edge rather than wrapped.
    struct Piece {
        std::string text;
        Color color;
        Vector2 size;
    };
    std::vector<std::vector<Piece>> lines(1);
    for (const Run& run : runs) {
        for (size_t from = 0;;) {
            const size_t nl = run.text.find('\n', from);
            const size_t count = (nl == std::string::npos ? run.text.size() : nl) - from;
            if (count > 0) lines.back().push_back({run.text.substr(from, count), run.color, {}});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            from = nl + 1;
        }
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // a closing line break adds no line
    const float lineHeight = Graphics::Renderer().MeasureText(" ", size).y;
    std::vector<float> widths(lines.size(), 0);
    std::vector<float> heights(lines.size(), lineHeight);
    for (size_t l = 0; l < lines.size(); ++l)
        for (Piece& piece : lines[l]) {
            piece.size = Graphics::Renderer().MeasureText(piece.text, size);
            widths[l] += piece.size.x;
            heights[l] = std::max(heights[l], piece.size.y);
        }
    float total = 0;
    for (float h : heights) total += h;
    const int a = static_cast<int>(alignment);
    float y = r.y + (a / 3 == 1 ? (r.height - total) / 2 : a / 3 == 2 ? r.height - total : 0);
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = r.x + (a % 3 == 1 ? (r.width - widths[l]) / 2 : a % 3 == 2 ? r.width - widths[l] : 0);
        for (const Piece& piece : lines[l]) {
            emit({x, y, piece.size.x + 1, heights[l]}, piece.text, piece.color, TextAlign::UpperLeft);
            x += piece.size.x;
        }
        y += heights[l];
    }
}

} // namespace engine
