#include "chests/ChestArt.h"

#include <string_view>

#include "chests/ChestSize.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Pictograms.h"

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

std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    const auto size = engine::EnumParse<ChestSize>(rest);
    if (!size) return nullptr;
    const engine::Color ink = ChestArt::FlavorColor(*size);
    return engine::art::PaintIcon({engine::art::Pictogram::Chest, ink, engine::art::Mix(ink, engine::Color::White(), 0.6f)});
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

void ChestArt::Register() { engine::art::GeneratedArt::Register(kFolder, Paint); }
