/*
 * Turns a gear piece and a level into its income, price, store offer, material term and picture
 * paths. ItemTiers::GetTierTailForLevel splits a level into a tier and a tail: the tail picks the
 * table entry, while the tier scales the rate and the price and gives the glow its colour. The
 * rate table is computed on first use and stays fixed afterwards. Owned levels and the prestige
 * level are only read here, from GameData and PrestigeController, so an answer holds for the
 * moment of the call.
 */
#include "items/PPSGear.h"

#include "chests/ItemCost.h"
#include "chests/rewards/ItemCostTiers.h"
#include "chests/rewards/ItemTiers.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "mining/BlockIndex.h"
#include "progression/PrestigeController.h"
#include "state/GameDataItems.h"

namespace {

constexpr int32_t kTails = PPSGear::maxPPSTierLevel + 1;  // tails 0 to 34
constexpr size_t kPieces = engine::EnumCount<PPSEquipment>();

// Base prices of the armour and of the weapons, in blocks of the level's price block.
constexpr std::array<int32_t, 4> kArmorPriceArray = {100, 50, 25, 10};
constexpr std::array<int32_t, 4> kWepPriceArray = {225, 175, 125, 75};

// Levels 1 to 3 of each piece are set by hand; level 4 (F) seeds the curve of the later ones.
constexpr float kFirstLevels[kPieces][4] = {
    {2.5f, 7.5f, 15, 30}, {1.5f, 4.5f, 9, 18}, {1, 3, 6, 12},   {0.5f, 1.5f, 3, 5},
    {3.5f, 10.5f, 22, 35}, {3, 9, 18, 30},     {2.5f, 6.5f, 12, 26}, {2, 6, 12, 22},
};

// From level 4 on: F x (L^2 - 5L + 8) / 4 rounded to the nearest whole number, halves up. F is
// whole for every piece, so the quarter is rounded in integers.
using RateTable = std::array<std::array<float, kTails>, kPieces>;
// Column 0 keeps the zero of the initialiser, so a tail of 0 adds nothing to a rate. The fourth
// number of a row is only the seed F, yet level 4 comes out equal to it, because (16 - 20 + 8) / 4
// is 1.
RateTable BuildItemDamage() {
    RateTable t{};
    for (size_t i = 0; i < kPieces; ++i) {
        for (int32_t L = 1; L <= 3; ++L) t[i][static_cast<size_t>(L)] = kFirstLevels[i][L - 1];
        const auto F = static_cast<int64_t>(kFirstLevels[i][3]);
        // Adding 2 before the division by 4 does the rounding, which works because the product is
        // never negative. Helmet at level 5: 30 x 8 + 2 = 242, giving 60. Boots at level 6: 5 x 14
        // + 2 = 72, giving 18 for an exact 17.5.
        for (int64_t L = 4; L < kTails; ++L) t[i][static_cast<size_t>(L)] = static_cast<float>((F * (L * L - 5 * L + 8) + 2) / 4);
    }
    return t;
}
// Built by the first call and shared from then on; references into it stay valid until the program
// ends.
const RateTable& itemDamage() {
    static const RateTable table = BuildItemDamage();
    return table;
}

// One row per tail, with a localisation key and a price block for armour and for weapons, since
// the two differ at some tails: Sand against Cactus at tail 3.
struct Tail {
    const char* armorTerm;
    BlockIndex armorBlock;
    const char* wepTerm;
    BlockIndex wepBlock;
};
// The material that names each tail and the block it is paid in; tail 0 only stands for level 0.
const std::array<Tail, kTails> kTailTable = {{
    {"GEAR/GEAR_TIER_CLOTH", BlockIndex::Dirt, "GEAR/GEAR_TIER_WOOD", BlockIndex::Wood},
    {"GEAR/GEAR_TIER_CLOTH", BlockIndex::Dirt, "GEAR/GEAR_TIER_WOOD", BlockIndex::Wood},
    {"GEAR/GEAR_TIER_CLAY", BlockIndex::Clay, "GEAR/GEAR_TIER_CLAY", BlockIndex::Clay},
    {"GEAR/GEAR_TIER_LEATHER", BlockIndex::Sand, "GEAR/GEAR_TIER_CACTUS", BlockIndex::Cactus},
    {"GEAR/GEAR_TIER_CACTUS", BlockIndex::Cactus, "GEAR/GEAR_TIER_SANDSTONE", BlockIndex::Sandstone},
    {"GEAR/GEAR_TIER_ICE", BlockIndex::Ice, "GEAR/GEAR_TIER_ICE", BlockIndex::Ice},
    {"GEAR/GEAR_TIER_CHAIN", BlockIndex::Stone, "GEAR/GEAR_TIER_STONE", BlockIndex::Stone},
    {"GEAR/GEAR_TIER_IRON", BlockIndex::Iron, "GEAR/GEAR_TIER_IRON", BlockIndex::Iron},
    {"GEAR/GEAR_TIER_GOLD", BlockIndex::Gold, "GEAR/GEAR_TIER_GOLD", BlockIndex::Gold},
    {"GEAR/GEAR_TIER_DIAMOND", BlockIndex::Diamond, "GEAR/GEAR_TIER_DIAMOND", BlockIndex::Diamond},
    {"GEAR/GEAR_TIER_EMERALD", BlockIndex::Emerald, "GEAR/GEAR_TIER_EMERALD", BlockIndex::Emerald},
    {"GEAR/GEAR_TIER_NETHER", BlockIndex::Netherbrick, "GEAR/GEAR_TIER_NETHER", BlockIndex::Netherbrick},
    {"GEAR/GEAR_TIER_RUBY", BlockIndex::Ruby, "GEAR/GEAR_TIER_RUBY", BlockIndex::Ruby},
    {"GEAR/GEAR_TIER_CRIMSON", BlockIndex::Redsandstone, "GEAR/GEAR_TIER_CRIMSON", BlockIndex::Redsandstone},
    {"GEAR/GEAR_TIER_TOPAZ", BlockIndex::Topaz, "GEAR/GEAR_TIER_TOPAZ", BlockIndex::Topaz},
    {"GEAR/GEAR_TIER_JADE", BlockIndex::Jade, "GEAR/GEAR_TIER_JADE", BlockIndex::Jade},
    {"GEAR/GEAR_TIER_PRISMARINE", BlockIndex::Prismarine, "GEAR/GEAR_TIER_PRISMARINE", BlockIndex::Prismarine},
    {"GEAR/GEAR_TIER_PEARL", BlockIndex::Pearl, "GEAR/GEAR_TIER_PEARL", BlockIndex::Pearl},
    {"GEAR/GEAR_TIER_LUNAR", BlockIndex::Moonrock, "GEAR/GEAR_TIER_LUNAR", BlockIndex::Moonrock},
    {"GEAR/GEAR_TIER_ALIEN", BlockIndex::Alienooze, "GEAR/GEAR_TIER_ALIEN", BlockIndex::Alienooze},
    {"GEAR/GEAR_TIER_GRANITE", BlockIndex::Granite, "GEAR/GEAR_TIER_GRANITE", BlockIndex::Granite},
    {"GEAR/GEAR_TIER_CARBON", BlockIndex::CarbonIce, "GEAR/GEAR_TIER_CARBON", BlockIndex::CarbonIce},
    {"GEAR/GEAR_TIER_OPAL", BlockIndex::Opal, "GEAR/GEAR_TIER_OPAL", BlockIndex::Opal},
    {"GEAR/GEAR_TIER_ALIENCRYSTAL", BlockIndex::AlienCrystal, "GEAR/GEAR_TIER_ALIENCRYSTAL", BlockIndex::AlienCrystal},
    {"GEAR/GEAR_TIER_MAGMA", BlockIndex::MagmaBlock, "GEAR/GEAR_TIER_MAGMA", BlockIndex::MagmaBlock},
    {"GEAR/GEAR_TIER_TAR", BlockIndex::Basalt, "GEAR/GEAR_TIER_TAR", BlockIndex::Basalt},
    {"GEAR/GEAR_TIER_SCARLET", BlockIndex::Cinnabar, "GEAR/GEAR_TIER_SCARLET", BlockIndex::Cinnabar},
    {"GEAR/GEAR_TIER_VOLCANIC", BlockIndex::VolcanicQuartz, "GEAR/GEAR_TIER_VOLCANIC", BlockIndex::VolcanicQuartz},
    {"GEAR/GEAR_TIER_FUNGAL", BlockIndex::Mycelium, "GEAR/GEAR_TIER_FUNGAL", BlockIndex::Mycelium},
    {"GEAR/GEAR_TIER_MUSHROOM", BlockIndex::RedMushroom, "GEAR/GEAR_TIER_MUSHROOM", BlockIndex::RedMushroom},
    {"GEAR/GEAR_TIER_AMBER", BlockIndex::Amber, "GEAR/GEAR_TIER_AMBER", BlockIndex::Amber},
    {"GEAR/GEAR_TIER_OMEGA", BlockIndex::Endstone, "GEAR/GEAR_TIER_OMEGA", BlockIndex::Endstone},
    {"GEAR/GEAR_TIER_PURPUR", BlockIndex::Purpur, "GEAR/GEAR_TIER_PURPUR", BlockIndex::Purpur},
    {"GEAR/GEAR_TIER_AMETHYST", BlockIndex::Amethyst, "GEAR/GEAR_TIER_AMETHYST", BlockIndex::Amethyst},
    {"GEAR/GEAR_TIER_ENDERIUM", BlockIndex::Enderium, "GEAR/GEAR_TIER_ENDERIUM", BlockIndex::Enderium},
}};

// Glow picture numbers of the tails 0 to 19; from tail 20 on every piece uses glow 0.
constexpr int32_t kGlowTails = 20;
constexpr std::array<int32_t, kGlowTails> kAxeHoeGlow = {0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 3, 0, 3, 0, 3, 3, 2, 2, 1, 2};
// From tail 2 on, each entry is one higher than the axe and hoe entry of the same tail.
constexpr std::array<int32_t, kGlowTails> kShovelSwordGlow = {0, 0, 1, 1, 1, 2, 1, 2, 3, 4, 4, 1, 4, 1, 4, 4, 3, 3, 2, 3};

// For a value outside the enum the negative index wraps to a huge size_t, so callers must test
// Known first or compare the result with the size of what they index.
size_t Piece(PPSEquipment item) { return static_cast<size_t>(engine::EnumIndexOf(item)); }
bool Known(PPSEquipment item) { return engine::EnumIndexOf(item) >= 0; }
// Keeps a tail within 0 to 34, so that it can index the tail tables directly.
int32_t ClampTail(int32_t tail) { return tail < 0 ? 0 : (tail > PPSGear::maxPPSTierLevel ? PPSGear::maxPPSTierLevel : tail); }

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) { return engine::Resources::Load<engine::Sprite>(path); }

} // namespace

int32_t PPSGear::FinalLevelForItem(PPSEquipment /*itemType*/) {
    // Widened so that a corrupt prestige level cannot overflow; the result is clamped to int32.
    const int64_t level = static_cast<int64_t>(maxPPSTierLevel) * (static_cast<int64_t>(PrestigeController::Level) + 1);
    return engine::legacy::SaturateToInt32(level);
}

float PPSGear::GetPPSrateForItem(PPSEquipment item, int32_t level) {
    // This guard has to come before the table access: it keeps an unknown piece or a level below 1
    // from becoming an index.
    if (level < 1 || !Known(item)) return 0.0f;
    const auto& rates = itemDamage()[Piece(item)];
    if (level <= maxPPSTierLevel) return rates[static_cast<size_t>(level)];
    int32_t tier = 0, tail = 0;
    ItemTiers::GetTierTailForLevel(maxPPSTierLevel, level, tier, tail);
    // A Helmet level that splits into tier 1 and tail 5 earns 7455 x 1 + 60 = 7515, where 7455 is
    // its rate at level 34.
    return rates[maxPPSTierLevel] * static_cast<float>(tier) + rates[static_cast<size_t>(tail)];
}

bool PPSGear::ShowInStore(PPSEquipment item) {
    const size_t i = Piece(item);
    // A piece with no entry in the list, or an unknown one, counts as level 0.
    const int32_t level = i < GameData::ppsEquipmentLevels.size() ? GameData::ppsEquipmentLevels[i] : 0;
    if (level == FinalLevelForItem(item)) return false;
    int32_t tier = 0, tail = 0;
    // The tier tested is that of the level about to be bought, not of the one owned. The sum is
    // widened so that the largest int32 level saturates instead of overflowing.
    ItemTiers::GetTierTailForLevel(maxPPSTierLevel, engine::legacy::SaturateToInt32(static_cast<int64_t>(level) + 1), tier, tail);
    return PrestigeController::Level >= tier;
}

ItemCost PPSGear::GetCostForPPS(PPSEquipment item, int32_t level) {
    int32_t tier = 0, tail = 0;
    ItemTiers::GetTierTailForLevel(maxPPSTierLevel, level, tier, tail);
    // An unknown piece is priced as a Helmet, which keeps the index into the price arrays valid.
    const PPSEquipment piece = Known(item) ? item : PPSEquipment::Helmet;
    const size_t i = Piece(piece);
    // Weapon prices start again at 0, so the split is subtracted: Sword is 7 - 4 = 3, a base of
    // 75.
    const int32_t base = IsArmor(piece) ? kArmorPriceArray[i] : kWepPriceArray[i - PPSArmorWeaponSplit];
    // Tiers count from 0 but the scaling is given a number counted from 1, so the first tier
    // passes 1.
    const int32_t amount = ItemCostTiers::ScaledCostForItem(base, engine::legacy::SaturateToInt32(static_cast<int64_t>(tier) + 1), true);
    return ItemCost(PriceBlockForTail(piece, tail), amount, true);
}

// A tail out of range is paid in the block of the nearest end row: Dirt or Wood below 0, Enderium
// above 34.
BlockIndex PPSGear::PriceBlockForTail(PPSEquipment item, int32_t tail) {
    const Tail& t = kTailTable[static_cast<size_t>(ClampTail(tail))];
    return IsArmor(item) ? t.armorBlock : t.wepBlock;
}

const std::string& PPSGear::GetLocTermForTailLevel(PPSEquipment itemType, int32_t tailLevel) {
    // The keys are copied into strings once because the method returns a reference; a string made
    // per call would be gone before the caller read it.
    static const auto terms = [] {
        std::array<std::array<std::string, kTails>, 2> all;
        for (size_t t = 0; t < kTails; ++t) {
            all[0][t] = kTailTable[t].armorTerm;
            all[1][t] = kTailTable[t].wepTerm;
        }
        return all;
    }();
    return terms[IsArmor(itemType) ? 0 : 1][static_cast<size_t>(ClampTail(tailLevel))];
}

// Helmet and Boots have no case of their own and use glow 0 at every tail. At tail 9 an Axe gets
// 3, a Sword 4 and a Chestplate 1.
int32_t PPSGear::GlowNumber(PPSEquipment iType, int32_t tail) {
    tail = ClampTail(tail);
    switch (iType) {
    case PPSEquipment::Chestplate:
    case PPSEquipment::Leggings: return tail >= 4 && tail <= 19 ? 1 : 0;
    case PPSEquipment::Axe:
    case PPSEquipment::Hoe: return tail < kGlowTails ? kAxeHoeGlow[static_cast<size_t>(tail)] : 0;
    case PPSEquipment::Shovel:
    case PPSEquipment::Sword: return tail < kGlowTails ? kShovelSwordGlow[static_cast<size_t>(tail)] : 0;
    default: return 0;
    }
}

void PPSGear::GetTexturePaths(PPSEquipment iType, int32_t level, std::string& img, std::string& glowImg,
                              engine::Color& glowColor) {
    int32_t tier = 0, tail = 0;
    ItemTiers::GetTierTailForLevel(maxPPSTierLevel, level, tier, tail);
    img = GetPPSTexturePath(iType, level == 0 ? 1 : tail);
    if (tier >= 1) {
        glowImg = GetGlowImagePath(iType, tail);
        glowColor = ItemTiers::GetTierColor(tier);
    } else {
        // Both outputs are reset so that a caller reusing its variables does not keep the glow of
        // an earlier item.
        glowImg.clear();
        glowColor = engine::Color::White();
    }
}

void PPSGear::GetTextures(PPSEquipment iType, int32_t level, std::shared_ptr<engine::Sprite>& img,
                          std::shared_ptr<engine::Sprite>& glowImg, engine::Color& glowColor, bool /*isInventory*/) {
    std::string imgPath, glowPath;
    GetTexturePaths(iType, level, imgPath, glowPath, glowColor);
    img = LoadSprite(imgPath);
    // An empty path is the sign for no glow, so it becomes a null sprite without a load being
    // tried.
    glowImg = glowPath.empty() ? nullptr : LoadSprite(glowPath);
}

// Whether a picture exists is found out by loading it. The fallback is returned untested, and the
// tail goes into the name unclamped, unlike in the glow path.
std::string PPSGear::GetPPSTexturePath(PPSEquipment iType, int32_t tail) {
    const std::string name = std::string(equipTexPath) + std::string(engine::EnumName(iType));
    std::string path = name + std::to_string(tail);
    return LoadSprite(path) ? path : name + "0";
}

std::shared_ptr<engine::Sprite> PPSGear::GetPPSTexture(PPSEquipment iType, int32_t tail) {
    return LoadSprite(GetPPSTexturePath(iType, tail));
}

// An Axe at tail 9 gives "Axe-glow3" in the glow folder; several tails share one picture.
std::string PPSGear::GetGlowImagePath(PPSEquipment iType, int32_t tailLevel) {
    return std::string(equipGlowTexPath) + std::string(engine::EnumName(iType)) + "-glow" +
           std::to_string(GlowNumber(iType, tailLevel));
}

std::shared_ptr<engine::Sprite> PPSGear::GetGlowImage(PPSEquipment iType, int32_t tailLevel) {
    return LoadSprite(GetGlowImagePath(iType, tailLevel));
}

// Rests on the enum order: armour must keep the values 0 to 3, which also index the armour prices.
bool PPSGear::IsArmor(PPSEquipment type) { return engine::EnumToInt(type) < PPSArmorWeaponSplit; }

const std::vector<int32_t>& PPSGear::biomeMaps() {
    // Thirteen ascending levels. Readers cap their index at 12, so the list must not get shorter.
    static const std::vector<int32_t> levels = {2, 4, 5, 10, 12, 14, 15, 17, 19, 23, 27, 30, 34};
    return levels;
}
