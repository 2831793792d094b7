/*
 * Draws shapes into an array of colours with row 0 at the top and exports it as a texture. Each
 * shape supplies a bounding box and a signed distance; one shared routine turns the distance into
 * coverage, and Blend composites the colour and clips at the borders. Effects that look at
 * neighbouring pixels work from a copy, so their own output does not feed back. The colour, hash
 * and noise functions below are free-standing and depend only on their arguments.
 */
#include "engine/art/Bitmap.h"

#include <algorithm>

#include "engine/Texture.h"

// The noise stays private to the engine's art (nothing else links its own copy).
#define STB_PERLIN_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_perlin.h>
#pragma GCC diagnostic pop

namespace engine::art {

namespace {

// Clamping first keeps the cast in range, and adding 0.5 rounds to the nearest: 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping keeps the nearest point on the segment. A segment of zero length uses its start,
    // which avoids dividing by zero.
    const float t = len2 > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
    const Vector2 d = ap - ab * t;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

// Sizes below 1 become 1, so there is always a pixel. The array is sized from w_ and h_, which
// must be declared before it in the class.
Bitmap::Bitmap(int width, int height, Color fill)
    : w_(std::max(1, width)), h_(std::max(1, height)), px_(static_cast<size_t>(w_) * h_, fill) {}

void Bitmap::Blend(int x, int y, Color c, float coverage) {
    // Pixels outside are dropped silently; callers rely on this instead of clipping their shapes.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    const float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    Color& d = px_[static_cast<size_t>(y) * w_ + x];
    if (a >= 1) {
        d = WithAlpha(c, 1);
        return;
    }
    // A new colour of alpha 0.5 over a pixel of alpha 0.5 gives 0.75 here and a keep of 0.25, so
    // the new colour makes up two thirds of the result.
    const float out = a + d.a * (1 - a);
    if (out <= 0) return;
    // Straight alpha: the destination's colour counts by its own opacity.
    const float keep = d.a * (1 - a);
    d = {(c.r * a + d.r * keep) / out, (c.g * a + d.g * keep) / out, (c.b * a + d.b * keep) / out, out};
}

namespace {

// Fills by a signed distance (pixels; negative inside) over the box: one evaluation per pixel,
// the edge's coverage read from the distance.
template <class Distance>
void FillByDistance(Bitmap& b, Rect box, Distance distance, Color c, bool smooth) {
    // The box is clipped to the bitmap. Callers widen it by a pixel on each side, or the soft edge
    // would be cut off.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x))), y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(b.width(), static_cast<int>(std::ceil(box.xMax()))), y1 = std::min(b.height(), static_cast<int>(std::ceil(box.yMax())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel's centre, hence the half.
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (smooth) {
                // Coverage falls across one pixel around the edge: full at a distance of -0.5,
                // half at 0 and none at 0.5.
                const float cover = Clamp01(0.5f - d);
                if (cover > 0) b.Blend(x, y, c, cover);
            } else if (d <= 0) {
                b.Blend(x, y, c);
            }
        }
}

} // namespace

void Bitmap::FillCircle(float cx, float cy, float r, Color c, bool smooth) {
    FillByDistance(*this, {cx - r - 1, cy - r - 1, 2 * r + 2, 2 * r + 2},
                   [=](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r; }, c, smooth);
}

void Bitmap::FillEllipse(float cx, float cy, float rx, float ry, Color c, bool smooth) {
    // Written as a negated comparison so that NaN radii are turned away along with zero and
    // negative ones.
    if (!(rx > 0) || !(ry > 0)) return;
    const float shorter = std::min(rx, ry);
    FillByDistance(*this, {cx - rx - 1, cy - ry - 1, 2 * rx + 2, 2 * ry + 2},
                   [=](float x, float y) {
                       const float u = (x - cx) / rx, v = (y - cy) / ry;
                       // An approximation that is exact only for circles. With radii 10 and 5, one
                       // pixel beyond the short end gives 1 but beyond the long end 0.5, so the
                       // edge is softer there.
                       return (std::sqrt(u * u + v * v) - 1) * shorter;
                   },
                   c, smooth);
}

void Bitmap::FillPolygon(const std::vector<Vector2>& points, Color c, bool smooth) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Even-odd rule, so a polygon may be given in either winding.
    FillByDistance(*this, {minX - 1, minY - 1, maxX - minX + 2, maxY - minY + 2},
                   [&points](float x, float y) {
                       bool in = false;
                       float nearest = 1e9f;
                       // j trails i by one and starts at the last point, which closes the polygon.
                       for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                           const Vector2 a = points[i], b = points[j];
                           // The strict comparison on both ends counts a shared corner once and
                           // skips horizontal edges, for which the division would be by zero.
                           if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
                           nearest = std::min(nearest, DistanceToSegment({x, y}, a, b));
                       }
                       return in ? -nearest : nearest;
                   },
                   c, smooth);
}

void Bitmap::StrokeLine(Vector2 a, Vector2 b, float width, Color c, bool smooth) {
    // Measuring from the segment gives the line round ends that reach half the width past a and b.
    const float r = width / 2;
    const Rect box{std::min(a.x, b.x) - r - 1, std::min(a.y, b.y) - r - 1, std::abs(a.x - b.x) + 2 * r + 2,
                   std::abs(a.y - b.y) + 2 * r + 2};
    FillByDistance(*this, box, [=](float x, float y) { return DistanceToSegment({x, y}, a, b) - r; }, c, smooth);
}

void Bitmap::FillRoundRect(Rect r, float radius, Color c, bool smooth) {
    // The radius is held to half the shorter side, so the inner box below never gets a negative
    // size.
    const float rad = std::min(radius, std::min(r.width, r.height) / 2);
    const Vector2 centre = r.center();
    const Vector2 half{r.width / 2 - rad, r.height / 2 - rad};
    FillByDistance(*this, {r.x - 1, r.y - 1, r.width + 2, r.height + 2},
                   [=](float x, float y) {
                       // The distance to a box with rounded corners.
                       const float qx = std::abs(x - centre.x) - half.x, qy = std::abs(y - centre.y) - half.y;
                       const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                       // For a 20 by 10 box with radius 3, half is 7 by 2. A point 10 right of the
                       // centre gives qx = 3 and qy = -2, so 3 + 0 - 3 = 0: exactly on the edge.
                       return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
                   },
                   c, smooth);
}

void Bitmap::Outline(Color c) {
    // What is solid now, with a clear border one pixel wide so neighbours need no bounds checks.
    const int stride = w_ + 2;
    // Taken before painting starts, otherwise each outline pixel would count as solid for the next
    // and the outline would spread.
    std::vector<uint8_t> solid(static_cast<size_t>(stride) * (h_ + 2), 0);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) solid[static_cast<size_t>(y + 1) * stride + x + 1] = px_[static_cast<size_t>(y) * w_ + x].a >= 0.5f;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const size_t i = static_cast<size_t>(y + 1) * stride + x + 1;
            // Only the four side neighbours count, so a pixel touching the shape at a corner alone
            // stays as it was.
            if (!solid[i] && (solid[i - 1] | solid[i + 1] | solid[i - stride] | solid[i + stride])) px_[static_cast<size_t>(y) * w_ + x] = c;
        }
}

void Bitmap::LightRims(float shine, float shade) {
    // Results go to a copy while the tests read the untouched pixels. Light comes from the top
    // left, and a pixel open on both diagonals gets the shine, not the shade.
    std::vector<Color> lit = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Color p = px_[static_cast<size_t>(y) * w_ + x];
            if (p.a < 0.5f) continue;
            Color& out = lit[static_cast<size_t>(y) * w_ + x];
            if (Get(x - 1, y - 1).a < 0.5f) out = Mix(p, WithAlpha(Color::White(), p.a), shine);
            else if (Get(x + 1, y + 1).a < 0.5f) out = Shade(p, shade);
        }
    px_ = std::move(lit);
}

// Each source pixel becomes a block of scale by scale pixels. A scale of zero or less draws
// nothing, as the loops never start.
void Bitmap::Over(const Bitmap& above, int dx, int dy, int scale) {
    for (int y = 0; y < above.h_ * scale; ++y)
        for (int x = 0; x < above.w_ * scale; ++x) {
            const Color p = above.px_[static_cast<size_t>(y / scale) * above.w_ + x / scale];
            if (p.a > 0) Blend(x + dx, y + dy, p);  // Blend ignores what falls outside
        }
}

void Bitmap::Bevel(int depth, float light, float dark) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const int fromTopLeft = std::min(x, y), fromBottomRight = std::min(w_ - 1 - x, h_ - 1 - y);
            Color& p = px_[static_cast<size_t>(y) * w_ + x];
            // The nearer rim wins at the two corners where both meet.
            if (fromBottomRight < depth && fromBottomRight <= fromTopLeft) {
                // The effect is strongest at the border and fades inwards: depth 2 and dark 0.4
                // give 0.6 on the outermost pixel and 0.8 on the next. A depth of 0 never gets
                // here, so it cannot divide by zero.
                const float k = 1 - dark * static_cast<float>(depth - fromBottomRight) / static_cast<float>(depth);
                p = Shade(p, k);
            } else if (fromTopLeft < depth) {
                p = Mix(p, WithAlpha(Color::White(), p.a), light * static_cast<float>(depth - fromTopLeft) / static_cast<float>(depth));
            }
        }
}

std::shared_ptr<Texture2D> Bitmap::ToTexture(FilterMode filter) const {
    auto t = std::make_shared<Texture2D>(w_, h_);
    t->filterMode = filter;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Color c = px_[static_cast<size_t>(y) * w_ + x];
            // Rows are flipped, since the texture stores its bottom row first.
            t->pixels[static_cast<size_t>(h_ - 1 - y) * w_ + x] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        }
    return t;
}

// ---- colours ----

float Saturation(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // Black has no largest channel to divide by and counts as unsaturated.
    return hi > 0 ? (hi - lo) / hi : 0.0f;
}

float Hue(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    // Greys have no hue and report 0, the same as pure red.
    if (d <= 0) return 0;
    float h;
    if (hi == c.r) h = (c.g - c.b) / d;
    else if (hi == c.g) h = 2 + (c.b - c.r) / d;
    else h = 4 + (c.r - c.g) / d;
    h *= 60;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives -30, returned as 330.
    return h < 0 ? h + 360 : h;
}

Color FromHsv(float hueDeg, float s, float v) {
    // Taking off whole turns with floor also brings negative hues into range: -30 becomes 330.
    float h = hueDeg - 360.0f * std::floor(hueDeg / 360.0f);
    h /= 60;
    // The remainder catches a tiny negative hue that rounds up to a full 360, which would
    // otherwise make sector 6. Hue 90 at full saturation and value falls in sector 1 with f = 0.5,
    // giving (0.5, 1, 0).
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

Color FromHex(uint32_t rgb) {
    // Red sits in the highest of the three bytes, and the result is opaque.
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1};
}

// ---- noise and hashes ----

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    // Murmur's finaliser over a mix of the three; unsigned arithmetic wraps by definition.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    // The shifts fold high bits into low ones and the products carry low bits upwards, so
    // neighbouring inputs give unrelated results.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// The 24 bits kept fit a float exactly, so the result can be 0 but never rounds up to 1.
float Hash01(uint32_t a, uint32_t b, uint32_t c) { return static_cast<float>(Hash(a, b, c) >> 8) / 16777216.0f; }

uint32_t HashName(const char* text, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        // The cast keeps bytes above 127 from being sign-extended, so the hash is the same whether
        // char is signed or not.
        h ^= static_cast<unsigned char>(text[i]);
        h *= 16777619u;
    }
    return h;
}

float TileNoise(float x, float y, int size, int cells, uint32_t seed, float z) {
    // Spreads the given number of noise cells over size pixels. The noise wraps after that many
    // cells, so opposite edges meet without a seam; the library needs the count to be a power of
    // two.
    const float scale = static_cast<float>(cells) / static_cast<float>(size);
    // The seed picks one of the 256 permutations and a slice along z, so kinds differ.
    const float slice = z + static_cast<float>((seed >> 8) % 61u) * 0.37f;
    return stb_perlin_noise3_seed(x * scale, y * scale, slice, cells, cells, 0, static_cast<int>(seed & 255u));
}

float TileNoise2(float x, float y, int size, int cells, uint32_t seed, float z) {
    // The second layer has twice the detail and another permutation. The weights add up to 1, so
    // the range does not grow, and doubling a power of two keeps the tiling intact.
    return TileNoise(x, y, size, cells, seed, z) * 0.7f + TileNoise(x, y, size, cells * 2, seed ^ 0x5bu, z) * 0.3f;
}

} // namespace engine::art
