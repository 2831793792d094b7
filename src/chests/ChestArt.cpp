#include "chests/ChestArt.h"

#include <string_view>

#include "chests/ChestSize.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"

namespace {

// The first entry whose fragment the kind's name holds gives its colour.
struct Flavor {
    std::string_view fragment;
    uint32_t rgb;
};
constexpr Flavor kFlavors[] = {
    {"supermagical", 0xB04AE8}, {"diamond", 0x5AD8F0}, {"gold", 0xE8B830},  {"silver", 0xC8CDD6},
    {"iron", 0x8A8F98},         {"ender", 0x1E8A7A},   {"pumpkin", 0xF08020}, {"spooky", 0xF08020},
    {"harvest", 0xC89030},      {"winter", 0xA8D8F8},  {"easter", 0xF0A0D0}, {"heart", 0xE0406A},
    {"qpid", 0xE0406A},         {"lucky", 0x40B050},   {"bossrush", 0xD03A2A}, {"mlparty", 0xE07050},
    {"tutorial", 0x9C6A35},     {"free", 0x9C6A35},    {"pickaxe", 0xF2C94C}, {"picksink", 0x6A4A1A},
};

constexpr int kChestArtSize = 32;
constexpr std::string_view kOpenSuffix = "/Open";

// A chest in the pickaxes' pixels: a body and lid in the kind's colour with darker bands, a
// brass lock, a gem on the lid of a bought one; open, the lid stands up behind a glow of what
// lies inside.
std::shared_ptr<engine::Texture2D> PaintChest(engine::Color flavor, bool premium, bool open) {
    using engine::art::Mix;
    using engine::art::Shade;
    const engine::Color band = Shade(flavor, 0.6f), brass = engine::art::FromHex(0xF2C232);
    engine::art::Figure f(kChestArtSize, kChestArtSize);
    if (open) {
        f.Box(3, 4, 26, 10, Shade(flavor, 0.85f), 3);  // the lid, thrown back
        f.Flat().Box(5, 6, 22, 7, Shade(flavor, 0.4f), 2).Flat(false);
        f.Box(3, 13, 26, 4, engine::art::FromHex(0x2A1A10), 1);  // the inside
        f.Flat().Ellipse(16, 14, 10, 3.5f, Mix(brass, engine::Color::White(), 0.4f)).Flat(false);
    } else {
        f.Box(3, 6, 26, 10, Mix(flavor, engine::Color::White(), 0.12f), 4);
    }
    f.Box(3, 15, 26, 14, flavor, 1);
    f.Flat().Mirror().Box(6, 15, 3, 14, band).Mirror(false);
    if (!open) f.Mirror().Box(6, 6, 3, 10, band).Mirror(false);
    f.Box(3, 15, 26, 2, band).Flat(false);
    f.Box(13.5f, open ? 16 : 13, 5, 6, brass, 1);
    f.Flat().Pixel(16, open ? 18 : 15, engine::art::FromHex(0x2A1A10)).Flat(false);
    if (premium) {
        const float y = open ? 8.5f : 9.5f;
        const engine::Color gem = engine::art::FromHex(0xE0306A);
        f.Poly({{16, y - 3.5f}, {19.5f, y}, {16, y + 3.5f}, {12.5f, y}}, gem);
        f.Flat().Pixel(15, static_cast<int>(y) - 1, Mix(gem, engine::Color::White(), 0.6f)).Flat(false);
    }
    return f.Paint();
}

std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    std::string_view name = rest;
    const bool open = name.ends_with(kOpenSuffix);
    if (open) name.remove_suffix(kOpenSuffix.size());
    const auto size = engine::EnumParse<ChestSize>(name);
    if (!size) return nullptr;
    return PaintChest(ChestArt::FlavorColor(*size), name.find("premium") != std::string_view::npos, open);
}

} // namespace

engine::Color ChestArt::FlavorColor(ChestSize size) {
    const std::string_view name = engine::EnumName(size);
    for (const Flavor& f : kFlavors)
        if (name.find(f.fragment) != std::string_view::npos) return engine::art::FromHex(f.rgb);
    // A boss's chest: a colour of its own from its name, never too dark to read.
    const uint32_t h = engine::art::HashName(name.data(), name.size());
    auto channel = [h](int shift) { return 0.35f + 0.6f * static_cast<float>((h >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1};
}

std::string ChestArt::SpritePath(ChestSize size) { return kFolder + std::string(engine::EnumName(size)); }

std::string ChestArt::OpenSpritePath(ChestSize size) { return SpritePath(size) + std::string(kOpenSuffix); }

void ChestArt::Register() { engine::art::GeneratedArt::Register(kFolder, Paint); }
