// Sections: the body segments · faces and Papa Klawz · the scene's pieces · registration.
#include "events/SnowmanArt.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/Enum.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockScriptableObject.h"

using engine::Color;
using engine::Vector2;
using engine::art::Bitmap;
using engine::art::FromHex;
using engine::art::Hash01;
using engine::art::Shade;
using engine::art::WithAlpha;

namespace {

// The index is the segment number, 0 at the bottom, in the same order as kSegmentSizes. The slash
// is part of the name: PaintSnowman compares it as a prefix, and the outline names strip it.
constexpr const char* kSegmentFolders[3] = {"Bottom/", "Middle/", "Top/"};
// Width and height of each segment's picture, bottom to top.
constexpr std::array<std::array<int, 2>, 3> kSegmentSizes{{{90, 72}, {76, 62}, {64, 54}}};
const Color kSnowInk = FromHex(0x1E2230);
const Color kSnowWhite{0.95f, 0.97f, 1.0f, 1};

// Hard textures use point filtering, which keeps the block's pixels square when scaled; the drawn
// pieces are smoothed.
std::shared_ptr<engine::Texture2D> SnowTexture(const Bitmap& b, bool hard = false) {
    return b.ToTexture(hard ? engine::FilterMode::Point : engine::FilterMode::Bilinear);
}

// ---- the body segments ----

Bitmap SegmentMask(int segment) {
    const auto [w, h] = kSegmentSizes[static_cast<size_t>(segment)];
    // One clear pixel is left on each side, and the corner radius is 30% of the height, 21.6 for
    // the bottom segment's 72. The painted segment and its empty slot share this mask, so they
    // cover the same area.
    Bitmap mask(w, h);
    mask.FillRoundRect({1, 1, static_cast<float>(w - 2), static_cast<float>(h - 2)}, static_cast<float>(h) * 0.3f, Color::White(), true);
    return mask;
}

// The block's picture across the segment's width (cut at the bottom), its pixels kept hard.
Color SampleTile(const engine::Texture2D& tile, int x, int y, int width) {
    // One scale, taken from the widths, serves both axes. A 16 by 16 tile over width 90 gives
    // 0.178 tile pixels per picture pixel, so column 89 reads tile column 15, while row 71 of the
    // bottom segment reads tile row 12 and the last three tile rows are cut off.
    const float scale = static_cast<float>(tile.width) / static_cast<float>(width);
    const int tx = static_cast<int>(static_cast<float>(x) * scale) % tile.width;
    const int ty = static_cast<int>(static_cast<float>(y) * scale * static_cast<float>(tile.height) / static_cast<float>(tile.width)) % tile.height;
    // Texture rows are stored from the bottom up while y counts from the top, so the row is
    // flipped.
    const engine::Color32 p = tile.pixels[static_cast<size_t>(tile.height - 1 - ty) * tile.width + tx];
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
}

// The picture a block's walls show: its first wall material's, else the block's own.
std::shared_ptr<engine::Texture2D> WallPicture(BlockIndex block) {
    const std::string name(engine::EnumName(block));
    const auto record = engine::Resources::Load<BlockScriptableObject>(BlockCatalog::kResourcePathPrefix + name);
    std::string path = BlockCatalog::kTexturePathPrefix + name;
    if (record && !record->BlockWallMaterial.empty() && !record->BlockWallMaterial.front().texture.empty())
        path = record->BlockWallMaterial.front().texture;
    const auto sprite = engine::Resources::Load<engine::Sprite>(path);
    // An empty picture counts as none, since SampleTile divides by its width and takes remainders
    // by both sizes.
    return sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0 ? sprite->texture : nullptr;
}

std::shared_ptr<engine::Texture2D> PaintSegment(int segment, BlockIndex block) {
    const auto tile = WallPicture(block);
    if (!tile) return nullptr;
    const Bitmap mask = SegmentMask(segment);
    const int w = mask.width(), h = mask.height();
    // Snow lies on the top: a band and a few drifts, kept inside the body.
    Bitmap snow(w, h);
    snow.FillRoundRect({6, 2, static_cast<float>(w - 12), static_cast<float>(h) * 0.14f}, 4, Color::White(), true);
    // Four drifts sit at 22%, 41%, 60% and 79% of the width. Their sizes come from a hash of
    // block, segment and index rather than from a random generator, so repainting gives the same
    // picture.
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(w) * (0.22f + 0.19f * static_cast<float>(i));
        const float r = static_cast<float>(h) * (0.07f + 0.05f * Hash01(static_cast<uint32_t>(block), static_cast<uint32_t>(segment), i));
        snow.FillCircle(x, static_cast<float>(h) * 0.16f, r, Color::White(), true);
    }
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = mask.Get(x, y).a;
            if (a <= 0) continue;
            // Round to the eye: lit from the top left, darker towards the bottom right.
            const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            // The factor runs from about 1.12 at the top left to 0.68 at the bottom right, so the
            // tile is brightened at one corner and darkened at the other.
            Color c = Shade(SampleTile(*tile, x, y, w), 1.12f - 0.32f * fy - 0.12f * fx);
            // Mixed in after the shading, so the snow keeps its own colour.
            c = engine::art::Mix(c, kSnowWhite, snow.Get(x, y).a);
            b.Set(x, y, WithAlpha(c, a));
        }
    b.Bevel(2, 0.18f, 0.3f);
    // Drawn after the bevel, so the bevel works on the body without its ink rim.
    b.Outline(kSnowInk);
    return SnowTexture(b, true);
}

std::shared_ptr<engine::Texture2D> PaintOutline(int segment) {
    // Paints the empty slot in two layers: a faint fill at 35% of the mask, then the dashes over
    // it.
    const Bitmap mask = SegmentMask(segment);
    Bitmap b(mask.width(), mask.height());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (const float a = mask.Get(x, y).a; a > 0) b.Set(x, y, WithAlpha(Color::White(), a * 0.35f));
    // A dashed rim: the slot waits for its block.
    Bitmap rim(mask.width(), mask.height());
    rim.FillRoundRect({1, 1, static_cast<float>(b.width() - 2), static_cast<float>(b.height() - 2)}, static_cast<float>(b.height()) * 0.3f,
                      Color::White(), true);
    // Three pixels further in than the rim on each side; subtracting it leaves a ring to put the
    // dashes on.
    Bitmap inner(mask.width(), mask.height());
    inner.FillRoundRect({4, 4, static_cast<float>(b.width() - 8), static_cast<float>(b.height() - 8)}, static_cast<float>(b.height()) * 0.26f,
                        Color::White(), true);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const float edge = rim.Get(x, y).a - inner.Get(x, y).a;
            // Dashes come from diagonal bands six pixels wide: a sum x + y of 12 to 17 is drawn,
            // 18 to 23 is left out.
            if (edge > 0 && ((x + y) / 6) % 2 == 0) b.Blend(x, y, Color::White(), edge);
        }
    return SnowTexture(b);
}

// ---- faces and Papa Klawz ----

// The coal smile: dots along a curve that rises at its ends.
void PaintSmileAt(Bitmap& b, float cx, float y, float halfWidth, float rise, int dots, float r, Color c) {
    // Needs at least two dots, as t divides by dots - 1. y grows downwards, so the offset makes
    // the middle hang low: with 6 dots and rise 4, t is -1, -0.6, -0.2 and so on, and the dots sit
    // 0, 2.56 and 3.84 below y.
    for (int i = 0; i < dots; ++i) {
        const float t = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(dots - 1);
        b.FillCircle(cx + t * halfWidth, y + rise * (1 - t * t), r, c, true);
    }
}

std::shared_ptr<engine::Texture2D> PaintGoogly() {
    // The same 64 by 54 as the top segment, so the face fits over it without scaling.
    Bitmap b(64, 54);
    for (float x : {22.0f, 42.0f}) {
        b.FillCircle(x, 20, 8.5f, kSnowInk, true);
        b.FillCircle(x, 20, 7.2f, Color::White(), true);
        b.FillCircle(x + 2, 22, 3.4f, kSnowInk, true);
        b.FillCircle(x + 0.5f, 18, 1.2f, Color::White(), true);
    }
    b.FillPolygon({{31, 26}, {31, 33}, {47, 30.5f}}, FromHex(0xF08A24), true);
    b.StrokeLine({34, 27.5f}, {35, 32}, 0.8f, FromHex(0xC0601A), true);
    PaintSmileAt(b, 32, 38, 12, 4, 6, 1.8f, kSnowInk);
    return SnowTexture(b);
}

// The pumpkin's carved faces, lit from inside.
std::shared_ptr<engine::Texture2D> PaintPumpkinFace(int look) {
    Bitmap b(64, 54);
    const Color glow = FromHex(0xFFD454);
    switch (look) {
    case 0:
        b.FillPolygon({{14, 25}, {27, 25}, {20.5f, 13}}, glow, true);
        b.FillPolygon({{37, 25}, {50, 25}, {43.5f, 13}}, glow, true);
        b.FillPolygon({{29, 32}, {35, 32}, {32, 26}}, glow, true);
        b.FillPolygon({{11, 35}, {53, 35}, {47, 46}, {17, 46}}, glow, true);
        for (float x : {22.0f, 36.0f}) b.FillRoundRect({x, 34, 6, 5}, 1, FromHex(0xC86A10), false);
        break;
    case 1:
        b.FillCircle(21, 20, 5.5f, glow, true);
        b.FillCircle(43, 20, 5.5f, glow, true);
        b.FillPolygon({{10, 32}, {20, 40}, {32, 43}, {44, 40}, {54, 32}, {44, 36}, {32, 38}, {20, 36}}, glow, true);
        break;
    default:
        b.FillPolygon({{12, 16}, {28, 22}, {14, 26}}, glow, true);
        b.FillPolygon({{52, 16}, {36, 22}, {50, 26}}, glow, true);
        b.FillPolygon({{12, 36}, {19, 42}, {25, 36}, {32, 42}, {39, 36}, {45, 42}, {52, 36}, {52, 41}, {45, 47}, {39, 41}, {32, 47}, {25, 41}, {19, 47}, {12, 41}},
                      glow, true);
        break;
    }
    b.Outline(FromHex(0x5A2A06));
    return SnowTexture(b);
}

// The shared head comes first, then the emote's eyes and mouth, then moustache and nose. That
// order keeps the moustache on top of whatever the emote drew.
std::shared_ptr<engine::Texture2D> PaintPapa(int emote) {
    Bitmap b(64, 64);
    const Color red = FromHex(0xD8302E), skin = FromHex(0xF8CDB0), beard = FromHex(0xFAFAFA), cheek = WithAlpha(FromHex(0xF27A7A), 0.6f);
    b.FillPolygon({{13, 22}, {51, 22}, {47, 8}, {32, 3}}, red, true);
    b.FillCircle(50, 9, 5, beard, true);
    b.FillCircle(32, 33, 14, skin, true);
    b.FillPolygon({{15, 36}, {49, 36}, {47, 50}, {32, 62}, {17, 50}}, beard, true);
    b.FillRoundRect({10, 18, 44, 8}, 4, beard, true);
    b.FillCircle(21, 36, 3, cheek, true);
    b.FillCircle(43, 36, 3, cheek, true);
    switch (emote) {
    case 0:
        for (float x : {26.0f, 38.0f}) b.FillCircle(x, 31, 2, kSnowInk, true);
        break;
    case 1:
        for (float x : {26.0f, 38.0f}) {
            b.StrokeLine({x - 3, 32}, {x, 29.5f}, 1.3f, kSnowInk, true);
            b.StrokeLine({x, 29.5f}, {x + 3, 32}, 1.3f, kSnowInk, true);
        }
        break;
    case 2:
        for (float x : {26.0f, 38.0f}) {
            b.FillCircle(x, 31, 3.4f, Color::White(), true);
            b.FillCircle(x, 31, 1.7f, kSnowInk, true);
        }
        b.FillCircle(32, 48, 3, kSnowInk, true);
        break;
    default:
        b.StrokeLine({23, 31}, {29, 31}, 1.3f, kSnowInk, true);
        b.FillCircle(38, 31, 2.2f, kSnowInk, true);
        b.FillPolygon({{24, 45}, {40, 45}, {32, 52}}, kSnowInk, true);
        b.FillPolygon({{26, 45.5f}, {38, 45.5f}, {32, 48}}, FromHex(0xE05050), true);
        break;
    }
    b.FillCircle(27, 41, 4.2f, beard, true);
    b.FillCircle(37, 41, 4.2f, beard, true);
    b.FillCircle(32, 37.5f, 2.8f, FromHex(0xF09A90), true);
    b.Outline(kSnowInk);
    return SnowTexture(b);
}

std::shared_ptr<engine::Texture2D> PaintRezodivaz() {
    Bitmap b(40, 48);
    const Color body = FromHex(0x7A4AC8);
    b.FillPolygon({{9, 16}, {13, 4}, {16, 14}}, body, true);
    b.FillPolygon({{31, 16}, {27, 4}, {24, 14}}, body, true);
    b.FillCircle(20, 28, 15, body, true);
    b.FillRoundRect({5, 28, 30, 20}, 6, body, true);
    for (float x : {14.0f, 26.0f}) {
        b.FillCircle(x, 25, 5, Color::White(), true);
        b.FillCircle(x + 1, 26, 2.4f, kSnowInk, true);
    }
    b.Outline(kSnowInk);
    return SnowTexture(b);
}

// ---- the scene's pieces ----

std::shared_ptr<engine::Texture2D> PaintPolaroid() {
    constexpr int w = 170, h = 240, border = 10, band = 52;
    Bitmap b(w, h);
    b.FillRoundRect({0, 0, w, h}, 3, FromHex(0xF7F4EA), true);
    // The photo's window, clear, with a thin shade inside its edge.
    for (int y = border; y < h - band; ++y)
        for (int x = border; x < w - border; ++x) {
            // The window spans x 10 to 159 and y 10 to 187, with the wide band left below it; its
            // outer two pixels are the shade.
            const bool rim = x < border + 2 || y < border + 2 || x >= w - border - 2 || y >= h - band - 2;
            // Set replaces the pixel; blending a clear colour would leave the paper there and no
            // opening.
            b.Set(x, y, rim ? WithAlpha(FromHex(0x8A8478), 0.8f) : Color::Clear());
        }
    b.Outline(WithAlpha(kSnowInk, 0.5f));
    return SnowTexture(b);
}

std::shared_ptr<engine::Texture2D> PaintBackdrop() {
    constexpr int w = 108, h = 192;
    Bitmap b(w, h);
    const Color top = FromHex(0x0C1436), low = FromHex(0x4A6AA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.Set(x, y, engine::art::Mix(top, low, static_cast<float>(y) / static_cast<float>(h)));
    // The stars keep to the upper 60% of the sky; a different second hash argument for each
    // property keeps place, size and brightness apart.
    for (uint32_t i = 0; i < 40; ++i) {
        const float x = Hash01(i, 1) * w, y = Hash01(i, 2) * h * 0.6f;
        b.FillCircle(x, y, 0.4f + 0.5f * Hash01(i, 3), WithAlpha(Color::White(), 0.5f + 0.5f * Hash01(i, 4)), true);
    }
    // The hills are circles centred below the picture: centre 250 and radius 90 put the top at row
    // 160, so just the cap shows. The ground strip is painted last and covers their feet.
    b.FillCircle(18, 250, 90, FromHex(0xC8D6F0), true);
    b.FillCircle(96, 262, 96, FromHex(0xDCE6F8), true);
    b.FillRoundRect({0, 172, w, 20}, 0, FromHex(0xEAF0FC), false);
    return SnowTexture(b);
}

std::shared_ptr<engine::Texture2D> PaintGlow() {
    constexpr int size = 96;
    Bitmap b(size, size);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - c) / c, dy = (static_cast<float>(y) + 0.5f - c) / c;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Squaring makes the light fall off fast near the centre: half way out, the alpha is
            // 0.25.
            if (d < 1) b.Set(x, y, WithAlpha(Color::White(), (1 - d) * (1 - d)));
        }
    return SnowTexture(b);
}

// One tongue of fire: a point on top, a round foot.
void PaintFlameAt(Bitmap& b, float x, float foot, float height, float width, Color c) {
    // y shrinks upwards, so the point is at foot - height. The wedge is widest 35% of the height
    // above the foot, and the circle rounds the bottom.
    b.FillPolygon({{x, foot - height}, {x + width * 0.55f, foot - height * 0.35f}, {x + width * 0.5f, foot}, {x - width * 0.5f, foot},
                   {x - width * 0.55f, foot - height * 0.35f}},
                  c, true);
    b.FillCircle(x, foot - width * 0.3f, width * 0.5f, c, true);
}

std::shared_ptr<engine::Texture2D> PaintFlames() {
    Bitmap b(128, 96);
    for (int i = 0; i < 6; ++i) {
        // Six tongues from x 12 to 116, 20.8 apart and 26 wide, so they overlap into one fire;
        // each gets a shorter yellow core over it.
        const float x = 12 + 20.8f * static_cast<float>(i);
        const float hgt = 48 + 36 * Hash01(static_cast<uint32_t>(i), 9);
        PaintFlameAt(b, x, 94, hgt, 26, FromHex(0xF0641E));
        PaintFlameAt(b, x, 94, hgt * 0.62f, 15, FromHex(0xFFC83C));
    }
    return SnowTexture(b);
}

// A four-pointed twinkle.
void PaintTwinkleAt(Bitmap& b, float x, float y, float r, Color c) {
    // The notches between the points lie at 22% of the radius on both axes: for r 10 the tips are
    // 10 from the centre and the notches 2.2 across and down.
    const float k = r * 0.22f;
    b.FillPolygon({{x, y - r}, {x + k, y - k}, {x + r, y}, {x + k, y + k}, {x, y + r}, {x - k, y + k}, {x - r, y}, {x - k, y - k}}, c, true);
}

std::shared_ptr<engine::Texture2D> PaintSparkles() {
    Bitmap b(128, 128);
    for (uint32_t i = 0; i < 9; ++i) {
        const float r = 5 + 9 * Hash01(i, 21);
        PaintTwinkleAt(b, 10 + Hash01(i, 22) * 108, 10 + Hash01(i, 23) * 108, r, i % 3 == 0 ? FromHex(0xFFF2A0) : Color::White());
    }
    return SnowTexture(b);
}

void PaintHeartAt(Bitmap& b, float x, float y, float r, Color c) {
    // Two lobes and a triangle: for r 10 the lobes are centred 5 to each side with radius 5.5, so
    // they meet in the middle, and the tip is 12.5 below y.
    b.FillCircle(x - r * 0.5f, y, r * 0.55f, c, true);
    b.FillCircle(x + r * 0.5f, y, r * 0.55f, c, true);
    b.FillPolygon({{x - r * 1.02f, y + r * 0.15f}, {x + r * 1.02f, y + r * 0.15f}, {x, y + r * 1.25f}}, c, true);
}

std::shared_ptr<engine::Texture2D> PaintHearts() {
    Bitmap b(128, 96);
    for (uint32_t i = 0; i < 6; ++i) {
        const float r = 7 + 7 * Hash01(i, 31);
        PaintHeartAt(b, 14 + Hash01(i, 32) * 100, 10 + Hash01(i, 33) * 70, r, i % 2 == 0 ? FromHex(0xF25A8A) : FromHex(0xFF9AC0));
    }
    return SnowTexture(b);
}

std::shared_ptr<engine::Texture2D> PaintSunglasses() {
    Bitmap b(56, 20);
    b.StrokeLine({4, 6}, {52, 6}, 2, kSnowInk, true);
    for (float x : {5.0f, 31.0f}) {
        b.FillRoundRect({x, 4, 20, 13}, 5, kSnowInk, true);
        b.StrokeLine({x + 4, 8}, {x + 8, 6.5f}, 1.4f, WithAlpha(Color::White(), 0.8f), true);
    }
    return SnowTexture(b);
}

std::shared_ptr<engine::Texture2D> PaintMarker() {
    Bitmap b(24, 24);
    b.FillPolygon({{20, 3}, {20, 21}, {4, 12}}, Color::White(), true);
    b.Outline(WithAlpha(kSnowInk, 0.6f));
    return SnowTexture(b);
}

// ---- registration ----

// "<Folder>/<Block>" or "<Name><n>" with n below count.
std::optional<int> SnowNumbered(const std::string& rest, const std::string& name, int count) {
    // Exactly one character may follow the name, so "Papa2" gives 2 while "Papa" and "Papa12" give
    // nothing. A letter falls outside 0 to count - 1 and is refused too; count can be 10 at most.
    if (rest.size() != name.size() + 1 || rest.compare(0, name.size(), name) != 0) return std::nullopt;
    const int n = rest.back() - '0';
    return n >= 0 && n < count ? std::optional<int>(n) : std::nullopt;
}

std::shared_ptr<engine::Texture2D> PaintSnowman(const std::string& rest) {
    for (int s = 0; s < 3; ++s) {
        const std::string folder = kSegmentFolders[s];
        // A matched folder settles the request: an unknown block name gives null and the names
        // below are not tried.
        if (rest.compare(0, folder.size(), folder) != 0) continue;
        const auto block = engine::EnumParse<BlockIndex>(rest.substr(folder.size()));
        return block ? PaintSegment(s, *block) : nullptr;
    }
    for (int s = 0; s < 3; ++s) {
        std::string name = std::string("Outline/") + kSegmentFolders[s];
        // The outline names carry no trailing slash, as in "Outline/Bottom"; OutlinePath strips it
        // the same way, and the two must agree.
        name.pop_back();
        if (rest == name) return PaintOutline(s);
    }
    if (auto n = SnowNumbered(rest, "Face/Pumpkin", SnowmanArt::kPumpkinFaces)) return PaintPumpkinFace(*n);
    if (auto n = SnowNumbered(rest, "Papa", SnowmanArt::kPapaEmotes)) return PaintPapa(*n);
    // Built at the first request that gets this far; a name must match exactly. A new piece needs
    // its entry here, or its path gives null.
    static const std::map<std::string, std::function<std::shared_ptr<engine::Texture2D>()>> named{
        {"Face/Googly", PaintGoogly}, {"Polaroid", PaintPolaroid}, {"Backdrop", PaintBackdrop},   {"Glow", PaintGlow},
        {"Flames", PaintFlames},      {"Sparkles", PaintSparkles}, {"Hearts", PaintHearts},     {"Sunglasses", PaintSunglasses},
        {"Marker", PaintMarker},      {"Rezodivaz", PaintRezodivaz}};
    const auto it = named.find(rest);
    return it == named.end() ? nullptr : it->second();
}

} // namespace

std::string SnowmanArt::SegmentPath(int segment, BlockIndex block) {
    // An out-of-range segment is held to the nearest one, so -1 gives the bottom and 5 the top.
    // The block's enum name is what PaintSnowman parses back.
    return std::string(kFolder) + kSegmentFolders[segment < 0 ? 0 : (segment > 2 ? 2 : segment)] + std::string(engine::EnumName(block));
}

std::string SnowmanArt::OutlinePath(int segment) {
    std::string folder = kSegmentFolders[segment < 0 ? 0 : (segment > 2 ? 2 : segment)];
    folder.pop_back();
    return std::string(kFolder) + "Outline/" + folder;
}

// PaintSnowman compares names without kFolder, so it has to be given the part of the path behind
// that folder.
void SnowmanArt::Register() { engine::art::GeneratedArt::Register(kFolder, PaintSnowman); }
