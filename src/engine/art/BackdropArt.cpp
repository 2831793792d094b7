/*
 * Paints a backdrop from back to front into a bitmap and turns it into a texture. A row-by-row
 * gradient comes first, then whatever belongs behind the skylines, then the far and near skylines
 * as filled columns, and last the drifting bits or craters in front. Column heights come from
 * noise and hashed bumps, and randomness comes from the look's seed, so the same look gives the
 * same picture.
 */
#include "engine/art/BackdropArt.h"

// Sections: the skyline heights, decorations of some skylines, the picture.
#include <algorithm>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"

namespace engine::art {

namespace {

constexpr int W = kBackdropWidth, H = kBackdropHeight;
constexpr float WF = static_cast<float>(W), HF = static_cast<float>(H);
// Row 168 of 240: sky and skylines fill the rows above it, ground the rest.
constexpr float kGround = kBackdropGroundLine * HF;

// ---- the skyline heights ----

// Noise along the picture's width, wrapping at its edges; about -1 .. 1.
float Along(float x, int cells, uint32_t seed) { return TileNoise(x * 128.0f / WF, 0.5f, 128, cells, seed); }

// A row of bumps `spacing` apart, each its own height (0 .. 1) and shape: pointed or round.
float Bumps(float x, float spacing, float width, uint32_t seed, bool round) {
    float best = 0;
    // A bump's centre stays inside its own cell, since the jitter is at most 0.3 of the spacing
    // either way. Only cells within one width of x can therefore reach it: at x = 20 with spacing
    // 16 and width 9, cells 0 and 1.
    const int first = static_cast<int>(std::floor((x - width) / spacing)), last = static_cast<int>(std::floor((x + width) / spacing));
    for (int i = first; i <= last; ++i) {
        // Cell numbers go negative near the left edge; the offset turns -1 into 999 before the
        // conversion to unsigned.
        const auto k = static_cast<uint32_t>(i + 1000);
        const float centre = (static_cast<float>(i) + 0.5f) * spacing + (Hash01(k, seed, 1) - 0.5f) * spacing * 0.6f;
        const float w = width * (0.6f + 0.4f * Hash01(k, seed, 2));
        const float d = std::abs(x - centre) / w;
        if (d >= 1) continue;
        const float profile = round ? std::sqrt(1 - d * d) : 1 - d;
        // Overlapping bumps take the larger height instead of adding up, so the result never
        // exceeds 1.
        best = std::max(best, profile * (0.45f + 0.55f * Hash01(k, seed, 3)));
    }
    return best;
}

// The top of a skyline layer (0 far, 1 near) at column x, in pixels from the top.
float Top(Skyline s, int layer, float x, uint32_t seed) {
    // Rows count downwards, so subtracting raises the skyline. The far base lies at row 132, the
    // near one at about 154.
    const float base = layer == 0 ? 0.55f * HF : 0.64f * HF;
    // Each layer gets its own seed, or the near skyline would follow the shapes of the far one.
    const uint32_t sd = seed + static_cast<uint32_t>(layer) * 977u;
    const float n = Along(x, layer == 0 ? 2 : 4, sd);
    switch (s) {
    case Skyline::Hills: return base - HF * (layer == 0 ? 0.1f : 0.06f) * (0.55f + 0.45f * n);
    // One minus the absolute noise makes a ridge wherever the noise crosses zero.
    case Skyline::Dunes: return base - HF * (layer == 0 ? 0.09f : 0.06f) * (1 - std::abs(n));
    case Skyline::Peaks: return base - HF * (layer == 0 ? 0.26f : 0.1f) * (1 - std::abs(n)) * (0.7f + 0.3f * Along(x, 8, sd ^ 5u));
    case Skyline::Caverns: return base - HF * 0.22f * Bumps(x, 16, 9, sd, false) - HF * 0.02f * n;
    case Skyline::Spires: return base - HF * (layer == 0 ? 0.3f : 0.12f) * Bumps(x, layer == 0 ? 13 : 22, layer == 0 ? 5 : 12, sd, false);
    case Skyline::Mesas: {
        // Rounds the noise down to thirds for flat terraces: n = 0.2 gives floor(1.8) / 3, one
        // third, which lifts the far layer by 12.8 pixels.
        const float step = std::floor(3 * (0.5f + 0.5f * n)) / 3;
        return base - HF * (layer == 0 ? 0.16f : 0.07f) * step;
    }
    case Skyline::Trees: return base - HF * (layer == 0 ? 0.08f : 0.12f) * Bumps(x, layer == 0 ? 12 : 20, layer == 0 ? 9 : 15, sd, true);
    case Skyline::Waves: return base - HF * (layer == 0 ? 0.02f : 0.05f) * (0.5f + 0.5f * Along(x, 8, sd));
    case Skyline::Craters: return base - HF * (layer == 0 ? 0.05f : 0.015f) * (0.5f + 0.5f * n);
    // In the near layer, rounding up turns a bump above 0.05 into a full 1, giving steep sides and
    // a flat top. The hash of the 30-pixel column then sets the height, between 43 and 86 pixels.
    case Skyline::Pillars: return base - HF * (layer == 0 ? 0.04f : 0.36f) * (layer == 0 ? 0.5f + 0.5f * n : std::ceil(Bumps(x, 30, 7, sd, true) - 0.05f) * (0.5f + 0.5f * Hash01(static_cast<uint32_t>(x / 30), sd)));
    case Skyline::Ruins: {
        // One height for each block of 14 or 24 columns, plus a small one for every 3 columns that
        // makes the roofline ragged.
        const auto building = static_cast<uint32_t>(x / (layer == 0 ? 14 : 24));
        const float height = 0.06f + 0.2f * Hash01(building, sd, 4) + 0.02f * Hash01(static_cast<uint32_t>(x / 3), sd, 5);
        return base - HF * height * (layer == 0 ? 0.8f : 0.55f);
    }
    case Skyline::Clouds: return base - HF * (layer == 0 ? 0.07f : 0.05f) * Bumps(x, 18, 16, sd, true);
    // A top at the ground line leaves the far layer nothing to fill, so the books painted earlier
    // stay visible.
    case Skyline::Shelves: return layer == 0 ? kGround : base;
    case Skyline::Rainbow: return base - HF * (layer == 0 ? 0.07f : 0.05f) * (0.55f + 0.45f * n);
    }
    return base;
}

// ---- decorations ----

void Stars(Bitmap& b, uint32_t seed) {
    for (int y = 0; y < static_cast<int>(kGround); ++y)
        for (int x = 0; x < W; ++x) {
            const float h = Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed ^ 0xA5u);
            // About 6 pixels in 1000 pass the threshold. The excess sets the brightness: 0.997
            // gives a coverage of 0.4 + 0.288, about 0.69.
            if (h > 0.994f) b.Blend(x, y, Color::White(), 0.4f + 60 * (h - 0.994f) * 1.6f);
        }
}

void Sun(Bitmap& b, const BackdropLook& look) {
    const Color light = Mix(look.horizon, Color{1, 0.96f, 0.75f, 1}, 0.85f);
    // The faint halo goes down first so that the disc covers its middle.
    b.FillCircle(WF * 0.74f, HF * 0.21f, 22, WithAlpha(light, 0.18f), true);
    b.FillCircle(WF * 0.74f, HF * 0.21f, 13, light, true);
}

// Books on shelves, filling the wall.
void Shelves(Bitmap& b, const BackdropLook& look) {
    for (int y = 0; y < static_cast<int>(kGround); ++y)
        for (int x = 0; x < W; ++x) {
            // A shelf takes 26 rows: 22 for the books and 4 for the board under them.
            const int row = y / 26, inRow = y % 26;
            if (inRow >= 22) {
                b.Set(x, y, look.far);
                continue;
            }
            // A row holds 27 books, fewer than the step of 97, so no two shelves share a book
            // number.
            const auto book = static_cast<uint32_t>(x / 5 + row * 97);
            const float height = 12 + 9 * Hash01(book, look.seed, 1);
            // Books stand on the board: a height of 15 fills rows 7 to 21 of the shelf. Every
            // fifth column stays empty as a gap between spines.
            if (static_cast<float>(22 - inRow) > height || x % 5 == 4) continue;
            const Color spine = FromHsv(360 * Hash01(book, look.seed, 2), 0.45f, 0.35f + 0.2f * Hash01(book, look.seed, 3));
            b.Set(x, y, spine);
        }
}

void Rainbow(Bitmap& b) {
    constexpr uint32_t kBands[] = {0xE84A4A, 0xF09A3A, 0xF0DA4A, 0x5AC85A, 0x4A8AE0, 0x8A5AC8};
    for (int y = 0; y < static_cast<int>(kGround); ++y)
        for (int x = 0; x < W; ++x) {
            const float dx = static_cast<float>(x) - WF / 2, dy = static_cast<float>(y) - 0.6f * HF;
            const float r = std::sqrt(dx * dx + dy * dy);
            const int band = static_cast<int>((100 - r) / 5);
            // The radius test is needed because the cast truncates towards zero: a radius of 102
            // would otherwise land in band 0.
            if (r < 100 && band >= 0 && band < 6) b.Blend(x, y, FromHex(kBands[band]), 0.45f);
        }
}

// Craters in the ground: dark bowls with a lit far rim.
void Craters(Bitmap& b, const BackdropLook& look) {
    for (int i = 0; i < 6; ++i) {
        const float cx = Hash01(static_cast<uint32_t>(i), look.seed, 10) * WF;
        const float cy = kGround + 4 + Hash01(static_cast<uint32_t>(i), look.seed, 11) * (HF - kGround) * 0.5f;
        const float r = 6 + 8 * Hash01(static_cast<uint32_t>(i), look.seed, 12);
        for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
                // Dividing dy by 0.4 of the radius flattens the bowl to an ellipse 2.5 times as
                // wide as it is high.
                const float dx = (static_cast<float>(x) - cx) / r, dy = (static_cast<float>(y) - cy) / (r * 0.4f);
                const float d = dx * dx + dy * dy;
                if (d > 1) continue;
                b.Blend(x, y, dy > 0.4f && d > 0.6f ? Mix(look.near, Color::White(), 0.15f) : Shade(look.ground, 0.7f), 0.8f);
            }
    }
}

// Drifting bits in the air: embers over fire, bubbles under water, snow over snow.
void Motes(Bitmap& b, Color c, int count, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // In the sky only: the field's labels sit lower.
        const float x = Hash01(static_cast<uint32_t>(i), seed, 7) * WF, y = Hash01(static_cast<uint32_t>(i), seed, 8) * kGround * 0.85f;
        b.FillCircle(x, y, 0.8f + 0.9f * Hash01(static_cast<uint32_t>(i), seed, 9), WithAlpha(c, 0.7f), true);
    }
}

} // namespace

std::shared_ptr<Texture2D> PaintBackdrop(const BackdropLook& look) {
    Bitmap b(W, H);
    for (int y = 0; y < H; ++y) {
        const float fy = static_cast<float>(y);
        // The sky blends down to the ground line. Below it the factor 1.6 completes the second
        // blend after 45 of the 72 remaining rows, leaving the rest in the plain ground colour.
        const Color row = fy < kGround ? Mix(look.top, look.horizon, fy / kGround)
                                       : Mix(look.near, look.ground, Mathf::Clamp01((fy - kGround) / (HF - kGround) * 1.6f));
        for (int x = 0; x < W; ++x) b.Set(x, y, row);
    }
    // These come before the skylines, which then hide their lower parts.
    if (look.stars) Stars(b, look.seed);
    if (look.sun) Sun(b, look);
    if (look.skyline == Skyline::Shelves) Shelves(b, look);
    if (look.skyline == Skyline::Rainbow) Rainbow(b);

    // The far layer must be painted first so that the near one overlaps it.
    for (int layer = 0; layer < 2; ++layer) {
        const Color c = layer == 0 ? look.far : look.near;
        for (int x = 0; x < W; ++x) {
            const float top = Top(look.skyline, layer, static_cast<float>(x) + 0.5f, look.seed);
            for (int y = std::max(0, static_cast<int>(top)); y < static_cast<int>(kGround); ++y) {
                // The skyline's edge is softened over one pixel; deeper down it darkens a little.
                const float cover = Mathf::Clamp01(static_cast<float>(y) + 1 - top);
                // With a top of 100.3, row 100 is covered 0.7 and row 101 fully. Forty rows below
                // the top the shade factor is 0.9.
                b.Blend(x, y, Shade(c, 1 - 0.15f * (static_cast<float>(y) - top) / HF * 4), cover);
            }
        }
        // Caverns hang from the ceiling as well.
        if (look.skyline == Skyline::Caverns && layer == 0)
            for (int x = 0; x < W; ++x) {
                // The ceiling reaches down at least 12 rows and at most 60, so the division by
                // bottom below is never by zero. Its changed seed keeps it from mirroring the
                // floor.
                const float bottom = HF * (0.05f + 0.2f * Bumps(static_cast<float>(x) + 0.5f, 14, 7, look.seed ^ 0x51u, false));
                for (int y = 0; y < static_cast<int>(bottom); ++y) b.Set(x, y, Shade(look.far, 0.8f + 0.2f * static_cast<float>(y) / bottom));
            }
        // Peaks keep snow on their tops.
        if (look.skyline == Skyline::Peaks && layer == 0)
            for (int x = 0; x < W; ++x) {
                // The same arguments give the same edge as the fill above, so the snow sits
                // exactly on it; peaks lower than row 100 get none.
                const float top = Top(look.skyline, 0, static_cast<float>(x) + 0.5f, look.seed);
                if (top > 0.42f * HF) continue;
                for (int y = static_cast<int>(top); y < static_cast<int>(top) + 5; ++y) b.Blend(x, y, Color::White(), 0.75f);
            }
    }
    // Runs after both skylines, so these details lie in front of them.
    switch (look.skyline) {
    case Skyline::Spires: Motes(b, Color{1, 0.55f, 0.2f, 1}, 40, look.seed); break;
    case Skyline::Waves: Motes(b, Mix(look.horizon, Color::White(), 0.6f), 30, look.seed); break;
    case Skyline::Peaks: Motes(b, Color::White(), 50, look.seed); break;
    case Skyline::Craters: Craters(b, look); break;
    default: break;
    }
    return b.ToTexture(FilterMode::Bilinear);
}

} // namespace engine::art
