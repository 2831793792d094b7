#include "engine/art/FigureArt.h"

#include "engine/Texture.h"

namespace engine::art {

namespace {

constexpr float kFigureShine = 0.38f, kFigureShade = 0.68f;  // the pickaxes' light

// A clear colour draws in white, so the part's cover is known, and cuts instead of covering.
Color Ink(Color c) { return c.a > 0 ? c : Color::White(); }

} // namespace

Figure::Figure(int width, int height) : picture_(width, height) {}

template <class Draw>
Figure& Figure::Part(Draw draw, bool cut) {
    Bitmap layer(width(), height());
    draw(layer, false);
    if (mirror_) draw(layer, true);
    if (cut) {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (layer.Get(x, y).a >= 0.5f) picture_.Set(x, y, Color::Clear());
        return *this;
    }
    if (!flat_) layer.LightRims(kFigureShine, kFigureShade);
    picture_.Over(layer);
    return *this;
}

Figure& Figure::Circle(float cx, float cy, float r, Color c) {
    const float w = static_cast<float>(width());
    return Part([=](Bitmap& b, bool mirrored) { b.FillCircle(mirrored ? w - cx : cx, cy, r, Ink(c), false); }, c.a <= 0);
}

Figure& Figure::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    const float w = static_cast<float>(width());
    return Part([=](Bitmap& b, bool mirrored) { b.FillEllipse(mirrored ? w - cx : cx, cy, rx, ry, Ink(c), false); }, c.a <= 0);
}

Figure& Figure::Box(float x, float y, float w, float h, Color c, float radius) {
    const float fw = static_cast<float>(width());
    return Part([=](Bitmap& b, bool mirrored) { b.FillRoundRect({mirrored ? fw - x - w : x, y, w, h}, radius, Ink(c), false); }, c.a <= 0);
}

Figure& Figure::Poly(std::vector<Vector2> points, Color c) {
    const float w = static_cast<float>(width());
    return Part([&points, c, w](Bitmap& b, bool mirrored) {
        if (!mirrored) {
            b.FillPolygon(points, Ink(c), false);
            return;
        }
        std::vector<Vector2> twin = points;
        for (Vector2& p : twin) p.x = w - p.x;
        b.FillPolygon(twin, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Line(Vector2 a, Vector2 b, float lineWidth, Color c) {
    const float w = static_cast<float>(width());
    return Part([=](Bitmap& bitmap, bool mirrored) {
        if (mirrored) bitmap.StrokeLine({w - a.x, a.y}, {w - b.x, b.y}, lineWidth, Ink(c), false);
        else bitmap.StrokeLine(a, b, lineWidth, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Pixel(int x, int y, Color c) {
    picture_.Blend(x, y, c);
    if (mirror_) picture_.Blend(width() - 1 - x, y, c);
    return *this;
}

Figure& Figure::Heart(float cx, float cy, float size, Color c) {
    const float r = size * 0.27f;
    Poly({{cx - size * 0.5f, cy - size * 0.08f}, {cx + size * 0.5f, cy - size * 0.08f}, {cx, cy + size * 0.48f}}, c);
    return Circle(cx - r, cy - size * 0.14f, r, c).Circle(cx + r, cy - size * 0.14f, r, c);
}

Figure& Figure::Wash(Color c, float t) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const Color p = picture_.Get(x, y);
            if (p.a > 0) picture_.Set(x, y, WithAlpha(Mix(p, c, t), p.a));
        }
    return *this;
}

Bitmap Figure::Finished() const {
    Bitmap out = picture_;
    out.Outline(kOutlineInk);
    return out;
}

std::shared_ptr<Texture2D> Figure::Paint() const { return Finished().ToTexture(FilterMode::Point); }

} // namespace engine::art
