#pragma once
// Measures of generated pictures for the art tests: a hash of the pixels (to pin them), the
// statistics by which two pictures tell apart (mean colour, contrast, edges), the contrast ratio
// of text over a colour as readability guidelines define it, and the strips of blocks and
// pickaxes that the window shows and the tests compare.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "mining/BlockIndex.h"
#include "pickaxes/Pickaxe.h"

namespace tw::test {

// Every material family, from many biomes.
inline constexpr BlockIndex kBlockStrip[] = {
    BlockIndex::Dirt,       BlockIndex::Wood,        BlockIndex::Pumpkin,   BlockIndex::Sand,      BlockIndex::Cactus,
    BlockIndex::Sandstone,  BlockIndex::Glass,       BlockIndex::Ice,       BlockIndex::Snow,      BlockIndex::Stone,
    BlockIndex::Coal,       BlockIndex::Iron,        BlockIndex::Gold,      BlockIndex::Diamond,   BlockIndex::Netherrack,
    BlockIndex::Netherbrick, BlockIndex::Glowstone,  BlockIndex::Junglelog, BlockIndex::Orchid,    BlockIndex::Coral,
    BlockIndex::Cheese,     BlockIndex::Moonrock,    BlockIndex::MagmaBlock, BlockIndex::Amethyst};
// Every shape, pickaxes with damage of their own and without.
inline constexpr Pickaxe kPickaxeStrip[] = {Pickaxe::Wood,    Pickaxe::Stone,     Pickaxe::Gold,     Pickaxe::Diamond,
                                            Pickaxe::Ruby,    Pickaxe::Trident,   Pickaxe::Fire,     Pickaxe::MythicHammer,
                                            Pickaxe::Rainbow, Pickaxe::MagicWand, Pickaxe::Amethyst, Pickaxe::Clover};

inline uint32_t PixelHash(const engine::Texture2D& t) {
    uint32_t h = 2166136261u;
    auto mix = [&h](uint8_t v) { h = (h ^ v) * 16777619u; };
    for (const engine::Color32& p : t.pixels) mix(p.r), mix(p.g), mix(p.b), mix(p.a);
    return h;
}

inline std::shared_ptr<engine::Texture2D> Picture(const std::string& path) {
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    return sprite ? sprite->texture : nullptr;
}

// Pictures that must paint the same pixels on every run and machine: each path with its hash.
struct PinnedPicture {
    std::string path;
    uint32_t hash;
};
inline void ExpectPinned(const std::vector<PinnedPicture>& pins) {
    for (const PinnedPicture& pin : pins) {
        SCOPED_TRACE(pin.path);
        auto t = Picture(pin.path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(PixelHash(*t), pin.hash);
    }
}

// Over the opaque pixels: mean colour (0..255 per channel), spread of brightness and mean
// brightness step between neighbours.
struct PictureStats {
    double r = 0, g = 0, b = 0, spread = 0, edges = 0;

    // How far apart two pictures look: the larger of the colour distance and the texture measures.
    double DistanceTo(const PictureStats& o) const {
        const double colour = std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
        return std::max({colour, 2 * std::abs(spread - o.spread), 2 * std::abs(edges - o.edges)});
    }
};

inline PictureStats StatsOf(const engine::Texture2D& t) {
    PictureStats s;
    auto luma = [&t](int x, int y) {
        const engine::Color32 p = t.pixels[static_cast<size_t>(y) * t.width + x];
        return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
    };
    double n = 0, sum = 0, sum2 = 0, steps = 0, stepCount = 0;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const engine::Color32 p = t.pixels[static_cast<size_t>(y) * t.width + x];
            if (p.a < 128) continue;
            s.r += p.r, s.g += p.g, s.b += p.b;
            const double l = luma(x, y);
            sum += l, sum2 += l * l, ++n;
            if (x + 1 < t.width) steps += std::abs(l - luma(x + 1, y)), ++stepCount;
            if (y + 1 < t.height) steps += std::abs(l - luma(x, y + 1)), ++stepCount;
        }
    if (n == 0) return s;
    s.r /= n, s.g /= n, s.b /= n;
    s.spread = std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
    s.edges = stepCount > 0 ? steps / stepCount : 0;
    return s;
}

// Relative luminance of an sRGB colour (channels 0..1).
inline double RelativeLuminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

inline double ContrastRatio(double l1, double l2) {
    const double hi = std::max(l1, l2), lo = std::min(l1, l2);
    return (hi + 0.05) / (lo + 0.05);
}

} // namespace tw::test
