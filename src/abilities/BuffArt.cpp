#include "abilities/BuffArt.h"

#include <string_view>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Lettering.h"

namespace {

using engine::art::Bitmap;
using engine::art::FromHex;

struct BuffArtIcon {
    std::string_view source;
    std::string_view letters;
    uint32_t colour;
};

// One icon per buff source; the colour tells the stat family (damage, picks, luck, blocks, chests).
constexpr BuffArtIcon kBuffArtIcons[] = {
    {"SolarPickaxe", "SO", 0xE8792B},   {"LunarPickaxe", "LU", 0x6F7FD8}, {"BossPPSBoost", "BS", 0xD8463A},
    {"OcelotCritBuff", "OC", 0xE0B030}, {"AdViewPPSBoost", "AD", 0x3FAF5A}, {"AdViewPPSBoostElite", "EL", 0xB07CE8},
    {"PotOfGoldLuck", "PG", 0x2FB37A},  {"ForkPickaxe", "FK", 0x8A8F98},  {"LumpOfCoal", "LC", 0x4A4A50},
    {"GiftKlawz", "GK", 0xC04A8E},      {"CloverLucky", "CL", 0x4CC04C},
};

// Grey for no boost, then from green to gold as the stock grows.
constexpr uint32_t kLevels[] = {0x6A6D75, 0x3FAF5A, 0x7DBA3A, 0xC9B530, 0xE8902B, 0xF0C040};

constexpr int kBuffArtSize = 64;
const engine::Color kBuffArtInk{1, 1, 1, 1};
const engine::Color kBuffArtShadow{0, 0, 0, 0.55f};
const engine::Color kBuffArtRim{0.08f, 0.08f, 0.1f, 1};

std::shared_ptr<engine::Texture2D> Round(engine::Color face, std::string_view letters) {
    Bitmap b(kBuffArtSize, kBuffArtSize);
    b.FillCircle(kBuffArtSize / 2.0f, kBuffArtSize / 2.0f, kBuffArtSize / 2.0f - 2, face, true);
    b.Bevel(4, 0.25f, 0.3f);
    b.Outline(kBuffArtRim);
    engine::art::DrawLetters(b, letters, {12, 16, kBuffArtSize - 24.0f, 32}, kBuffArtInk, kBuffArtShadow);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

std::shared_ptr<engine::Texture2D> PaintStatus(const std::string& name) {
    for (const BuffArtIcon& icon : kBuffArtIcons)
        if (icon.source == name) return Round(FromHex(icon.colour), icon.letters);
    return nullptr;
}

std::shared_ptr<engine::Texture2D> PaintBoost(const std::string& name) {
    constexpr std::string_view prefix = "Level";
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return nullptr;
    const int level = name.back() - '0';
    if (level < 0 || level >= static_cast<int>(std::size(kLevels))) return nullptr;
    const char digits[] = {static_cast<char>('0' + level), '\0'};
    Bitmap b(kBuffArtSize, kBuffArtSize);
    b.FillCircle(kBuffArtSize / 2.0f, kBuffArtSize / 2.0f, kBuffArtSize / 2.0f - 2, FromHex(kLevels[level]), true);
    // One notch along the rim per level.
    for (int i = 0; i < level; ++i) b.FillCircle(12.0f + static_cast<float>(i) * 10.0f, 52, 3.5f, kBuffArtInk, true);
    b.Bevel(4, 0.25f, 0.3f);
    b.Outline(kBuffArtRim);
    engine::art::DrawLetters(b, digits, {12, 12, kBuffArtSize - 24.0f, 30}, kBuffArtInk, kBuffArtShadow);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

} // namespace

void BuffArt::Register() {
    engine::art::GeneratedArt::Register(kStatusFolder, PaintStatus);
    engine::art::GeneratedArt::Register(kBoostFolder, PaintBoost);
}
