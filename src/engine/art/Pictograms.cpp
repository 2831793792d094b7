/*
 * Paints smooth-edged icons, buttons and frames into bitmaps and turns them into bilinear
 * textures. Icons and buttons share one drawing routine: Draw() picks the shapes for a glyph in
 * 64-unit coordinates, and a Pen maps them to wherever the picture wants them. Underline() must
 * run after the drawing, since it derives the dark rim from the alpha already there. Frames use no
 * glyph; they are nested rounded rectangles with the middle cut out through a mask.
 */
#include "engine/art/Pictograms.h"

// Sections: shared pieces, the pictograms (one drawing each, on a 64-unit square), the pictures.
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"

namespace engine::art {

namespace {

// ---- shared pieces ----

// cos and sin of 0, 9, ..., 81 degrees; the other quadrants follow by symmetry, so shapes round
// a circle need no trigonometry.
constexpr Vector2 kQuadrant[10] = {{1, 0},
                                   {0.987688f, 0.156434f},
                                   {0.951057f, 0.309017f},
                                   {0.891007f, 0.45399f},
                                   {0.809017f, 0.587785f},
                                   {0.707107f, 0.707107f},
                                   {0.587785f, 0.809017f},
                                   {0.45399f, 0.891007f},
                                   {0.309017f, 0.951057f},
                                   {0.156434f, 0.987688f}};

// Direction k of 40 round the circle (9 degrees each), clockwise on screen from the right.
Vector2 Dir(int k) {
    // The second modulo brings negative directions into range: -3 becomes 37.
    k = ((k % 40) + 40) % 40;
    const Vector2 d = kQuadrant[k % 10];
    // Each case turns the table entry by a further 90 degrees. Direction 13 (117 degrees) takes
    // entry 3, (0.891, 0.454), and returns (-0.454, 0.891).
    switch (k / 10) {
    case 0: return d;
    case 1: return {-d.y, d.x};
    case 2: return {-d.x, -d.y};
    default: return {d.y, -d.x};
    }
}

const Color kOutline{0.08f, 0.07f, 0.1f, 0.95f};

// Draws on a 64-unit square placed anywhere in the bitmap.
struct Pen {
    // Borrowed, not owned: the bitmap must outlive the pen. The drawing methods are const because
    // they change the bitmap, not the pen.
    Bitmap& b;
    Vector2 origin;
    float scale;

    // With origin (3, 3) and scale 1.5, the unit square's centre (32, 32) lands on pixel position
    // (51, 51). Lengths such as radii and widths take the scale alone.
    Vector2 P(float x, float y) const { return origin + Vector2{x, y} * scale; }
    void Circle(float x, float y, float r, Color c) const { b.FillCircle(P(x, y).x, P(x, y).y, r * scale, c, true); }
    void Poly(std::vector<Vector2> pts, Color c) const {
        for (Vector2& p : pts) p = P(p.x, p.y);
        b.FillPolygon(pts, c, true);
    }
    void Line(float x0, float y0, float x1, float y1, float w, Color c) const { b.StrokeLine(P(x0, y0), P(x1, y1), w * scale, c, true); }
    void Box(float x, float y, float w, float h, float radius, Color c) const {
        const Vector2 p = P(x, y);
        b.FillRoundRect({p.x, p.y, w * scale, h * scale}, radius * scale, c, true);
    }
    // A six-sided stone, point up.
    void Hexagon(float cx, float cy, float r, Color c) const {
        constexpr Vector2 kCorners[6] = {{0, -1}, {0.866025f, -0.5f}, {0.866025f, 0.5f}, {0, 1}, {-0.866025f, 0.5f}, {-0.866025f, -0.5f}};
        std::vector<Vector2> pts;
        for (Vector2 k : kCorners) pts.push_back({cx + k.x * r, cy + k.y * r});
        Poly(pts, c);
    }
    // A star or cog: `points` tips alternating between two radii, starting at direction `start`.
    void Star(float cx, float cy, int points, float outer, float inner, int start, Color c) const {
        std::vector<Vector2> pts;
        // Whole-number division, so the outline closes evenly just when `points` divides 20: 4, 5
        // and 10 give steps of 5, 4 and 2. With 3 the step is 6, and the corners cover 36 of the
        // 40 directions, leaving one gap wider than the rest.
        const int step = 40 / (2 * points);
        for (int i = 0; i < 2 * points; ++i) {
            // Start 30 puts the first tip straight up, as Dir(30) is (0, -1) with y running down.
            const Vector2 d = Dir(start + i * step);
            const float r = i % 2 == 0 ? outer : inner;
            pts.push_back({cx + d.x * r, cy + d.y * r});
        }
        Poly(pts, c);
    }
};

// A dark rim under whatever was drawn, `radius` pixels wide, so a pictogram reads on any ground.
void Underline(Bitmap& b, int radius) {
    // The rim goes into its own bitmap because the search below must read the untouched drawing;
    // writing into b would let the rim grow from its own pixels.
    Bitmap rim(b.width(), b.height());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // Takes the strongest alpha within a disc of `radius`, so soft edges get a softer rim:
            // a strongest neighbour of 0.5 gives 0.95 * 0.5 = 0.475. Neighbours outside the
            // picture read as clear and need no bounds check.
            float a = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius) a = std::max(a, b.Get(x + dx, y + dy).a);
            if (a > 0) rim.Set(x, y, WithAlpha(kOutline, kOutline.a * a));
        }
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.Get(x, y).a > 0) rim.Blend(x, y, b.Get(x, y));
    // b is the caller's bitmap, so the result replaces the drawing in place.
    b = rim;
}

Color Lit(Color c) { return Mix(c, WithAlpha(Color::White(), c.a), 0.35f); }
Color Dim(Color c) { return Shade(c, 0.7f); }

// ---- the pictograms ----

void Draw(const Pen& pen, const IconLook& look) {
    // Shapes are painted back to front, so reordering the calls within a case changes what shows.
    // A glyph without a case draws nothing.
    const Color ink = look.ink, accent = look.accent;
    switch (look.glyph) {
    case Pictogram::Picks:
        // A coin with a pickaxe struck on it.
        pen.Circle(32, 32, 26, accent);
        pen.Circle(32, 32, 21, Dim(accent));
        // Smaller than the dim disc and shifted up and left, the face leaves a dark crescent
        // showing at the lower right.
        pen.Circle(30, 30, 19, accent);
        pen.Line(22, 44, 40, 26, 4.5f, ink);
        pen.Poly({{24, 20}, {33, 18}, {44, 24}, {48, 33}, {44, 31}, {36, 25}, {27, 24}}, ink);
        break;
    case Pictogram::Runic: {
        pen.Hexagon(32, 33, 27, ink);
        pen.Circle(27, 24, 7, WithAlpha(Lit(ink), 0.6f));
        pen.Line(32, 16, 32, 48, 4, accent);
        pen.Line(32, 26, 43, 18, 4, accent);
        pen.Line(32, 34, 22, 26, 4, accent);
        break;
    }
    case Pictogram::RunicPile:
        for (auto [x, y, r] : {std::tuple{20.0f, 44.0f, 14.0f}, std::tuple{44.0f, 44.0f, 14.0f}, std::tuple{32.0f, 24.0f, 14.0f}}) {
            pen.Hexagon(x, y, r, ink);
            pen.Line(x, y - r * 0.55f, x, y + r * 0.55f, 3, accent);
            pen.Line(x, y - r * 0.1f, x + r * 0.45f, y - r * 0.45f, 3, accent);
        }
        break;
    case Pictogram::Chest:
        pen.Box(8, 28, 48, 26, 3, ink);
        // The lid reaches down to 31 and the body starts at 28; the accent band drawn next covers
        // exactly that overlap.
        pen.Box(8, 12, 48, 19, 9, Lit(ink));
        pen.Box(8, 28, 48, 3, 1, accent);
        pen.Box(16, 12, 5, 42, 1, accent);
        pen.Box(43, 12, 5, 42, 1, accent);
        pen.Box(27, 24, 10, 12, 2, accent);
        pen.Box(30, 29, 4, 4, 1, Dim(ink));
        break;
    case Pictogram::Map:
        pen.Poly({{6, 14}, {22, 8}, {22, 52}, {6, 58}}, ink);
        pen.Poly({{22, 8}, {42, 14}, {42, 58}, {22, 52}}, Dim(ink));
        pen.Poly({{42, 14}, {58, 8}, {58, 52}, {42, 58}}, ink);
        for (auto [x0, y0, x1, y1] : {std::tuple{12.0f, 46.0f, 18.0f, 38.0f}, std::tuple{22.0f, 34.0f, 29.0f, 30.0f},
                                      std::tuple{33.0f, 30.0f, 38.0f, 25.0f}})
            pen.Line(x0, y0, x1, y1, 3, accent);
        pen.Line(44, 18, 52, 26, 3.5f, accent);
        pen.Line(52, 18, 44, 26, 3.5f, accent);
        break;
    case Pictogram::Settings:
        pen.Star(32, 32, 10, 28, 21, 0, ink);
        pen.Circle(32, 32, 20, ink);
        pen.Circle(32, 32, 9, accent);
        break;
    case Pictogram::Store:
        pen.Poly({{12, 24}, {52, 24}, {56, 58}, {8, 58}}, ink);
        pen.Line(22, 24, 22, 16, 4, accent);
        pen.Line(42, 24, 42, 16, 4, accent);
        pen.Line(22, 16, 27, 9, 4, accent);
        pen.Line(42, 16, 37, 9, 4, accent);
        pen.Line(27, 9, 37, 9, 4, accent);
        pen.Star(32, 41, 5, 11, 5, 30, accent);
        break;
    case Pictogram::Inventory:
        // A block seen from a corner: top, left and right faces.
        pen.Poly({{32, 6}, {56, 18}, {32, 30}, {8, 18}}, Lit(ink));
        pen.Poly({{8, 18}, {32, 30}, {32, 58}, {8, 46}}, ink);
        pen.Poly({{32, 30}, {56, 18}, {56, 46}, {32, 58}}, Dim(ink));
        pen.Line(14, 30, 26, 36, 2.5f, accent);
        pen.Line(38, 36, 50, 30, 2.5f, WithAlpha(accent, 0.7f));
        break;
    case Pictogram::Gear:
        // A miner's helmet with its lamp.
        pen.Poly({{10, 42}, {12, 30}, {20, 19}, {32, 15}, {44, 19}, {52, 30}, {54, 42}}, ink);
        pen.Box(4, 40, 56, 9, 4, Dim(ink));
        pen.Line(32, 16, 32, 40, 3, Lit(ink));
        pen.Circle(32, 29, 8, accent);
        pen.Circle(30, 27, 3, Color::White());
        break;
    case Pictogram::Abilities:
        pen.Circle(32, 32, 26, ink);
        pen.Poly({{36, 8}, {18, 36}, {30, 36}, {26, 56}, {46, 26}, {34, 26}}, accent);
        break;
    case Pictogram::Strength:
        // A sword, point up and to the right.
        pen.Poly({{50, 8}, {56, 8}, {56, 14}, {26, 44}, {20, 38}}, ink);
        pen.Line(40, 22, 24, 38, 1.5f, Dim(ink));
        pen.Line(14, 32, 32, 50, 6, accent);
        pen.Line(20, 44, 10, 54, 5, Dim(accent));
        pen.Circle(9, 55, 4, accent);
        break;
    case Pictogram::Critical:
        pen.Star(32, 32, 10, 29, 14, 0, ink);
        // Starting at direction 2, the accent tips point into the notches of the ink star, whose
        // own tips sit at 0, 4, 8 and so on. Their radius of 15 carries them just past the notches
        // at 14.
        pen.Star(32, 32, 10, 15, 8, 2, accent);
        break;
    case Pictogram::StarFilled:
        pen.Star(32, 34, 5, 28, 12, 30, accent);
        pen.Star(30, 32, 5, 14, 6, 30, Lit(accent));
        break;
    case Pictogram::StarEmpty: {
        pen.Star(32, 34, 5, 28, 12, 30, Dim(ink));
        pen.Star(32, 34, 5, 21, 9, 30, WithAlpha(Dim(ink), 0.35f));
        break;
    }
    case Pictogram::EnderPearl:
        pen.Circle(32, 32, 25, Dim(ink));
        pen.Circle(30, 30, 21, ink);
        pen.Circle(32, 33, 9, Shade(ink, 0.35f));
        pen.Circle(32, 33, 4, accent);
        pen.Circle(24, 22, 5, WithAlpha(Color::White(), 0.75f));
        break;
    case Pictogram::ArtifactDust:
        pen.Poly({{4, 56}, {14, 40}, {26, 30}, {38, 30}, {50, 40}, {60, 56}}, ink);
        pen.Poly({{14, 48}, {24, 38}, {32, 36}, {36, 40}, {28, 50}}, Lit(ink));
        for (auto [x, y] : {std::pair{20.0f, 18.0f}, std::pair{44.0f, 14.0f}, std::pair{52.0f, 28.0f}})
            pen.Star(x, y, 4, 7, 2, 0, accent);
        break;
    case Pictogram::Friends:
        // Two friends side by side, the nearer one in front.
        pen.Circle(42, 22, 9, Dim(ink));
        pen.Poly({{28, 54}, {30, 40}, {36, 34}, {48, 34}, {54, 40}, {56, 54}}, Dim(ink));
        pen.Circle(24, 24, 11, ink);
        pen.Poly({{6, 58}, {8, 42}, {15, 36}, {33, 36}, {40, 42}, {42, 58}}, ink);
        pen.Circle(21, 21, 3, WithAlpha(accent, 0.5f));
        break;
    case Pictogram::Lock:
        // A padlock: its shackle's arch over the body, a keyhole in it.
        for (int k = 20; k < 40; k += 2) {
            // Ten short chords run from the left (20) over the top (30) to the right; the last
            // asks for direction 40, which Dir() wraps to 0.
            const Vector2 a = Dir(k), b = Dir(k + 2);
            pen.Line(32 + a.x * 12, 27 + a.y * 12, 32 + b.x * 12, 27 + b.y * 12, 6, Dim(ink));
        }
        // The legs continue from the arch's ends at x 20 and 44 down to 32, past the body's top at
        // 28, so the body must be drawn after them to hide their ends.
        pen.Line(20, 27, 20, 32, 6, Dim(ink));
        pen.Line(44, 27, 44, 32, 6, Dim(ink));
        pen.Box(12, 28, 40, 30, 6, ink);
        pen.Box(14, 30, 36, 8, 4, Lit(ink));
        pen.Circle(32, 41, 5, accent);
        pen.Poly({{29, 42}, {35, 42}, {36, 52}, {28, 52}}, accent);
        break;
    case Pictogram::Tick:
        pen.Line(12, 34, 26, 48, 9, ink);
        pen.Line(24, 48, 52, 16, 9, ink);
        pen.Line(24, 46, 48, 19, 3, Lit(ink));
        break;
    case Pictogram::Pointer:
        // Pointing up, at what it marks.
        pen.Poly({{32, 6}, {56, 54}, {32, 44}, {8, 54}}, ink);
        pen.Poly({{32, 14}, {44, 40}, {32, 36}}, Lit(ink));
        break;
    case Pictogram::Video:
        // A screen showing the play sign: a video to watch.
        pen.Box(4, 12, 56, 40, 8, Dim(ink));
        pen.Box(8, 16, 48, 32, 5, ink);
        pen.Poly({{26, 22}, {26, 42}, {42, 32}}, accent);
        break;
    case Pictogram::Sun:
        // A round sun in a ring of eight rays.
        for (int k = 0; k < 40; k += 5) {
            // Steps of 5 are 45 degrees. The rays start at radius 20, which leaves a gap around
            // the disc of radius 16.
            const Vector2 d = Dir(k);
            pen.Line(32 + d.x * 20, 32 + d.y * 20, 32 + d.x * 29, 32 + d.y * 29, 5, accent);
        }
        pen.Circle(32, 32, 16, ink);
        pen.Circle(27, 27, 6, Lit(ink));
        break;
    case Pictogram::Moon:
        // A crescent: the full disc, its shadowed part laid over in the night's colour.
        pen.Circle(32, 32, 24, ink);
        // This disc paints rather than cuts, and it reaches beyond the moon at the upper right, so
        // the accent colour shows there too.
        pen.Circle(42, 24, 20, accent);
        pen.Circle(20, 40, 3, Dim(ink));
        break;
    case Pictogram::Hub:
        // A rivet: a round head with a lit crown.
        pen.Circle(32, 32, 26, Dim(ink));
        pen.Circle(32, 32, 20, ink);
        pen.Circle(27, 27, 8, Lit(ink));
        pen.Circle(32, 32, 5, accent);
        break;
    }
}

} // namespace

std::shared_ptr<Texture2D> PaintIcon(const IconLook& look) {
    Bitmap b(kIconSize, kIconSize);
    // Drawn a little inside the square to leave room for the rim.
    Draw(Pen{b, {3, 3}, (kIconSize - 6) / 64.0f}, look);
    // The rim's two pixels fit in the three-pixel margin left on each side.
    Underline(b, 2);
    return b.ToTexture(FilterMode::Bilinear);
}

std::shared_ptr<Texture2D> PaintButton(const IconLook& look, Color face, bool selected) {
    constexpr float S = kButtonSize;
    Bitmap b(kButtonSize, kButtonSize);
    const Color top = selected ? Mix(face, Color::White(), 0.16f) : face;
    b.FillRoundRect({0, 0, S, S}, 16, Shade(top, 0.55f), true);
    // Five pixels shorter than the darker shape beneath, which stays visible as a lip along the
    // bottom.
    b.FillRoundRect({0, 0, S, S - 5}, 16, top, true);
    // A sheen over the upper half of the face.
    b.FillRoundRect({4, 3, S - 8, S * 0.42f}, 13, WithAlpha(Color::White(), 0.12f), true);
    if (selected) {
        // The ring is the outer shape's cover times what the inner one leaves free, so both of its
        // edges stay smooth. The inner corner radius, 12, is the outer 16 less the 4-pixel inset,
        // which keeps the band equally wide round the corners.
        Bitmap ring(kButtonSize, kButtonSize);
        ring.FillRoundRect({0, 0, S, S}, 16, Color{1, 0.95f, 0.7f, 1}, true);
        Bitmap hole(kButtonSize, kButtonSize);
        hole.FillRoundRect({4, 4, S - 8, S - 8}, 12, Color::White(), true);
        for (int y = 0; y < kButtonSize; ++y)
            for (int x = 0; x < kButtonSize; ++x) {
                const float a = ring.Get(x, y).a * (1 - hole.Get(x, y).a);
                if (a > 0) b.Blend(x, y, Color{1, 0.95f, 0.7f, 1}, a);
            }
    }
    // The glyph gets its own bitmap so that Underline() rims the pictogram alone; run on b, it
    // would follow the button's edge instead. The glyph is 0.52 of the width, starts at 0.24 and
    // so is centred, and ends at 0.60 of the height.
    Bitmap glyph(kButtonSize, kButtonSize);
    // The upper two thirds hold the pictogram; the label goes below it.
    Draw(Pen{glyph, {S * 0.24f, S * 0.08f}, S * 0.52f / 64.0f}, look);
    Underline(glyph, 2);
    for (int y = 0; y < kButtonSize; ++y)
        for (int x = 0; x < kButtonSize; ++x)
            if (glyph.Get(x, y).a > 0) b.Blend(x, y, glyph.Get(x, y));
    return b.ToTexture(FilterMode::Bilinear);
}

std::shared_ptr<Texture2D> PaintFrame(Color color) {
    constexpr float S = kIconSize;
    Bitmap b(kIconSize, kIconSize);
    b.FillRoundRect({0, 0, S, S}, 10, Shade(color, 0.6f), true);
    b.FillRoundRect({2, 2, S - 4, S - 4}, 8, color, true);
    b.FillRoundRect({3, 3, S - 6, S * 0.4f}, 7, WithAlpha(Color::White(), 0.18f), true);
    // Cut the middle out.
    Bitmap hole(kIconSize, kIconSize);
    hole.FillRoundRect({7, 7, S - 14, S - 14}, 5, Color::White(), true);
    Bitmap out(kIconSize, kIconSize);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const Color p = b.Get(x, y);
            // Blending can only add cover, so the hole is made by scaling alpha down. Where the
            // mask covers half a pixel, half the alpha remains; the colour itself is kept, even at
            // zero alpha.
            out.Set(x, y, WithAlpha(p, p.a * (1 - hole.Get(x, y).a)));
        }
    return out.ToTexture(FilterMode::Bilinear);
}

} // namespace engine::art
