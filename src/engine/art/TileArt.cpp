#include "engine/art/TileArt.h"

// Sections: shared pieces, one painter per family (in family order), the family table, cracks.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"

namespace engine::art {

namespace {

constexpr int N = kTileSize;
constexpr float NF = static_cast<float>(kTileSize);

// ---- shared pieces ----

struct Ctx {
    const TileLook& look;
    Color c;        // the material's colour
    uint32_t seed;  // per look
    float phase;    // 0 .. 1 over an animation's cycle
};

float Fx(int v) { return static_cast<float>(v); }
float Frac(float v) { return v - std::floor(v); }
// 0 at the ends of a cycle, 1 in its middle.
float Tri(float t) { return 1 - std::abs(2 * Frac(t) - 1); }

// Feature points of a cell pattern, placed once per tile.
struct Sites {
    std::array<Vector2, 8> points{};
    int count = 0;
    Sites(int n, uint32_t seed) : count(std::min(n, 8)) {
        for (int i = 0; i < count; ++i)
            points[static_cast<size_t>(i)] = {Hash01(static_cast<uint32_t>(i), seed, 11) * NF, Hash01(static_cast<uint32_t>(i), seed, 12) * NF};
    }
};

// The nearest two feature points, measured round the tile (it wraps).
struct Cells {
    int nearest = 0, second = 0;
    float f1 = 1e9f, f2 = 1e9f;
    Vector2 offset;  // from the nearest point to the pixel
};

Cells Voronoi(float x, float y, const Sites& sites) {
    Cells out;
    for (int i = 0; i < sites.count; ++i) {
        const Vector2 p = sites.points[static_cast<size_t>(i)];
        float dx = x - p.x, dy = y - p.y;
        if (dx > NF / 2) dx -= NF;
        if (dx < -NF / 2) dx += NF;
        if (dy > NF / 2) dy -= NF;
        if (dy < -NF / 2) dy += NF;
        const float d = dx * dx + dy * dy;
        if (d < out.f1) {
            out.f2 = out.f1;
            out.second = out.nearest;
            out.f1 = d;
            out.nearest = i;
            out.offset = {dx, dy};
        } else if (d < out.f2) {
            out.f2 = d;
            out.second = i;
        }
    }
    out.f1 = std::sqrt(out.f1);
    out.f2 = std::sqrt(out.f2);
    return out;
}

// Distance round the tile between two coordinates.
float Wrapped(float d) {
    d = std::abs(d);
    return std::min(d, NF - d);
}

template <class F>
void EachPixel(Bitmap& b, F f) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) b.Set(x, y, f(x, y));
}

Color Grain(const Ctx& k, Color c, int x, int y, float amount) {
    return Shade(c, 1 - amount / 2 + amount * Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), k.seed));
}

// Rough rock: soft facets, noise, a few dark seams and speckles. Ores sit in it too.
void PaintRock(Bitmap& b, const Ctx& k, Color c) {
    const Sites sites(7, k.seed);
    float tones[8];
    for (uint32_t i = 0; i < 8; ++i) tones[i] = 0.9f + 0.16f * Hash01(i, k.seed, 3);
    EachPixel(b, [&](int x, int y) {
        const float fx = Fx(x) + 0.5f, fy = Fx(y) + 0.5f;
        const Cells cell = Voronoi(fx, fy, sites);
        Color p = Shade(c, tones[cell.nearest] + 0.12f * TileNoise2(fx, fy, N, 4, k.seed));
        // Some facets meet in a seam, others flow into each other.
        const auto pair = static_cast<uint32_t>(std::min(cell.nearest, cell.second) * 8 + std::max(cell.nearest, cell.second));
        if (cell.f2 - cell.f1 < 0.9f && Hash01(pair, k.seed, 13) < 0.65f) p = Shade(c, 0.72f);
        const float h = Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), k.seed ^ 0x77u);
        if (h < 0.035f) p = Shade(c, 0.78f);
        else if (h > 0.985f) p = Mix(c, Color::White(), 0.22f);
        return p;
    });
}

// Spots at places hashed from the seed, kept away from the rim.
Vector2 Spot(uint32_t seed, int i, float margin) {
    return {margin + Hash01(seed, static_cast<uint32_t>(i), 21) * (NF - 2 * margin),
            margin + Hash01(seed, static_cast<uint32_t>(i), 22) * (NF - 2 * margin)};
}

// ---- one painter per family ----

void Soil(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const float v = TileNoise2(Fx(x), Fx(y), N, 4, k.seed);
        Color p = Shade(k.c, 0.9f + 0.18f * v);
        const float h = Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), k.seed);
        if (h < 0.07f) p = Shade(k.c, 0.66f);
        else if (h > 0.975f) p = Mix(k.c, Color::White(), 0.2f);
        return p;
    });
    // Pebbles: two-pixel stones, lit from the top left.
    for (int i = 0; i < 6; ++i) {
        const Vector2 s = Spot(k.seed, i, 2);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        const Color stone = Mix(k.c, Color{0.62f, 0.6f, 0.56f, 1}, 0.55f);
        b.Set(x, y, Mix(stone, Color::White(), 0.2f));
        b.Set(x + 1, y, stone);
        b.Set(x, y + 1, stone);
        b.Set(x + 1, y + 1, Shade(stone, 0.7f));
    }
}

void Sand(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const float fx = Fx(x), fy = Fx(y);
        Color p = Shade(k.c, 0.96f + 0.07f * TileNoise(fx, fy, N, 2, k.seed));
        // Wind ripples: faint wavy rows.
        const float ripple = Frac((fy + 2.2f * TileNoise(fx, 0, N, 2, k.seed ^ 9u)) / 6);
        if (ripple < 0.17f) p = Shade(p, 0.91f);
        const float h = Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), k.seed);
        if (h < 0.1f) p = Shade(k.c, 0.85f);
        else if (h > 0.94f) p = Mix(k.c, Color::White(), 0.2f);
        return p;
    });
}

void Layered(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const float fx = Fx(x), fy = Fx(y);
        // Beds bend gently across the block.
        const float wobble = 3.2f * TileNoise(fx, 0, N, 2, k.seed) + 0.8f * TileNoise(fx, 0, N, 4, k.seed ^ 2u);
        const float row = (fy + wobble) / 5;
        const auto band = static_cast<uint32_t>(static_cast<int>(std::floor(row)) & 7);
        Color p = Shade(k.c, 0.86f + 0.24f * Hash01(band, k.seed, 5));
        if (Frac(row) < 0.2f) p = Shade(k.c, 0.74f);
        return Grain(k, p, x, y, 0.07f);
    });
}

void Stone(Bitmap& b, const Ctx& k) { PaintRock(b, k, k.c); }

void Brick(Bitmap& b, const Ctx& k) {
    const Color mortar = Luma(k.c) < 0.3f ? Mix(k.c, Color::White(), 0.2f) : Shade(k.c, 0.62f);
    EachPixel(b, [&](int x, int y) {
        const int row = y / 8, shift = (row % 2) * 8;
        const int bx = (x + shift) % 16, by = y % 8;
        if (by == 7 || bx == 15) return mortar;
        const auto brick = static_cast<uint32_t>(row * 2 + (x + shift) / 16);
        Color p = Shade(k.c, 0.88f + 0.2f * Hash01(brick, k.seed, 7) + 0.06f * TileNoise(Fx(x), Fx(y), N, 8, k.seed));
        if (by == 0) p = Mix(p, Color::White(), 0.12f);
        return Grain(k, p, x, y, 0.06f);
    });
}

void Ore(Bitmap& b, const Ctx& k) {
    // The rock around an ore is tinged by it.
    PaintRock(b, k, Mix(k.look.host, k.c, 0.16f));
    // Gems where the ore is bright and vivid; dull ores show as nuggets.
    const bool gems = Saturation(k.c) > 0.4f && Luma(k.c) > 0.3f;
    for (int i = 0; i < 8; ++i) {
        const Vector2 s = Spot(k.seed, i, 4);
        const float r = 1.9f + 1.4f * Hash01(k.seed, static_cast<uint32_t>(i), 23);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const float fx = Fx(dx), fy = Fx(dy);
                const float d = gems ? std::abs(fx) + std::abs(fy) * 0.8f : std::sqrt(fx * fx + fy * fy);
                const auto px = static_cast<int>(s.x) + dx, py = static_cast<int>(s.y) + dy;
                const float jag = gems ? 0 : 0.8f * Hash01(static_cast<uint32_t>(px), static_cast<uint32_t>(py), k.seed ^ 0x99u);
                if (d > r + jag) continue;
                // Lit from the top left, with a white glint on gems.
                Color p = Shade(k.c, 1.1f - 0.12f * (fx + fy));
                if (gems && dx == -1 && dy == -1) p = Mix(k.c, Color::White(), 0.7f);
                b.Set(px, py, p);
            }
    }
}

Color Bark(const Ctx& k, int x, int y) {
    const float fx = Fx(x), fy = Fx(y);
    const bool birch = Luma(k.c) > 0.7f;
    const Color bark = birch ? Mix(k.c, Color::White(), 0.35f) : Shade(k.c, 0.72f);
    const float u = (fx + 2.2f * TileNoise(fx, fy, N, 2, k.seed ^ 1u)) / 4;
    Color p = Shade(bark, 0.94f + 0.1f * TileNoise(fx, fy, N, 8, k.seed));
    if (Frac(u) < 0.28f) p = Shade(bark, birch ? 0.88f : 0.74f);
    // Birch bark carries short dark dashes.
    if (birch && Hash01(static_cast<uint32_t>(x / 3), static_cast<uint32_t>(y), k.seed) > 0.93f) p = Color{0.18f, 0.16f, 0.14f, 1};
    return p;
}

Color Rings(const Ctx& k, float dx, float dy) {
    const float r = std::sqrt(dx * dx + dy * dy) + 1.1f * TileNoise(dx, dy, N, 4, k.seed);
    const Color wood = Mix(k.c, Color{0.95f, 0.85f, 0.65f, 1}, 0.18f);
    return Frac(r / 2.6f) < 0.3f ? Shade(wood, 0.78f) : Shade(wood, 1.0f + 0.04f * TileNoise(dx, dy, N, 8, k.seed));
}

void Wood(Bitmap& b, const Ctx& k) {
    switch (k.look.part) {
    case TilePart::Whole:
        // The cut end of a log: rings inside the bark.
        EachPixel(b, [&](int x, int y) {
            const float dx = Fx(x) - 15.5f, dy = Fx(y) - 15.5f;
            if (dx * dx + dy * dy > 13.2f * 13.2f) return Bark(k, x, y);
            return Rings(k, dx, dy);
        });
        return;
    case TilePart::Top:
        // The top of a column: its cut end seen from the front, above the bark.
        EachPixel(b, [&](int x, int y) {
            const float dx = Fx(x) - 15.5f, dy = (Fx(y) - 5.0f) * 2.8f;
            const float e = dx * dx + dy * dy;
            if (e < 12.5f * 12.5f) return Rings(k, dx, dy);
            if (e < 14.5f * 14.5f) return Shade(k.c, 0.5f);
            return Bark(k, x, y);
        });
        return;
    case TilePart::Middle:
        EachPixel(b, [&](int x, int y) { return Bark(k, x, y); });
        {
            // A knot.
            const Vector2 s = Spot(k.seed, 0, 8);
            b.FillCircle(s.x, s.y, 2.5f, Shade(k.c, 0.45f), false);
            b.FillCircle(s.x - 0.5f, s.y - 0.5f, 1.2f, Shade(k.c, 0.62f), false);
        }
        return;
    case TilePart::Bottom:
        // The foot of a column: bark darkening toward the ground, with roots.
        EachPixel(b, [&](int x, int y) {
            Color p = Bark(k, x, y);
            if (y > 20) p = Shade(p, 1 - 0.045f * Fx(y - 20));
            const float root = TileNoise(Fx(x), 0, N, 4, k.seed ^ 4u);
            if (y > 26 - static_cast<int>(4 * root)) p = Shade(k.c, 0.42f);
            return p;
        });
        return;
    }
}

void Planks(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const int board = y / 8, by = y % 8;
        const int joint = static_cast<int>(Hash01(static_cast<uint32_t>(board), k.seed, 8) * 24) + 4;
        if (by == 7 || x == joint) return Shade(k.c, 0.58f);
        const float fx = Fx(x), fy = Fx(y);
        const float grain = Frac((fy + 1.6f * TileNoise(fx, fy, N, 4, k.seed)) / 2.7f);
        Color p = Shade(k.c, 0.92f + 0.14f * Hash01(static_cast<uint32_t>(board), k.seed, 9));
        if (grain < 0.22f) p = Shade(p, 0.86f);
        if (by == 0) p = Mix(p, Color::White(), 0.1f);
        // Nails at the board ends.
        if ((x == joint - 2 || x == joint + 2) && by == 3) p = Color{0.25f, 0.24f, 0.26f, 1};
        return p;
    });
}

void Plant(Bitmap& b, const Ctx& k) {
    // Green and brown plants are leaves of their colour (fresh, dry or autumn); any other colour
    // is flowers over green leaves.
    const float hue = Hue(k.c);
    const bool green = (hue > 60 && hue < 170 && Saturation(k.c) > 0.2f) || (hue > 15 && hue < 52);
    const Color leaf = green ? k.c : Color{0.17f, 0.4f, 0.24f, 1};
    EachPixel(b, [&](int x, int y) {
        const float v = TileNoise2(Fx(x), Fx(y), N, 8, k.seed);
        if (v < -0.12f) return Shade(leaf, 0.5f);
        Color p = Shade(leaf, 0.86f + 0.4f * v);
        if (Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), k.seed) > 0.965f) p = Mix(leaf, Color::White(), 0.3f);
        return p;
    });
    if (green) return;
    for (int i = 0; i < 10; ++i) {
        const Vector2 s = Spot(k.seed, i, 2);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        // Five petals round a yellow heart.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (std::abs(dx) + std::abs(dy) <= 2 && (dx != 0 || dy != 0))
                    b.Set(x + dx, y + dy, Shade(k.c, dy < 0 || dx < 0 ? 1.1f : 0.82f));
        b.Set(x, y, Color{0.98f, 0.86f, 0.3f, 1});
    }
}

void Ribbed(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const float fx = Fx(x), fy = Fx(y);
        // Ribs bulge: lit on their left, shaded on their right, dark in the grooves.
        const float u = Frac((fx + 0.8f * TileNoise(fx, fy, N, 2, k.seed)) / 8);
        Color p = Shade(k.c, 1.08f - 0.28f * u + 0.05f * TileNoise(fx, fy, N, 8, k.seed));
        if (u > 0.86f) p = Shade(k.c, 0.6f);
        return p;
    });
    // Spines or seeds along the ribs.
    for (int i = 0; i < 10; ++i) {
        const Vector2 s = Spot(k.seed, i, 1);
        const int x = (static_cast<int>(s.x) / 8) * 8 + 3, y = static_cast<int>(s.y);
        b.Set(x, y, Mix(k.c, Color::White(), 0.6f));
    }
}

void Glass(Bitmap& b, const Ctx& k) {
    const Color pane = Mix(k.c, Color::White(), 0.12f), frame = Shade(k.c, 0.68f);
    EachPixel(b, [&](int x, int y) {
        if (x < 2 || y < 2 || x > N - 3 || y > N - 3) return frame;
        Color p = Shade(pane, 0.97f + 0.05f * TileNoise(Fx(x), Fx(y), N, 2, k.seed));
        // Two glints across the pane.
        const int d = x + y;
        if ((d > 9 && d < 13) || (d > 16 && d < 18)) p = Mix(p, Color::White(), 0.55f);
        if (x == 2 || y == 2) p = Mix(p, Color::White(), 0.3f);
        return p;
    });
}

void Metal(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const float fx = Fx(x), fy = Fx(y);
        // Brushed: each row its own tone; a sheen across the plate.
        Color p = Shade(k.c, 0.9f + 0.08f * Hash01(static_cast<uint32_t>(y), k.seed, 4) + 0.04f * TileNoise(fx * 0.25f, fy, N, 8, k.seed));
        const int sheen = x - y;
        if (sheen > -6 && sheen < 2) p = Mix(p, Color::White(), 0.16f);
        if (y == 15) p = Shade(k.c, 0.6f);
        if (y == 16) p = Mix(k.c, Color::White(), 0.25f);
        return p;
    });
    for (auto [x, y] : std::array<std::pair<int, int>, 4>{{{4, 4}, {26, 4}, {4, 26}, {26, 26}}}) {
        b.Set(x, y, Mix(k.c, Color::White(), 0.5f));
        b.Set(x + 1, y, Shade(k.c, 0.8f));
        b.Set(x, y + 1, Shade(k.c, 0.8f));
        b.Set(x + 1, y + 1, Shade(k.c, 0.5f));
    }
}

void Crystal(Bitmap& b, const Ctx& k) {
    const float glow = 1 + 0.14f * Tri(k.phase);
    const Sites sites(8, k.seed);
    float tones[8];
    for (uint32_t i = 0; i < 8; ++i) tones[i] = 0.82f + 0.34f * Hash01(i, k.seed, 6);
    EachPixel(b, [&](int x, int y) {
        const Cells cell = Voronoi(Fx(x) + 0.5f, Fx(y) + 0.5f, sites);
        // Each facet tilts its own way: shaded along its offset, brighter toward the top left.
        const float tilt = (cell.offset.x + cell.offset.y) / 12;
        const float tone = tones[cell.nearest] - tilt * 0.3f;
        Color p = Shade(k.c, tone * glow);
        if (cell.f2 - cell.f1 < 0.8f) p = Mix(k.c, Color::White(), 0.45f);
        return p;
    });
    for (int i = 0; i < 3; ++i) {
        const Vector2 s = Spot(k.seed ^ static_cast<uint32_t>(k.look.frame), i, 4);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        b.Set(x, y, Color::White());
        for (auto [dx, dy] : std::array<std::pair<int, int>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}})
            b.Blend(x + dx, y + dy, Color::White(), 0.6f);
    }
}

void Organic(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        return Grain(k, Shade(k.c, 0.95f + 0.1f * TileNoise2(Fx(x), Fx(y), N, 4, k.seed)), x, y, 0.05f);
    });
    // Pores and holes: dark, their far (lower right) wall catching the light.
    for (int i = 0; i < 8; ++i) {
        const Vector2 s = Spot(k.seed, i, 0);
        const float r = 1.3f + 2.2f * Hash01(k.seed, static_cast<uint32_t>(i), 24);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const float dx = Wrapped(Fx(x) + 0.5f - s.x), dy = Wrapped(Fx(y) + 0.5f - s.y);
                if (dx * dx + dy * dy > r * r) continue;
                const float sx = Fx(x) + 0.5f - s.x, sy = Fx(y) + 0.5f - s.y;
                b.Set(x, y, Shade(k.c, sx + sy > r * 0.5f ? 0.8f : 0.58f));
            }
    }
}

void Food(Bitmap& b, const Ctx& k) {
    // Baked below, glazed on top with a dripping edge, sprinkled.
    const Color crust = Mix(k.c, Color{0.85f, 0.6f, 0.3f, 1}, 0.45f), glaze = Mix(k.c, Color::White(), 0.2f);
    EachPixel(b, [&](int x, int y) {
        const float drip = 11 + 3.5f * TileNoise(Fx(x), 0, N, 4, k.seed) + (Hash01(static_cast<uint32_t>(x / 3), k.seed, 2) > 0.7f ? 3 : 0);
        if (Fx(y) < drip) return Grain(k, Shade(glaze, y < 2 ? 1.12f : 1.0f), x, y, 0.05f);
        if (Fx(y) < drip + 1) return Shade(glaze, 0.7f);
        return Grain(k, Shade(crust, 0.9f + 0.12f * TileNoise(Fx(x), Fx(y), N, 8, k.seed)), x, y, 0.1f);
    });
    constexpr uint32_t kSprinkles[] = {0xFF5A5A, 0xFFE35A, 0x5AD2FF, 0xFFFFFF, 0x7CFF6B};
    for (int i = 0; i < 9; ++i) {
        const Vector2 s = Spot(k.seed, i, 2);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y * 0.38f) + 1;
        const Color sprinkle = FromHex(kSprinkles[Hash(k.seed, static_cast<uint32_t>(i)) % 5]);
        b.Set(x, y, sprinkle);
        b.Set(x + 1, y + (i % 2), sprinkle);
    }
}

void Candy(Bitmap& b, const Ctx& k) {
    const int offset = static_cast<int>(k.seed % 10u);
    EachPixel(b, [&](int x, int y) {
        // Diagonal stripes of the colour and white, glossy toward the top left.
        const bool stripe = ((x + y + offset) / 5) % 2 == 0;
        Color p = stripe ? k.c : Mix(k.c, Color::White(), 0.82f);
        p = Shade(p, 1.06f - 0.012f * Fx(x + y) / 2);
        if (Frac((Fx(x + y + offset) + 0.5f) / 5) < 0.2f) p = Shade(p, 0.9f);
        return p;
    });
    // Grains of sugar catching the light.
    for (int i = 0; i < 5; ++i) {
        const Vector2 s = Spot(k.seed, i, 3);
        b.Set(static_cast<int>(s.x), static_cast<int>(s.y), Mix(k.c, Color::White(), 0.9f));
    }
}

void Liquid(Bitmap& b, const Ctx& k) {
    const float shift = k.phase * NF;
    EachPixel(b, [&](int x, int y) {
        const float fx = Fx(x), fy = Fx(y) - shift;
        const float v = TileNoise2(fx, fy, N, 4, k.seed);
        const float band = Tri((fy + 3 * v) / 8);
        Color p = Shade(k.c, 0.8f + 0.32f * band);
        if (v < -0.38f) p = Shade(k.c, 0.4f);  // a crust or a clot floating by
        if (TileNoise(fx, fy, N, 8, k.seed ^ 3u) > 0.42f) p = Mix(k.c, Color::White(), 0.38f);
        return p;
    });
}

void Magic(Bitmap& b, const Ctx& k) {
    const float pulse = 1 + 0.12f * Tri(k.phase);
    EachPixel(b, [&](int x, int y) {
        const float dx = Fx(x) - 15.5f, dy = Fx(y) - 15.5f;
        const float r = std::sqrt(dx * dx + dy * dy) / 22 + 0.12f * TileNoise(Fx(x), Fx(y), N, 4, k.seed);
        Color p = Mix(Shade(Mix(k.c, Color::White(), 0.25f), pulse), Shade(k.c, 0.45f), Mathf::Clamp01(r));
        if (x == 3 || y == 3 || x == N - 4 || y == N - 4) p = Mix(k.c, Color::White(), 0.4f);
        return p;
    });
    // Runes: little glowing strokes, and sparkles that move with the frame.
    for (int i = 0; i < 3; ++i) {
        const Vector2 s = Spot(k.seed, i + 10, 8);
        const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        const uint32_t glyph = Hash(k.seed, static_cast<uint32_t>(i)) % 3;
        const Color ink = Mix(k.c, Color::White(), 0.75f);
        for (int t = -2; t <= 2; ++t) {
            b.Set(x, y + t, ink);
            if (glyph == 0 && t < 0) b.Set(x - t, y + t, ink);
            if (glyph == 1) b.Set(x + t, y - 2, ink);
            if (glyph == 2 && t > 0) b.Set(x + t, y, ink);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const Vector2 s = Spot(k.seed + static_cast<uint32_t>(k.look.frame) * 131u, i + 20, 4);
        b.Set(static_cast<int>(s.x), static_cast<int>(s.y), Color::White());
    }
}

void Spotted(Bitmap& b, const Ctx& k) {
    EachPixel(b, [&](int x, int y) {
        const float dx = Fx(x) - 12, dy = Fx(y) - 10;
        // A cap's dome: lighter toward its top left.
        return Grain(k, Shade(k.c, 1.1f - 0.0085f * std::sqrt(dx * dx + dy * dy) + 0.05f * TileNoise(Fx(x), Fx(y), N, 4, k.seed)), x, y, 0.05f);
    });
    const Color spot = Luma(k.c) < 0.45f ? Color{0.93f, 0.88f, 0.76f, 1} : Mix(k.c, Color::White(), 0.85f);
    for (int i = 0; i < 6; ++i) {
        const Vector2 s = Spot(k.seed, i, 4);
        const float r = 1.8f + 1.6f * Hash01(k.seed, static_cast<uint32_t>(i), 25);
        b.FillCircle(s.x, s.y, r + 0.8f, Shade(k.c, 0.75f), false);
        b.FillCircle(s.x, s.y, r, spot, false);
    }
}

// ---- the family table ----

using Painter = void (*)(Bitmap&, const Ctx&);
// In TileFamily order.
constexpr Painter kPainters[] = {Soil,   Sand,  Layered, Stone,   Brick,   Ore,  Wood,  Planks, Plant, Ribbed,
                                 Glass,  Metal, Crystal, Organic, Food,    Candy, Liquid, Magic, Spotted};
static_assert(std::size(kPainters) == EnumCount<TileFamily>());

// How deep and strong each family's rim is: soft things barely have one.
struct Rim {
    int depth;
    float light, dark;
};
constexpr Rim kRims[] = {{2, 0.1f, 0.28f},  {2, 0.1f, 0.22f}, {2, 0.12f, 0.28f}, {2, 0.14f, 0.32f}, {2, 0.12f, 0.3f},
                         {2, 0.14f, 0.32f}, {2, 0.1f, 0.3f},  {2, 0.1f, 0.28f},  {1, 0.08f, 0.25f}, {2, 0.1f, 0.28f},
                         {1, 0.2f, 0.2f},   {2, 0.2f, 0.35f}, {2, 0.2f, 0.3f},   {2, 0.08f, 0.25f}, {1, 0.1f, 0.25f},
                         {2, 0.14f, 0.26f}, {1, 0.06f, 0.2f}, {2, 0.16f, 0.3f},  {2, 0.1f, 0.28f}};
static_assert(std::size(kRims) == EnumCount<TileFamily>());

// ---- cracks ----

// Sixteen directions round the circle, so a walk needs no trigonometry.
constexpr Vector2 kDirections[16] = {
    {1, 0},        {0.92388f, 0.38268f},   {0.70711f, 0.70711f},   {0.38268f, 0.92388f},
    {0, 1},        {-0.38268f, 0.92388f},  {-0.70711f, 0.70711f},  {-0.92388f, 0.38268f},
    {-1, 0},       {-0.92388f, -0.38268f}, {-0.70711f, -0.70711f}, {-0.38268f, -0.92388f},
    {0, -1},       {0.38268f, -0.92388f},  {0.70711f, -0.70711f},  {0.92388f, -0.38268f},
};
// The share of the whole fracture each stage shows: quick at first, so an early hit shows.
constexpr float kCrackGrowth[kCrackStages] = {0, 0.2f, 0.34f, 0.46f, 0.56f, 0.65f, 0.74f, 0.82f, 0.91f, 1.0f};

struct CrackPixel {
    int x, y;
    float order;  // length along the fracture from its start
    bool trunk;
};

// One fixed fracture: trunks from near the centre, each branching twice.
const std::vector<CrackPixel>& Fracture() {
    static const std::vector<CrackPixel> pixels = [] {
        std::vector<CrackPixel> out;
        struct Walk {
            Vector2 p;
            int dir;
            float order;
            int steps;
            bool trunk;
        };
        std::vector<Walk> walks;
        const Vector2 start{15.5f, 14.5f};
        constexpr int kTrunkDirs[] = {1, 6, 10, 14, 4};
        // The trunks start one after another, so a young crack runs one way before it forks.
        for (int i = 0; i < 5; ++i) walks.push_back({start, kTrunkDirs[i], static_cast<float>(i) * 5, i == 4 ? 8 : 16, true});
        uint32_t step = 0;
        for (size_t w = 0; w < walks.size(); ++w) {
            Walk walk = walks[w];
            const int base = walk.dir;
            for (int s = 0; s < walk.steps; ++s) {
                const float turn = Hash01(step++, 0xC4A7u);
                if (turn < 0.25f && walk.dir - base > -1) --walk.dir;
                else if (turn > 0.75f && walk.dir - base < 1) ++walk.dir;
                walk.p = walk.p + kDirections[(walk.dir + 16) % 16];
                walk.order += 1;
                out.push_back({static_cast<int>(std::floor(walk.p.x)), static_cast<int>(std::floor(walk.p.y)), walk.order, walk.trunk});
                if (walk.trunk && (s == 3 || s == 8 || s == 12)) {
                    const int side = (s == 8) == (w % 2 == 0) ? 3 : -3;
                    walks.push_back({walk.p, walk.dir + side, walk.order, s == 12 ? 4 : 7, false});
                }
            }
        }
        return out;
    }();
    return pixels;
}

float FractureLength() {
    float longest = 0;
    for (const CrackPixel& p : Fracture()) longest = std::max(longest, p.order);
    return longest;
}

} // namespace

std::shared_ptr<Texture2D> PaintTile(const TileLook& look) {
    Bitmap b(N, N);
    const auto family = static_cast<size_t>(look.family);
    if (family >= std::size(kPainters)) return b.ToTexture(FilterMode::Point);
    const float phase = look.frames > 1 ? static_cast<float>(look.frame % look.frames) / static_cast<float>(look.frames) : 0.0f;
    const Ctx ctx{look, WithAlpha(look.color, 1), look.seed, phase};
    kPainters[family](b, ctx);
    const Rim rim = kRims[family];
    b.Bevel(rim.depth, rim.light, rim.dark);
    return b.ToTexture(FilterMode::Point);
}

std::shared_ptr<Texture2D> PaintCrack(int stage) {
    Bitmap b(N, N);
    stage = std::clamp(stage, 0, kCrackStages - 1);
    const float reach = kCrackGrowth[stage] * FractureLength();
    const Color dark{0.06f, 0.05f, 0.04f, 0.9f}, lit{1, 1, 1, 0.28f};
    for (const CrackPixel& p : Fracture()) {
        if (p.order > reach) continue;
        b.Set(p.x, p.y, dark);
        // Late stages widen the trunks near where they start.
        if (p.trunk && p.order < reach * 0.45f && stage >= 5) b.Set(p.x + 1, p.y, dark);
    }
    // The lower lip of a fracture catches the light, so it reads as cut into the block.
    Bitmap lips(N, N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (b.Get(x, y).a == 0 && b.Get(x - 1, y - 1).a > 0.5f) lips.Set(x, y, lit);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (lips.Get(x, y).a > 0) b.Set(x, y, lips.Get(x, y));
    return b.ToTexture(FilterMode::Point);
}

} // namespace engine::art
