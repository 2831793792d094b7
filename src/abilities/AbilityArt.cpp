#include "abilities/AbilityArt.h"

#include "core/ResourceManager.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Lettering.h"

namespace {

using engine::art::Bitmap;
using engine::art::FromHex;

struct Icon {
    std::string_view name;
    std::string_view letters;
    Rarity rarity;
};

// Every icon an ability names, with the letters it shows and the rarity it wears (the ability's
// own: a test holds the two together).
constexpr Icon kIcons[] = {
    {"Drill", "DR", Rarity::Common},
    {"EnchantSpell", "EN", Rarity::Common},
    {"CritChancePotion", "CP", Rarity::Common},
    {"BlockRandomizer", "BR", Rarity::Common},
    {"TNT", "TNT", Rarity::Common},
    {"Bucket", "BU", Rarity::Rare},
    {"LuckPotion", "LP", Rarity::Rare},
    {"PPSBoostPotion", "PPS", Rarity::Rare},
    {"PotionOfStrength", "ST", Rarity::Rare},
    {"Reload", "RL", Rarity::Rare},
    {"Snowball", "SB", Rarity::Rare},
    {"Buffer", "BF", Rarity::Epic},
    {"Anvil", "AN", Rarity::Epic},
    {"Potato", "PO", Rarity::Epic},
    {"BlockDiscovery", "BD", Rarity::Legendary},
    {"AllStatBoostPotion", "AS", Rarity::Legendary},
    {"Teleport", "TP", Rarity::Legendary},
    {"FrostAura", "FA", Rarity::Legendary},
};

// The bucket's liquids, as the band across its lower part.
struct Liquid {
    std::string_view suffix;
    uint32_t colour;
};
constexpr Liquid kLiquids[] = {{"-water", 0x3A7BD5}, {"-lava", 0xFF6A1A}, {"-radiation", 0x7CE83A}};

constexpr int kSize = 64;
const engine::Color kInk{1, 1, 1, 1};
const engine::Color kShadow{0, 0, 0, 0.55f};
const engine::Color kRim{0.08f, 0.08f, 0.1f, 1};

Bitmap Badge(engine::Color face) {
    Bitmap b(kSize, kSize);
    b.FillRoundRect({2, 2, kSize - 4.0f, kSize - 4.0f}, 12, face, true);
    b.Bevel(4, 0.25f, 0.3f);
    b.Outline(kRim);
    return b;
}

std::shared_ptr<engine::Texture2D> Paint(const std::string& name) {
    if (name == "EmptySlot") {
        Bitmap b = Badge({0.2f, 0.21f, 0.25f, 0.9f});
        engine::art::DrawLetters(b, "+", {14, 14, 36, 36}, {0.6f, 0.62f, 0.68f, 1}, kShadow);
        return b.ToTexture(engine::FilterMode::Bilinear);
    }
    std::string_view base = name;
    const Liquid* liquid = nullptr;
    for (const Liquid& l : kLiquids)
        if (base.size() > l.suffix.size() && base.substr(base.size() - l.suffix.size()) == l.suffix) {
            base.remove_suffix(l.suffix.size());
            liquid = &l;
        }
    if (liquid && base != "Bucket") return nullptr;
    const auto look = AbilityArt::LookOf(base);
    if (!look) return nullptr;
    Bitmap b = Badge(ResourceManager::GetColorForRarity(look->rarity));
    if (liquid) b.FillRoundRect({8, 40, kSize - 16.0f, 14}, 5, FromHex(liquid->colour), true);
    engine::art::DrawLetters(b, look->letters, {8, 10, kSize - 16.0f, liquid ? 28.0f : 44.0f}, kInk, kShadow);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

} // namespace

std::optional<AbilityArt::Look> AbilityArt::LookOf(std::string_view name) {
    for (const Icon& icon : kIcons)
        if (icon.name == name) return Look{icon.letters, icon.rarity};
    return std::nullopt;
}

void AbilityArt::Register() { engine::art::GeneratedArt::Register(kFolder, Paint); }
