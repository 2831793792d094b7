/*
 * Paints ability icons and field objects on request, through two painters that Register hands to
 * GeneratedArt, one for each folder. An icon is a badge in its rarity's colour with the ItemArt
 * figure laid over it; an object is the figure alone. The tables of names decide what exists, and
 * a name outside them yields a null texture.
 */
#include "abilities/AbilityArt.h"

#include "core/ResourceManager.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Lettering.h"
#include "items/ItemArt.h"

namespace {

using engine::art::Bitmap;

struct Icon {
    std::string_view name;
    Rarity rarity;
};

// Every icon an ability names, with the rarity it wears (the ability's own: a test holds the two
// together); the icon shows the ability's object (items/ItemArt's figure of the same name).
constexpr Icon kIcons[] = {
    {"Drill", Rarity::Common},         {"EnchantSpell", Rarity::Common},      {"CritChancePotion", Rarity::Common},
    {"BlockRandomizer", Rarity::Common}, {"TNT", Rarity::Common},             {"Bucket", Rarity::Rare},
    {"LuckPotion", Rarity::Rare},      {"PPSBoostPotion", Rarity::Rare},      {"PotionOfStrength", Rarity::Rare},
    {"Reload", Rarity::Rare},          {"Snowball", Rarity::Rare},            {"Buffer", Rarity::Epic},
    {"Anvil", Rarity::Epic},           {"Potato", Rarity::Epic},              {"BlockDiscovery", Rarity::Legendary},
    {"AllStatBoostPotion", Rarity::Legendary}, {"Teleport", Rarity::Legendary}, {"FrostAura", Rarity::Legendary},
};

// The bucket's liquids, which it shows inside.
constexpr std::string_view kLiquids[] = {"-water", "-lava", "-radiation"};

// What the abilities put on the field.
constexpr std::string_view kObjects[] = {"TNT",     "TNTSpark", "Snowball", "Anvil",   "Drill",       "DrillCog",
                                         "Potato",  "BakedPotato", "Bed",   "EmptyPotion", "CritChancePotion", "LuckPotion",
                                         "PPSBoostPotion", "PotionOfStrength", "AllStatBoostPotion"};

// Must be a whole multiple of ItemArt::kSize, because Paint divides the two as integers to get the
// figure's scale.
constexpr int kSize = 64;
const engine::Color kShadow{0, 0, 0, 0.55f};
const engine::Color kRim{0.08f, 0.08f, 0.1f, 1};

// The face is inset by 2 pixels on each side, 60 of the 64, which leaves room around it for the
// outline.
Bitmap Badge(engine::Color face) {
    Bitmap b(kSize, kSize);
    b.FillRoundRect({2, 2, kSize - 4.0f, kSize - 4.0f}, 12, face, true);
    b.Bevel(4, 0.25f, 0.3f);
    b.Outline(kRim);
    return b;
}

std::shared_ptr<engine::Texture2D> Paint(const std::string& name) {
    // Handled before the table lookup, since the empty slot has no rarity and no entry in kIcons.
    if (name == "EmptySlot") {
        Bitmap b = Badge({0.2f, 0.21f, 0.25f, 0.9f});
        engine::art::DrawLetters(b, "+", {14, 14, 36, 36}, {0.6f, 0.62f, 0.68f, 1}, kShadow);
        return b.ToTexture(engine::FilterMode::Bilinear);
    }
    // The name without its liquid, used for the rarity only. "Bucket-lava" becomes "Bucket" and
    // gets the Rare badge, while the figure is still fetched by the full name so that the liquid
    // shows.
    std::string_view base = name;
    bool liquid = false;
    for (std::string_view suffix : kLiquids)
        if (base.size() > suffix.size() && base.ends_with(suffix)) {
            base.remove_suffix(suffix.size());
            liquid = true;
        }
    // Without this, a name such as "Drill-lava" would pass the lookup as "Drill".
    if (liquid && base != "Bucket") return nullptr;
    const auto look = AbilityArt::LookOf(base);
    if (!look) return nullptr;
    // The object's figure at twice its pixels over the rarity's badge, in hard pixels like it.
    Bitmap b = Badge(ResourceManager::GetColorForRarity(look->rarity));
    b.Over(ItemArt::NamedFigure(name), 0, 0, kSize / ItemArt::kSize);
    return b.ToTexture(engine::FilterMode::Point);
}

} // namespace

// The match is exact, so a caller with a liquid's name has to strip the suffix first, as Paint
// does.
std::optional<AbilityArt::Look> AbilityArt::LookOf(std::string_view name) {
    for (const Icon& icon : kIcons)
        if (icon.name == name) return Look{icon.rarity};
    return std::nullopt;
}

std::string AbilityArt::ObjectPath(std::string_view object) { return kObjectFolder + std::string(object); }

void AbilityArt::Register() {
    engine::art::GeneratedArt::Register(kFolder, Paint);
    engine::art::GeneratedArt::Register(kObjectFolder, [](const std::string& name) -> std::shared_ptr<engine::Texture2D> {
        // Names are checked here before ItemArt is asked, so this folder offers just the listed
        // objects, even where ItemArt can draw more.
        for (std::string_view object : kObjects)
            if (name == object) return ItemArt::PaintNamed(name);
        return nullptr;
    });
}
