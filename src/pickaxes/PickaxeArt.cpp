/*
 * Decides how each pickaxe is drawn and answers picture paths with painted textures. Register
 * ranks the damage values in the balance, stores one base look per pickaxe and installs a painter
 * for the folder. For a requested path the painter calls LookFor, which parses the name and level,
 * copies the stored look and adds the level's band colour. Register refills the shared lists
 * without a lock, so it must finish before any painter runs.
 */
#include "pickaxes/PickaxeArt.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "mining/BlockCatalog.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameBalance.h"

namespace {

using engine::art::ToolLook;
using engine::art::ToolShape;

// Names that say what a tool is, whatever its blueprint.
struct NamedShape {
    // Matched with its exact case anywhere in the name: "QpidBow" contains "Bow", but "Rainbow"
    // does not.
    const char* word;
    ToolShape shape;
};
constexpr NamedShape kNamedShapes[] = {
    {"Hammer", ToolShape::Hammer}, {"Wand", ToolShape::Wand},    {"Staff", ToolShape::Wand},  {"Pencil", ToolShape::Wand},
    {"Brush", ToolShape::Wand},    {"Broom", ToolShape::Wand},   {"Torch", ToolShape::Wand},  {"Lantern", ToolShape::Wand},
    {"Trident", ToolShape::Prong}, {"Fork", ToolShape::Prong},   {"Anchor", ToolShape::Prong}, {"Bow", ToolShape::Prong},
};
// Names that say what colour a tool is, when no block lends it one.
struct NamedColour {
    const char* word;
    uint32_t rgb;
};
// The first matching entry wins, so order matters for a name that contains several of these words.
constexpr NamedColour kNamedColours[] = {
    {"Fire", 0xE8541C},     {"Flame", 0xE8541C},   {"Molten", 0xE8541C},   {"Torch", 0xF08A2A},    {"Lightning", 0xF5D33A},
    {"Solar", 0xF5C93A},    {"Lunar", 0xC8CCD8},   {"Moon", 0xC8CCD8},     {"Bone", 0xE8E0C8},     {"Heart", 0xE8487A},
    {"Qpid", 0xE8487A},     {"Rainbow", 0xE86AD8}, {"Cursed", 0x6A2A8A},   {"Dark", 0x4A2A6A},     {"Ender", 0x1E6A6A},
    {"Radioactive", 0x7AF03A}, {"Acid", 0x9AE02A}, {"Laser", 0xFF3A3A},    {"Creep", 0x4AA84A},    {"Candy", 0xF08AC8},
    {"Cake", 0xF0B8D0},     {"Ginger", 0xB8743A},  {"Xmas", 0x2E8A3A},     {"Time", 0xD8B44A},     {"Chronos", 0xD8B44A},
    {"Divine", 0xF8F0C0},   {"Aether", 0xA8E0F8},  {"Glitch", 0x38E8D8},   {"Plasma", 0xB84AF0},   {"Potofgold", 0xF2C94C},
};

// The shapes of pickaxes with no damage of their own, by a hash of the name.
constexpr ToolShape kSpecialShapes[] = {ToolShape::Pick, ToolShape::Hammer, ToolShape::Axe, ToolShape::Mattock};

// The grip's wrapping at texture levels 1 to 9: leather first, then a colour per level.
constexpr uint32_t kBands[PickaxeArt::kTextureLevels] = {0x5A3A20, 0x9A9A9A, 0x3FA34D, 0x3A6FD8, 0x8E44C8,
                                                         0xE07A1E, 0xD0342C, 0x38C8D8, 0xF2C94C};

const engine::Color kWoodHandle{0.52f, 0.34f, 0.18f, 1};

std::vector<ToolLook>& Looks() {
    static std::vector<ToolLook> looks;  // by Pickaxe number; filled once by Register
    return looks;
}

// Painters may run off the main thread, so they read a copy of the catalogue's special textures.
std::vector<bool>& MenuPictures() {
    static std::vector<bool> menu;  // by Pickaxe number; filled once by Register
    return menu;
}

uint32_t NameHash(std::string_view name) { return engine::art::HashName(name.data(), name.size()); }

// Tries three sources in turn: the block of the same name, a colour word inside the name, and
// finally a colour computed from the name's hash. The same hash gives the same colour again.
engine::Color HeadColour(std::string_view name) {
    if (auto block = engine::EnumParse<BlockIndex>(name, true)) {
        // The path is built from the block's own spelling, since the parse may have matched a name
        // with different case.
        const auto design = engine::Resources::Load<BlockData>(BlockCatalog::kDataPathPrefix + std::string(engine::EnumName(*block)));
        // A block without a record or an icon material does not end the search; the colour words
        // are tried next.
        if (design && design->IconMaterial) return design->IconMaterial->color;
    }
    for (const NamedColour& named : kNamedColours)
        if (name.find(named.word) != std::string_view::npos) return engine::art::FromHex(named.rgb);
    const uint32_t h = NameHash(name);
    // Different parts of the hash drive hue, saturation (0.50 to 0.79) and brightness (0.70 to
    // 0.94). A hash of 1000 gives hue 1000 % 360 = 280, saturation 0.5 + 1 / 100 = 0.51 and
    // brightness 0.70.
    return engine::art::FromHsv(static_cast<float>(h % 360u), 0.5f + static_cast<float>((h >> 9) % 30u) / 100.0f,
                                0.7f + static_cast<float>((h >> 17) % 25u) / 100.0f);
}

// Expects rankedDamage sorted in ascending order, because the rank comes from a binary search.
ToolLook BaseLook(Pickaxe p, const std::vector<double>& rankedDamage) {
    const std::string_view name = engine::EnumName(p);
    ToolLook look;
    look.head = HeadColour(name);
    look.handle = kWoodHandle;
    const auto& table = GameBalance::gameBalance->PickaxeDef;
    const auto it = table.find(p);
    // A pickaxe missing from the balance counts as having no damage and gets a look derived from
    // its hash.
    const double damage = it == table.end() ? 0.0 : it->second.baseDamage;
    const uint32_t h = NameHash(name);
    if (damage > 0 && !rankedDamage.empty()) {
        // Picks of their material; the stronger, the longer the head, the strongest with a gem.
        const auto rank = std::lower_bound(rankedDamage.begin(), rankedDamage.end(), damage) - rankedDamage.begin();
        // Scales the rank to 0..1: among 5 damages the third gets 2 / 4 = 0.5. Equal damages share
        // the lower rank, so in {10, 20, 20, 40} both 20s get 1 / 3. The max keeps a single entry
        // from dividing by zero.
        look.headSize = static_cast<float>(rank) / static_cast<float>(std::max<size_t>(1, rankedDamage.size() - 1));
        // The gem takes the hue opposite the head's, so it stands out. Among 5 distinct damages
        // the upper two, at 0.75 and 1, get one.
        if (look.headSize > 0.66f) look.accent = engine::art::FromHsv(engine::art::Hue(look.head) + 180, 0.7f, 0.95f);
    } else {
        look.shape = kSpecialShapes[h % std::size(kSpecialShapes)];
        look.headSize = 0.35f + 0.5f * engine::art::Hash01(h, 1);
        look.accent = engine::art::FromHsv(static_cast<float>((h >> 5) % 360u), 0.75f, 1.0f);
    }
    // Runs for both branches, so a telling name overrides the default or hashed shape. There is no
    // break: if several words match, the last one in the table wins.
    for (const NamedShape& named : kNamedShapes)
        if (name.find(named.word) != std::string_view::npos) look.shape = named.shape;
    // The handle depends on the final shape, so these two checks have to follow the name loop.
    if (look.shape == ToolShape::Wand) look.handle = engine::art::Mix(look.head, engine::Color::Black(), 0.6f);
    if (look.shape == ToolShape::Prong) look.handle = {0.42f, 0.4f, 0.38f, 1};
    return look;
}

// Changes ASCII letters only, which keeps the paths independent of the locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

// FlameHammer at level 3 as a menu picture ends in "flamehammer_3_gui". The level is not checked
// here, but LookFor finds no look outside 1 to 9.
std::string PickaxeArt::PicturePath(Pickaxe p, int32_t textureLevel, bool gui) {
    return PickaxeController::imgPath + Lower(engine::EnumName(p)) + "_" + std::to_string(textureLevel) + (gui ? "_gui" : "");
}

std::optional<ToolLook> PickaxeArt::LookFor(const std::string& rest) {
    // "pickaxe_<name>_<level>" with "_gui" after it for a menu picture.
    const std::string prefix = std::string(PickaxeController::imgPath).substr(std::string(kFolder).size());
    if (rest.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string_view tail(rest);
    tail.remove_prefix(prefix.size());
    // The suffix is cut off before the level is parsed, since the level is expected at the very
    // end.
    const bool gui = tail.size() > 4 && tail.substr(tail.size() - 4) == "_gui";
    if (gui) tail.remove_suffix(4);
    // Splitting at the last underscore leaves any earlier ones in the name.
    const size_t underscore = tail.rfind('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view name = tail.substr(0, underscore), levelText = tail.substr(underscore + 1);
    int32_t level = 0;
    auto [end, ec] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
    // The whole text after the underscore must be a number: "3x" stops early and is refused, as is
    // an empty level.
    if (ec != std::errc() || end != levelText.data() + levelText.size() || level < 1 || level > kTextureLevels) return std::nullopt;
    const auto p = engine::EnumParse<Pickaxe>(name, true);
    // The parse ignores case, so this check refuses other spellings and leaves each picture a
    // single name.
    if (!p || Lower(name) != name) return std::nullopt;
    const auto index = static_cast<size_t>(*p);
    // The lists are empty until Register has run, and no path has a look before that.
    if (index >= Looks().size()) return std::nullopt;
    if (gui && !MenuPictures()[index]) return std::nullopt;
    // A copy, so the band and menu flag set for this path do not alter the stored look.
    ToolLook look = Looks()[index];
    look.band = engine::art::FromHex(kBands[level - 1]);
    look.menu = gui;
    return look;
}

void PickaxeArt::Register() {
    std::vector<double> ranked;
    for (const auto& [p, blueprint] : GameBalance::gameBalance->PickaxeDef)
        if (blueprint.baseDamage > 0) ranked.push_back(blueprint.baseDamage);
    std::sort(ranked.begin(), ranked.end());
    auto& looks = Looks();
    looks.clear();
    auto& menu = MenuPictures();
    menu.clear();
    // LookFor indexes both lists by pickaxe number, so this walk must yield the pickaxes in number
    // order, starting at 0 and without gaps.
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        looks.push_back(BaseLook(p, ranked));
        menu.push_back(PickaxeController::HasSpecialTexture(p));
    }

    engine::art::GeneratedArt::Register(kFolder, [](const std::string& rest) -> std::shared_ptr<engine::Texture2D> {
        // The glow lies in the same folder but is not named like a pickaxe; LookFor would refuse
        // it, so it is tested first.
        if (std::string(kFolder) + rest == kGlowPath) return engine::art::PaintGlow();
        auto look = LookFor(rest);
        return look ? engine::art::PaintTool(*look) : nullptr;
    });
}
