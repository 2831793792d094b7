/*
 * Builds a hard-pixel figure through a chain of shape calls. Shapes are placed by At() and handed
 * to Part(), which paints them on a blank layer, then either cuts them out of the shared picture
 * or lights them and lays them on top. The flat, mirror and place settings hold until changed, so
 * the order of calls decides both how a part looks and what it covers.
 */
#include "engine/art/FigureArt.h"

#include <cmath>

#include "engine/Texture.h"

namespace engine::art {

namespace {

constexpr float kFigureShine = 0.38f, kFigureShade = 0.68f;  // the pickaxes' light

// A clear colour draws in white, so the part's cover is known, and cuts instead of covering.
Color Ink(Color c) { return c.a > 0 ? c : Color::White(); }

} // namespace

Figure::Figure(int width, int height) : picture_(width, height) {}

// A fresh layer lets LightRims see just this shape's edges, not those of parts already laid down.
// A mirrored twin shares the layer, so where the two overlap they are lit as one shape.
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
    return Part([=, this](Bitmap& b, bool mirrored) {
        const Vector2 p = At({cx, cy}, mirrored);
        b.FillCircle(p.x, p.y, r * scale_, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    return Part([=, this](Bitmap& b, bool mirrored) {
        const Vector2 p = At({cx, cy}, mirrored);
        b.FillEllipse(p.x, p.y, rx * scale_, ry * scale_, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Box(float x, float y, float w, float h, Color c, float radius) {
    return Part([=, this](Bitmap& b, bool mirrored) {
        // Mirrored, the box's right edge lands where its left one was.
        const float left = mirrored ? static_cast<float>(width()) - x - w : x;
        // left is already mirrored, so At() gets false; otherwise the box would flip twice. At
        // width 32, x 4 and w 6, the twin spans 22 to 28, matching 4 to 10.
        const Vector2 p = At({left, y}, false);
        b.FillRoundRect({p.x, p.y, w * scale_, h * scale_}, radius * scale_, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Poly(std::vector<Vector2> points, Color c) {
    return Part([&points, c, this](Bitmap& b, bool mirrored) {
        std::vector<Vector2> placed = points;
        for (Vector2& p : placed) p = At(p, mirrored);
        b.FillPolygon(placed, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Line(Vector2 a, Vector2 b, float lineWidth, Color c) {
    return Part([=, this](Bitmap& bitmap, bool mirrored) {
        bitmap.StrokeLine(At(a, mirrored), At(b, mirrored), lineWidth * scale_, Ink(c), false);
    }, c.a <= 0);
}

Figure& Figure::Pixel(int x, int y, Color c) {
    // A placed thing's pixel is the figure's pixel under its centre.
    const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    for (bool mirrored : {false, true}) {
        if (mirrored && !mirror_) break;
        const Vector2 p = At(centre, mirrored);
        // floor rather than a plain cast: -0.5 would truncate to 0 and paint column 0, while floor
        // gives -1, outside the picture.
        picture_.Blend(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), c);
    }
    return *this;
}

Figure& Figure::Heart(float cx, float cy, float size, Color c) {
    // For size 20 each lobe has radius 5.4 and the two meet at cx; the tip sits 9.6 below cy.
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

// Outlines a copy, so the ink never enters picture_ and more parts may follow.
Bitmap Figure::Finished() const {
    Bitmap out = picture_;
    out.Outline(kOutlineInk);
    return out;
}

std::shared_ptr<Texture2D> Figure::Paint() const { return Finished().ToTexture(FilterMode::Point); }

} // namespace engine::art
