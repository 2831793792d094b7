#include "fx/EffectArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Texture.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"

namespace {

using engine::art::Bitmap;
using engine::art::WithAlpha;

// A star of light: a solid core `core` pixels from the middle (a diamond), its four arms fading
// over `arm` more, and the diagonal next to the core at half light.
Bitmap Glint(int size, int core, int arm) {
    Bitmap b(size, size);
    const int mid = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = x > mid ? x - mid : mid - x, dy = y > mid ? y - mid : mid - y;
            float a = 0;
            if (dx + dy <= core) a = 1;
            else if (dx == 0 || dy == 0) a = 1 - static_cast<float>(dx + dy - core) / static_cast<float>(arm + 1);
            else if (dx == dy && dx <= core) a = 0.5f;
            if (a > 0) b.Set(x, y, WithAlpha(engine::Color::White(), a));
        }
    return b;
}

// A white burst of light: a round core in hard steps of fading light, and eight rays.
Bitmap BurstFlash(int size) {
    Bitmap b(size, size);
    const float mid = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - mid, dy = static_cast<float>(y) + 0.5f - mid;
            const float r = std::sqrt(dx * dx + dy * dy) / mid;
            float a = r <= 0.3f ? 1 : r <= 0.55f ? 0.7f : r <= 0.8f ? 0.35f : 0;
            const int ix = x - size / 2, iy = y - size / 2;
            const bool ray = ix == 0 || iy == 0 || ix == iy || ix == -iy;
            if (ray && r <= 1) a = std::max(a, 0.6f - 0.3f * r);
            if (a > 0) b.Set(x, y, WithAlpha(engine::Color::White(), a));
        }
    return b;
}

// The enchantment's glow on the block's pixel grid: a band of violet light fading outward from
// the block's rim (rounded at its corners) and a little inward, pale shimmer stripes across the
// face, and glints on the band.
Bitmap EnchantGlow() {
    using engine::art::FromHex;
    const int size = EffectArt::kEnchantAuraPixels;
    const float half = static_cast<float>(EffectArt::kEnchantBlockPixels) / 2, mid = static_cast<float>(size) / 2;
    const engine::Color glow = FromHex(0xB46CFF), rim = FromHex(0xD8B0FF), shimmer = FromHex(0xF2E6FF);
    Bitmap b(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = std::fabs(static_cast<float>(x) + 0.5f - mid), dy = std::fabs(static_cast<float>(y) + 0.5f - mid);
            const float qx = std::max(0.0f, dx - half), qy = std::max(0.0f, dy - half);
            if (qx > 0 || qy > 0) {
                const float out = std::sqrt(qx * qx + qy * qy);  // pixels outside the rim
                const float a = out <= 1 ? 0.8f : out <= 2 ? 0.5f : out <= 3 ? 0.28f : out <= 4 ? 0.12f : 0;
                if (a > 0) b.Set(x, y, WithAlpha(out <= 1 ? rim : glow, a));
                continue;
            }
            const float in = half - std::max(dx, dy);  // pixels inside the rim
            if (in <= 1) b.Set(x, y, WithAlpha(rim, 0.45f));
            else if (in <= 2) b.Set(x, y, WithAlpha(glow, 0.2f));
            else if ((x + y) % 7 == 0 || (x + y) % 7 == 1) b.Set(x, y, WithAlpha(shimmer, (x + y) % 7 == 0 ? 0.22f : 0.12f));
        }
    // Glints standing on the band: a white pixel, its plus faint.
    const int glints[][2] = {{3, 6}, {20, 4}, {21, 17}, {5, 20}, {12, 2}};
    for (const auto& g : glints) {
        b.Set(g[0], g[1], engine::Color::White());
        for (const auto& d : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}})
            b.Set(g[0] + d[0], g[1] + d[1], WithAlpha(engine::Color::White(), 0.3f));
    }
    return b;
}

// The light of something golden: an upright halo (an egg's shape) in hard steps of fading gold,
// warmer toward the rim, with twelve rays reaching past it and four glints standing on them.
Bitmap GoldShine() {
    using engine::art::FromHex;
    constexpr int kW = 26, kH = 32;
    const engine::Color core = FromHex(0xFFE89A), rim = FromHex(0xF2B42A);
    Bitmap b(kW, kH);
    const float cx = kW / 2.0f, cy = kH / 2.0f;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / cx, dy = (static_cast<float>(y) + 0.5f - cy) / cy;
            const float r = std::sqrt(dx * dx + dy * dy);
            float a = r <= 0.7f ? 0.85f : r <= 0.86f ? 0.6f : r <= 1.0f ? 0.32f : 0;
            // Rays every 30 degrees, a pixel or so wide, fading out into the corners.
            const float turn = std::atan2(dy, dx) * 6.0f / 3.14159265f;
            const bool ray = std::abs(turn - std::round(turn)) * r * 3.0f < 0.12f;
            if (ray && r <= 1.4f) a = std::max(a, 0.9f - 0.6f * r);
            if (a > 0.02f) b.Set(x, y, WithAlpha(engine::art::Mix(core, rim, std::min(1.0f, r)), a));
        }
    for (const auto& g : {std::array{3, 4}, std::array{22, 3}, std::array{23, 28}, std::array{2, 27}}) {
        b.Set(g[0], g[1], engine::Color::White());
        for (const auto& d : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}})
            b.Set(g[0] + d[0], g[1] + d[1], WithAlpha(FromHex(0xFFF6D0), 0.6f));
    }
    return b;
}

// Paper flakes of five colours strewn over a square, each a short bar standing, lying or slanted,
// thinning out toward the edges so the burst reads round.
Bitmap Confetti() {
    using engine::art::FromHex;
    using engine::art::Hash01;
    constexpr int kSize = 48;
    constexpr uint32_t kColours[] = {0xE84A5A, 0xF2C232, 0x4AB0E8, 0x5AC85A, 0xC070E0};
    Bitmap b(kSize, kSize);
    for (uint32_t i = 0; i < 70; ++i) {
        const float x = 2 + Hash01(i, 1) * (kSize - 4), y = 2 + Hash01(i, 2) * (kSize - 4);
        const float dx = x - kSize / 2.0f, dy = y - kSize / 2.0f;
        if (dx * dx + dy * dy > (kSize / 2.0f) * (kSize / 2.0f) * Hash01(i, 3) * 1.4f) continue;
        const engine::Color c = FromHex(kColours[i % std::size(kColours)]);
        const int turn = static_cast<int>(Hash01(i, 4) * 3);
        const engine::Vector2 along = turn == 0 ? engine::Vector2{0, 1.5f} : turn == 1 ? engine::Vector2{1.5f, 0} : engine::Vector2{1.1f, 1.1f};
        b.StrokeLine({x - along.x, y - along.y}, {x + along.x, y + along.y}, 1.6f, c, false);
    }
    return b;
}

std::shared_ptr<engine::Texture2D> PaintEffect(const std::string& name) {
    using engine::art::Figure;
    const engine::Color white = engine::Color::White();
    if (name == "RainDrop") {
        // Flat and unringed: a streak of light, not a thing.
        engine::art::Bitmap b(4, 16);
        b.FillPolygon({{2, 0}, {3.5f, 12}, {2, 16}, {0.5f, 12}}, engine::art::WithAlpha(white, 0.8f), false);
        b.FillCircle(2, 13, 1.5f, white, false);
        return b.ToTexture(engine::FilterMode::Point);
    }
    if (name == "Bubble") {
        Figure f(10, 10);
        f.Flat().Circle(5, 5, 4.5f, engine::art::WithAlpha(white, 0.9f)).Circle(5, 5, 3.5f, engine::Color::Clear());
        f.Circle(5, 5, 3.5f, engine::art::WithAlpha(white, 0.18f)).Pixel(3, 3, white).Flat(false);
        return f.Finished().ToTexture(engine::FilterMode::Point);
    }
    if (name == "Rocket") {
        using engine::art::FromHex;
        Figure f(9, 24);
        f.Mirror().Poly({{0.5f, 21}, {3, 15}, {3, 21}}, FromHex(0x3A6AD0)).Mirror(false);  // fins
        f.Box(2.5f, 6, 4, 15, FromHex(0xE03040));
        f.Flat().Box(2.5f, 11, 4, 2, white).Flat(false);
        f.Poly({{2.5f, 6.5f}, {6.5f, 6.5f}, {4.5f, 1}}, FromHex(0xF2C232));  // the cone
        f.Flat().Line({4.5f, 21}, {4.5f, 24}, 1, FromHex(0x5A4A30)).Flat(false);  // the fuse
        return f.Paint();
    }
    if (name == "Spark") return Glint(5, 1, 1).ToTexture(engine::FilterMode::Point);
    if (name == "Twinkle") return Glint(9, 1, 3).ToTexture(engine::FilterMode::Point);
    if (name == "Flash") return BurstFlash(17).ToTexture(engine::FilterMode::Point);
    if (name == "EnchantAura") return EnchantGlow().ToTexture(engine::FilterMode::Point);
    if (name == "Confetti") return Confetti().ToTexture(engine::FilterMode::Point);
    if (name == "GoldShine") return GoldShine().ToTexture(engine::FilterMode::Point);
    return nullptr;
}

} // namespace

void EffectArt::Register() { engine::art::GeneratedArt::Register(kFolder, PaintEffect); }
