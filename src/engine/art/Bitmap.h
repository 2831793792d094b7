#pragma once
// The pixels of a picture while the placeholder art paints it: straight (not premultiplied) RGBA
// floats, top row first as a painter thinks, and the few tools the painters share (shapes, rims,
// outlines, noise, hashes). Painting uses only + - * / and sqrt, which are exactly rounded
// everywhere, so one look gives the same bytes on every machine; keep it that way (no sin, pow or
// exp in a painter) or the pinned hashes of the tests stop matching elsewhere.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Texture2D;
enum class FilterMode;
}

namespace engine::art {

class Bitmap {
public:
    Bitmap(int width, int height, Color fill = Color::Clear());

    int width() const { return w_; }
    int height() const { return h_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    // Outside the picture: clear.
    Color Get(int x, int y) const { return Contains(x, y) ? px_[static_cast<size_t>(y) * w_ + x] : Color::Clear(); }
    void Set(int x, int y, Color c) {  // ignored outside
        if (Contains(x, y)) px_[static_cast<size_t>(y) * w_ + x] = c;
    }
    // Paints c over the pixel, scaled by coverage (source over).
    void Blend(int x, int y, Color c, float coverage = 1.0f);

    // Shapes in pixel coordinates (pixel centres at +0.5). Smooth shapes cover edge pixels in
    // part; hard ones (pixel art) fill the pixels whose centre is inside.
    void FillCircle(float cx, float cy, float r, Color c, bool smooth);
    // Radii along x and y; the edge's distance is an estimate, close enough for an edge's cover.
    void FillEllipse(float cx, float cy, float rx, float ry, Color c, bool smooth);
    void FillPolygon(const std::vector<Vector2>& points, Color c, bool smooth);
    void StrokeLine(Vector2 a, Vector2 b, float width, Color c, bool smooth);
    void FillRoundRect(Rect r, float radius, Color c, bool smooth);

    // A one-pixel ring of c around every pixel at least half opaque.
    void Outline(Color c);
    // Pixel-art light from the top left: a solid pixel open to its upper left shines by `shine`
    // toward white, else one open to its lower right darkens to `shade` of itself.
    void LightRims(float shine, float shade);
    // Lays the other picture over this one, source over, its top left at (dx, dy), each of its
    // pixels `scale` pixels square.
    void Over(const Bitmap& above, int dx = 0, int dy = 0, int scale = 1);
    // Light from the top left: the top and left rims lighten, the bottom and right darken, over
    // `depth` pixels, fading inward.
    void Bevel(int depth, float light, float dark);

    // The texture the engine draws (bottom row first).
    std::shared_ptr<Texture2D> ToTexture(FilterMode filter) const;

private:
    int w_, h_;
    std::vector<Color> px_;
};

// ---- colours ----
// The outline every hard-pixel picture wears (pickaxes, figures).
inline constexpr Color kOutlineInk{0.09f, 0.07f, 0.09f, 1};
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// rgb times factor, alpha kept
inline Color Shade(Color c, float f) { return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a}; }
// t = 0 gives a
inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// perceived brightness, 0..1
inline float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
float Saturation(Color c);                   // HSV saturation, 0..1
float Hue(Color c);                          // HSV hue in degrees, 0..360
Color FromHsv(float hueDeg, float s, float v);
Color FromHex(uint32_t rgb);                 // 0xRRGGBB, opaque

// ---- noise and hashes ----
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);  // [0, 1)
uint32_t HashName(const char* text, size_t length);        // FNV-1a
// Perlin noise in about -1..1 over a square picture of `size` pixels, `cells` lattice cells
// across (a power of two), wrapping at the picture's edges so tiles join without seams.
float TileNoise(float x, float y, int size, int cells, uint32_t seed, float z = 0);
// Two octaves of the same.
float TileNoise2(float x, float y, int size, int cells, uint32_t seed, float z = 0);

} // namespace engine::art
