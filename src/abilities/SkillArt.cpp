/*
 * Paints a skill's icon on request from a table that pairs a SkillType with a drawing for the
 * thing and an optional one for the corner mark. Register ties PaintSkill to the folder; the name
 * it receives is parsed as a SkillType, looked up in kLooks and drawn into a Figure. Small wrapper
 * functions give drawings that need extra arguments the one-argument form the table holds.
 */
#include "abilities/SkillArt.h"

#include "abilities/IconFigureArt.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"
#include "items/ItemArt.h"

namespace {
namespace skill_looks {

using engine::art::Figure;
using Draw = void (*)(Figure&);

// Both drawings are plain function pointers, so a row can hold a wrapper, an IconFigures function
// or an Item instance alike.
struct SkillLook {
    SkillType skill;
    Draw thing;
    Draw mark;  // none: the thing alone
};

// Things the items' art already draws, by the name it knows them by.
template <const char* kName>
void Item(Figure& f) {
    ItemArt::DrawNamed(f, kName);
}
// Named arrays with static storage are needed here, because a string literal cannot be a template
// argument for Item.
constexpr char kStar[] = "Spark", kMob[] = "InstantMob", kHourglass[] = "Hourglass", kClock[] = "GoldenClock",
               kPotion[] = "PPSBoostPotion", kAmulet[] = "SapphireAmulet", kWolf[] = "Wolf", kGem[] = "Sapphire",
               kFlower[] = "OrchidFlower", kTreasure[] = "GoldenRelic", kDust[] = "Crumbs";

void IronPickaxe(Figure& f) { IconFigures::Pickaxe(f, engine::art::FromHex(0xC8CCD4)); }
void GoldPickaxe(Figure& f) { IconFigures::Pickaxe(f, engine::art::FromHex(0xF2C232)); }
void DirtBlock(Figure& f) { IconFigures::Block(f, engine::art::FromHex(0x8A5A30)); }
void Armor(Figure& f) { ItemArt::DrawEquipment(f, PPSEquipment::Chestplate, engine::art::FromHex(0xC8CCD4)); }
void Weapon(Figure& f) { ItemArt::DrawEquipment(f, PPSEquipment::Sword, engine::art::FromHex(0xC8CCD4)); }

using namespace IconFigures;
using S = SkillType;
// Rows are found by skill, not by position, so their order is free. CritChance, for example, draws
// the kStar item with a Clover in the corner.
constexpr SkillLook kLooks[] = {
    {S::UnlockCrit, Item<kStar>, Plus},
    {S::PickDamage, IronPickaxe, Arrow},
    {S::CritChance, Item<kStar>, Clover},
    {S::CritDamage, Item<kStar>, Arrow},
    {S::LuckPercent, Clover, Arrow},
    {S::MobSpawn, Item<kMob>, Plus},
    {S::PickaxePowerDuration, GoldPickaxe, Item<kHourglass>},
    {S::PickaxePowerCooldown, GoldPickaxe, Item<kClock>},
    {S::StoreDiscount, Tag, Coin},
    {S::AddAbilitySlot, Slot, Plus},
    {S::BlockAdder, DirtBlock, Plus},
    {S::ChestFindCount, Chest, Plus},
    {S::ChestBlocks, DirtBlock, Chest},
    {S::ChestBlockQuantity, Blocks, Chest},
    {S::ChestAbilityFind, Item<kPotion>, Chest},
    {S::ChestPickaxeFind, IronPickaxe, Chest},
    {S::ChestArtifactFind, Item<kAmulet>, Chest},
    {S::ChestCompanionFind, Item<kWolf>, Chest},
    {S::ChestRareFind, Item<kGem>, Chest},
    {S::ChestUpgradeFind, Chest, Arrow},
    {S::ChestInstantUnlock, Chest, Bolt},
    {S::ChestInstantUnlockChance, Chest, Clover},
    {S::ChestRareGuarantee, Chest, Item<kStar>},
    {S::OverallPPSBoost, Coin, Arrow},
    {S::ArmorPPSBoost, Armor, Arrow},
    {S::WeaponsPPSBoost, Weapon, Arrow},
    {S::CompanionPPSBoost, Item<kWolf>, Arrow},
    {S::BiomeItemsPPSBoost, Item<kFlower>, Arrow},
    {S::TreasuresPPSBoost, Item<kTreasure>, Arrow},
    {S::ChestMobSpawn, Chest, Item<kMob>},
    {S::UnlockHopper, Hopper, Plus},
    {S::HopperEfficiency, Hopper, Arrow},
    {S::UnlockFurnace, Furnace, Plus},
    {S::FurnaceDuping, Furnace, Blocks},
    {S::FurnaceDupingChance, Furnace, Clover},
    {S::MobDropAdder, Item<kMob>, DirtBlock},
    {S::FurnaceSpeed, Furnace, Item<kClock>},
    {S::FurnaceRecipeDiscount, Furnace, Tag},
    {S::ArtifactUpgradeCost, Item<kAmulet>, Tag},
    {S::ArtifactTrashDuping, Item<kAmulet>, Item<kDust>},
};
// Stops the build when a SkillType is added without a row. It compares counts only, so a skill
// listed twice would hide one left out.
static_assert(std::size(kLooks) == engine::EnumCount<SkillType>());

} // namespace skill_looks

std::shared_ptr<engine::Texture2D> PaintSkill(const std::string& name) {
    using namespace skill_looks;
    const auto skill = engine::EnumParse<SkillType>(name);
    if (!skill) return nullptr;
    const SkillLook* found = nullptr;
    for (const SkillLook& l : kLooks)
        if (l.skill == *skill) found = &l;
    if (!found) return nullptr;
    const SkillLook& look = *found;
    engine::art::Figure f(ItemArt::kSize, ItemArt::kSize);
    // The thing stands a little smaller, up and left, where a mark takes the corner.
    if (look.mark) f.Place(0, 0, 0.875f);
    look.thing(f);
    if (look.mark) {
        // Resets the placement first, so that the mark is not drawn in the thing's shrunken frame.
        f.Place();
        IconFigures::CornerMark(f, look.mark);
    }
    return f.Paint();
}

} // namespace

// Uses the enum name that PaintSkill parses back, so BlockAdder gives "Textures/Skills/BlockAdder"
// and finds its own row.
std::string SkillArt::PicturePath(SkillType skill) { return kFolder + std::string(engine::EnumName(skill)); }

void SkillArt::Register() { engine::art::GeneratedArt::Register(kFolder, PaintSkill); }
