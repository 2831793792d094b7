/*
 * Holds the catalogue that ties each boss item to the soul block paying for it, and works out
 * price, rate, picture and store visibility from it. Levels are read from GameData on each call
 * rather than kept in the record, so price and visibility follow a purchase or a load at once. The
 * one thing a record keeps for itself is its loaded sprite.
 */
#include "items/BossPPSItemData.h"

#include <cmath>

#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"

namespace {

using BP = Struts::BossPPSItem;

// Built on the first call and alive from then on. It is handed out mutable here so that Find can
// return records whose sprite cache may be filled.
std::map<BP, BossPPSItemData>& Dict() {
    static std::map<BP, BossPPSItemData> dict = {
        {BP::BunnyItem, {BP::BunnyItem, BlockIndex::BunnySoul}},
        {BP::WitchItem, {BP::WitchItem, BlockIndex::WitchSoul}},
        {BP::MeatloafItem, {BP::MeatloafItem, BlockIndex::MeatloafSoul}},
        {BP::RiptideItem, {BP::RiptideItem, BlockIndex::RiptideSoul}},
        {BP::QPIDItem, {BP::QPIDItem, BlockIndex::QPIDSoul}},
        {BP::BoleMoleItem, {BP::BoleMoleItem, BlockIndex::BoleMoleSoul}},
        {BP::GORGItem, {BP::GORGItem, BlockIndex::GorgSoul}},
        {BP::RadivItem, {BP::RadivItem, BlockIndex::RadivSoul}},
        {BP::PaperItem, {BP::PaperItem, BlockIndex::PaperSoul}},
        {BP::ChronosItem, {BP::ChronosItem, BlockIndex::ChronosSoul}},
        {BP::SonoItem, {BP::SonoItem, BlockIndex::SonoSoul}},
    };
    return dict;
}

// The level price in single precision, floored: the soul prices players were shown.
int32_t FlooredSinglePrice(int32_t base, float scaling, int32_t level) {
    // The formula is linear, not compounding: base 25 with scaling 0.2 gives 25 at level 0, 30 at
    // level 1 and 35 at level 2.
    const float b = static_cast<float>(base);
    return engine::legacy::TruncToInt32(std::floor(b + b * scaling * static_cast<float>(level)));
}

} // namespace

int32_t BossPPSItemData::currLevel() const {
    // The array is indexed by the item's position in the enum, not its value. A negative position
    // becomes a huge size_t, so the one bound test covers both ends.
    const auto i = static_cast<size_t>(engine::EnumIndexOf(itemType));
    return i < GameData::bossItemLevels.size() ? GameData::bossItemLevels[i] : 0;
}

std::shared_ptr<engine::Sprite> BossPPSItemData::IconImage() {
    if (!m_cachedSprite) m_cachedSprite = engine::Resources::Load<engine::Sprite>(IconPath());
    return m_cachedSprite;
}

std::string BossPPSItemData::IconPath() const { return std::string(BASE_SPRITE_PATH) + std::string(engine::EnumName(itemType)); }

double BossPPSItemData::GetPPSForLevel(int32_t p_level) const {
    const auto& table = GameBalance::gameBalance->BossItemPPSPerLevel;
    const auto value = static_cast<size_t>(engine::EnumToInt(itemType));
    // The item's enum value must lie below the number of table entries before the lookup counts;
    // failing either test falls through to 100 per level.
    if (value < table.size())
        if (auto it = table.find(itemType); it != table.end()) return static_cast<double>(p_level) * it->second;
    return static_cast<double>(p_level) * 100.0;
}

int32_t BossPPSItemData::GetBlockCost() const {
    const GameBalance& g = *GameBalance::gameBalance;
    return FlooredSinglePrice(g.BossItemBaseCost, g.BossItemLevelInceraseScaling, currLevel());
}

bool BossPPSItemData::ShowInStore() const {
    const auto block = static_cast<size_t>(engine::EnumToInt(costBlock));
    const bool soulHeld = block < GameData::activeBlockInventory.size() && GameData::activeBlockInventory[block] > 0;
    // An owned item stays listed with no souls left, but level 3 needs prestige 3 or more.
    return (soulHeld || currLevel() > 0) && PrestigeController::Level >= currLevel();
}

const std::map<Struts::BossPPSItem, BossPPSItemData>& BossPPSItemData::BossPPSItemDataDict() { return Dict(); }

BossPPSItemData* BossPPSItemData::Find(Struts::BossPPSItem item) {
    auto& dict = Dict();
    auto it = dict.find(item);
    // The pointer leads into the catalogue itself, which keeps ownership.
    return it == dict.end() ? nullptr : &it->second;
}

void BossPPSItemData::ResetForTests() {
    for (auto& [item, data] : Dict()) data.m_cachedSprite = nullptr;
}
