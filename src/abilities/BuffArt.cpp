#include "abilities/BuffArt.h"

#include "abilities/IconFigureArt.h"

#include <string_view>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Lettering.h"
#include "items/ItemArt.h"

namespace {

using engine::art::Bitmap;
using engine::art::FromHex;

using engine::art::Figure;

// A boss's trophy, the thing its buff is paid with.
void Trophy(Figure& f) { ItemArt::DrawNamed(f, "BossItem"); }
void Gift(Figure& f) { ItemArt::DrawNamed(f, "SantaGift"); }
void AdTelevision(Figure& f) { IconFigures::Television(f, FromHex(0x7AD0F0)); }
// The subscriber's television wears a star.
void EliteTelevision(Figure& f) {
    AdTelevision(f);
    IconFigures::CornerMark(f, [](Figure& mark) { ItemArt::DrawNamed(mark, "Spark"); });
}

struct BuffArtIcon {
    std::string_view source;
    void (*thing)(Figure&);
    uint32_t colour;
};

// One badge per buff source: the thing it comes from on a face whose colour tells the stat
// family (damage, picks, luck, blocks, chests).
constexpr BuffArtIcon kBuffArtIcons[] = {
    {"SolarPickaxe", IconFigures::Sun, 0xE8792B},         {"LunarPickaxe", IconFigures::Moon, 0x6F7FD8},
    {"BossPPSBoost", Trophy, 0xD8463A},                   {"OcelotCritBuff", IconFigures::CatFace, 0x3F9A4A},
    {"AdViewPPSBoost", AdTelevision, 0x3FAF5A},           {"AdViewPPSBoostElite", EliteTelevision, 0xB07CE8},
    {"PotOfGoldLuck", IconFigures::PotOfGold, 0x2FB37A},  {"ForkPickaxe", IconFigures::Fork, 0xB07A40},
    {"LumpOfCoal", IconFigures::Coal, 0xB07A40},          {"GiftKlawz", Gift, 0xC04A8E},
    {"CloverLucky", IconFigures::Clover, 0xE8C040},
};

// Grey for no boost, then from green to gold as the stock grows.
constexpr uint32_t kLevels[] = {0x6A6D75, 0x3FAF5A, 0x7DBA3A, 0xC9B530, 0xE8902B, 0xF0C040};

constexpr int kBuffArtSize = 64;
const engine::Color kBuffArtInk{1, 1, 1, 1};
const engine::Color kBuffArtShadow{0, 0, 0, 0.55f};
const engine::Color kBuffArtRim{0.08f, 0.08f, 0.1f, 1};

// The badge's round face, lit from the top left and ringed.
Bitmap Face(engine::Color face) {
    Bitmap b(kBuffArtSize, kBuffArtSize);
    b.FillCircle(kBuffArtSize / 2.0f, kBuffArtSize / 2.0f, kBuffArtSize / 2.0f - 2, face, true);
    b.Bevel(4, 0.25f, 0.3f);
    b.Outline(kBuffArtRim);
    return b;
}

std::shared_ptr<engine::Texture2D> PaintStatus(const std::string& name) {
    for (const BuffArtIcon& icon : kBuffArtIcons) {
        if (icon.source != name) continue;
        // The thing in the pickaxes' pixels, kept inside the round face, at twice its pixels.
        Figure f(ItemArt::kSize, ItemArt::kSize);
        f.Place(4, 4, 0.75f);
        icon.thing(f);
        Bitmap b = Face(FromHex(icon.colour));
        b.Over(f.Finished(), 0, 0, kBuffArtSize / ItemArt::kSize);
        return b.ToTexture(engine::FilterMode::Point);
    }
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
