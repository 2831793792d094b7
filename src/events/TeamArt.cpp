#include "events/TeamArt.h"

#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::art::Bitmap;
using engine::art::FromHex;
using engine::art::Mix;
using engine::art::Shade;

constexpr int kSize = 96;
constexpr float kMid = kSize / 2.0f;

enum class Emblem { Arrows, Roses, Sweets };

struct Look {
    std::string_view name;
    Emblem emblem;
    uint32_t badge;   // the team's colour
    uint32_t ink;     // the emblem's main colour
    uint32_t accent;  // its second colour
};

constexpr Look kLooks[] = {
    {"Arrows", Emblem::Arrows, 0xE0405E, 0xFFE4EA, 0xF2C94C},
    {"Roses", Emblem::Roses, 0xA848D0, 0xE8305A, 0x4CB050},
    {"Sweets", Emblem::Sweets, 0xF0962C, 0xFFF4E0, 0xE8407A},
};

// A heart of two lobes and a point, centred at (cx, cy), w wide.
void Heart(Bitmap& b, float cx, float cy, float w, Color c) {
    const float r = w * 0.27f;
    b.FillCircle(cx - r, cy - r * 0.4f, r, c, true);
    b.FillCircle(cx + r, cy + -r * 0.4f, r, c, true);
    b.FillPolygon({{cx - 2 * r + 0.6f, cy}, {cx + 2 * r - 0.6f, cy}, {cx, cy + w * 0.62f}}, c, true);
}

void PaintArrows(Bitmap& b, const Look& l) {
    Heart(b, kMid, 40, 46, FromHex(l.ink));
    // The arrow through it, from the lower left to the upper right.
    const Color shaft = FromHex(l.accent);
    b.StrokeLine({20, 76}, {72, 24}, 4, shaft, true);
    b.FillPolygon({{80, 16}, {64, 22}, {74, 32}}, shaft, true);
    for (float k : {0.0f, 7.0f}) {
        b.StrokeLine({22 + k, 74 - k}, {14 + k, 72 - k}, 3, shaft, true);
        b.StrokeLine({22 + k, 74 - k}, {24 + k, 82 - k}, 3, shaft, true);
    }
}

void PaintRoses(Bitmap& b, const Look& l) {
    const Color leaf = FromHex(l.accent), petal = FromHex(l.ink);
    b.StrokeLine({kMid, 50}, {kMid, 82}, 4, Shade(leaf, 0.8f), true);
    b.FillPolygon({{kMid, 70}, {30, 60}, {26, 70}, {36, 76}}, leaf, true);
    b.FillPolygon({{kMid, 66}, {66, 56}, {70, 66}, {60, 72}}, leaf, true);
    // Five outer petals around the bloom, then rings inward, each a shade deeper.
    const Vector2 petals[] = {{48, 22}, {63, 33}, {57, 50}, {39, 50}, {33, 33}};
    for (const Vector2& p : petals) b.FillCircle(p.x, p.y, 11, Shade(petal, 0.85f), true);
    b.FillCircle(kMid, 38, 14, petal, true);
    b.FillCircle(kMid + 1, 37, 9, Shade(petal, 0.8f), true);
    b.FillCircle(kMid + 2, 36, 5, Shade(petal, 0.65f), true);
}

void PaintSweets(Bitmap& b, const Look& l) {
    const Color wrapper = FromHex(l.accent), sweet = FromHex(l.ink);
    b.FillPolygon({{30, kMid}, {12, 32}, {12, 64}}, wrapper, true);
    b.FillPolygon({{66, kMid}, {84, 32}, {84, 64}}, wrapper, true);
    b.FillCircle(kMid, kMid, 20, sweet, true);
    // Slanted stripes, short enough to stay on the sweet.
    for (float x : {-7.0f, 5.0f})
        b.FillPolygon({{kMid + x - 1, kMid - 13}, {kMid + x + 4, kMid - 13}, {kMid + x - 1, kMid + 13}, {kMid + x - 6, kMid + 13}},
                      wrapper, true);
}

std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    const Look* look = nullptr;
    for (const Look& l : kLooks)
        if (l.name == rest) look = &l;
    if (!look) return nullptr;
    Bitmap b(kSize, kSize);
    const Color badge = FromHex(look->badge);
    // A round badge lit from the top left, with a dark rim, as the game's medals are.
    b.FillCircle(kMid, kMid, 46, Shade(badge, 0.5f), true);
    b.FillCircle(kMid - 1, kMid - 1, 42, badge, true);
    b.FillCircle(kMid - 6, kMid - 8, 30, Mix(badge, Color::White(), 0.12f), true);
    switch (look->emblem) {
        case Emblem::Arrows: PaintArrows(b, *look); break;
        case Emblem::Roses: PaintRoses(b, *look); break;
        case Emblem::Sweets: PaintSweets(b, *look); break;
    }
    return b.ToTexture(engine::FilterMode::Bilinear);
}

} // namespace

void TeamArt::Register() { engine::art::GeneratedArt::Register(kFolder, Paint); }
