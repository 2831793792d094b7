/*
 * Paints furnace frames on request: Register ties the path prefix to the painter, which splits the
 * rest of a name into look and frame number and draws the matching picture. Frames builds names in
 * that same form, so the two must change together.
 */
#include "items/FurnaceArt.h"

#include <cstdint>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"

namespace {

using engine::art::Bitmap;
using engine::art::FromHex;

struct Look {
    const char* name;
    uint32_t body, fire, glow;
};
// The atomic furnace burns green; the cauldron is a dark pot over purple fire; the oven is brick.
constexpr Look kLookColours[] = {
    {"Furnace", 0x6E6E73, 0xFF8A1E, 0xFFE27A},
    {"Nuke", 0x4C5A52, 0x5CFF5C, 0xDFFFC8},
    {"Cauldron", 0x2E2A33, 0xA24CFF, 0xF0D2FF},
    {"Oven", 0x9A4A32, 0xFF6A1E, 0xFFD07A},
};

std::shared_ptr<engine::Texture2D> PaintFurnaceArt(const std::string& rest) {
    const size_t cut = rest.rfind('_');
    // Exactly one character may follow the last underscore: "Furnace_2" has 9 characters and its
    // underscore at 7, so 7 + 2 fits.
    if (cut == std::string::npos || cut + 2 != rest.size()) return nullptr;
    // A character that is no digit lands outside 0 to kFrames - 1 and is refused by the next test.
    const int frame = rest[cut + 1] - '0';
    if (frame < 0 || frame >= FurnaceArt::kFrames) return nullptr;
    for (const Look& look : kLookColours) {
        if (rest.substr(0, cut) != look.name) continue;
        constexpr float S = 96;
        Bitmap b(static_cast<int>(S), static_cast<int>(S));
        const engine::Color body = FromHex(look.body);
        b.FillRoundRect({8, 10, S - 16, S - 14}, 10, body, true);
        b.FillRoundRect({8, 10, S - 16, 12}, 6, engine::art::Shade(body, 1.25f), true);  // the top slab
        // The mouth, and a fire that stands higher on each frame.
        b.FillRoundRect({24, 44, S - 48, 38}, 8, FromHex(0x1A1414), true);
        // Frames 0 to 3 give heights 12, 18, 24 and 30, which put the outer flame's tip at y 60,
        // 54, 48 and 42; y grows downward.
        const float h = 12.0f + 6.0f * static_cast<float>(frame);
        b.FillPolygon({{30, 80}, {S / 2, 80 - h - 8}, {S - 30, 80}}, FromHex(look.fire), true);
        b.FillPolygon({{40, 80}, {S / 2, 80 - h * 0.6f}, {S - 40, 80}}, FromHex(look.glow), true);
        b.Outline(FromHex(0x1A1A1A));
        b.Bevel(3, 1.2f, 0.7f);
        return b.ToTexture(engine::FilterMode::Bilinear);
    }
    return nullptr;
}

} // namespace

void FurnaceArt::Register() { engine::art::GeneratedArt::Register(kPathPrefix, PaintFurnaceArt); }

std::vector<std::string> FurnaceArt::Frames(const std::string& look) {
    std::vector<std::string> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back(kPathPrefix + look + "_" + std::to_string(i));
    return frames;
}
