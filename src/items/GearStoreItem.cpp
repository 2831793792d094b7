/*
 * Works out whether a store row is on sale and, if so, the price, texts and pictures of the next
 * purchase. UpdateItem clears skipped and hands over to the routine of the row's kind, which
 * either sets skipped and returns or ends in Complete, where the price text is renewed. Texts and
 * pictures are rebuilt on the first complete refresh or when the level has moved, except for the
 * boss items, which rebuild theirs each time. A row that leaves the sale by an early return keeps
 * its last texts, price and level.
 */
#include "items/GearStoreItem.h"

#include <algorithm>
#include <initializer_list>

#include "chests/rewards/ItemTiers.h"
#include "core/Localizer.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/text/Format.h"
#include "engine/ui/Localization.h"
#include "events/EventController.h"
#include "items/BossPPSItemData.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/RunicDust.h"
#include "items/SeasonalGear.h"
#include "mining/BlockLevelManager.h"
#include "mining/MythicalBlockController.h"
#include "mining/MythicalItemDefinition.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataTypes.h"
#include "ui/GUIUtil.h"

namespace {

using ST = SeasonalTreasure;
using SE = SpecialEvent;

// The seasons in which each sold treasure is on sale; a treasure not listed is never on sale.
struct SeasonRule {
    // The lists hold no elements of their own: they refer to arrays that live as long as
    // kSeasonRules. A rule built inside a function and handed out would dangle.
    std::initializer_list<ST> treasures;
    std::initializer_list<SE> seasons;
};
const SeasonRule kSeasonRules[] = {
    {{ST::PumpkinPie, ST::FrankenpieMonster, ST::PecanPie, ST::CherryPie, ST::PeachPie, ST::LeafPile, ST::Cornucopia,
      ST::GreaterCornucopia},
     {SE::Harvest}},
    {{ST::SnowGolem, ST::HolidayTree, ST::PapaKlawzSuperBadge, ST::SnoMonStatue, ST::StuffedStocking, ST::Wreath, ST::CandyCane},
     {SE::Winter, SE::NewYear}},
    {{ST::CandyCorn, ST::Gravestone, ST::SkullCandle, ST::WitchHat, ST::SpookyGiftOfGoblins}, {SE::Halloween}},
    {{ST::LuckyAmulet, ST::LuckyHorseShoe, ST::LuckyGoldenHorseShoe}, {SE::Lucky}},
    {{ST::CarrotCake, ST::EggBasket}, {SE::Easter}},
    {{ST::BossRushRunic}, {SE::BossRush}},
    {{ST::Airhorn, ST::Pinata, ST::BirthdayCake, ST::PartyHat, ST::MLPartyRunic}, {SE::MeatloafParty}},
    {{ST::HeartCandy, ST::PileOfCandy}, {SE::Heart}},
};

// The first rule that lists the treasure decides, so one sold in several seasons needs a single
// rule naming them all. SnowGolem during NewYear is found in the second rule, whose seasons are
// Winter and NewYear, and is on sale; during Harvest the same rule gives false and no later rule
// is tried.
bool OnSaleThisSeason(ST t) {
    for (const SeasonRule& rule : kSeasonRules)
        if (std::find(rule.treasures.begin(), rule.treasures.end(), t) != rule.treasures.end())
            return std::find(rule.seasons.begin(), rule.seasons.end(), EventController::ACTIVE_SEASON) != rule.seasons.end();
    return false;
}

int32_t LevelAtGearStoreItem(const GameData::IntArray& levels, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < levels.size() ? levels[static_cast<size_t>(i)] : 0;
}

std::string BlockIcon(BlockIndex block) {
    const auto& data = BlockLevelManager::BlockDataDict();
    auto it = data.find(block);
    return it != data.end() && it->second ? it->second->Icon : std::string();
}

std::string Translate(const std::string& term) { return engine::LocalizationManager::GetTranslation(term); }

// Runic is counted by RunicDust and not among the blocks, so a price in it can't be checked with
// GetBlockCount.
int32_t Held(BlockIndex currency) {
    return currency == BlockIndex::Runic ? RunicDust::GetCount() : GameData::GetBlockCount(currency);
}

// The runic treasures pay runic instead of income.
bool RunicTreasure(ST t) { return t == ST::BossRushRunic || t == ST::MLPartyRunic; }

} // namespace

GearStoreItem::GearStoreItem(Struts::ItemType type, int32_t index) : iType(type), itemIndex(index) { UpdateItem(); }

// Holding exactly the price is enough: 15 held against a price of 15 is affordable.
bool GearStoreItem::affordable() const { return !iCost || Held(iCost->currencyBlock) >= iCost->cost; }

void GearStoreItem::UpdateItem() {
    skipped = false;
    switch (iType) {
    case Struts::ItemType::Equipment: UpdateEquipment(); break;
    case Struts::ItemType::BiomeSpecific: UpdateBiomeItem(); break;
    case Struts::ItemType::SeasonalTreasure: UpdateSeasonalTreasure(); break;
    case Struts::ItemType::StorePowerup: UpdatePowerup(); break;
    case Struts::ItemType::MythicalItem: UpdateMythical(); break;
    case Struts::ItemType::BossPPSItem: UpdateBossItem(); break;
    default: break;
    }
}

// The price text is renewed even when the level stands still, because the amount held changes
// between refreshes.
void GearStoreItem::Complete() {
    firstLoad = false;
    UpdateCostProgress();
}

void GearStoreItem::UpdateEquipment() {
    const auto piece = static_cast<PPSEquipment>(itemIndex);
    if (!PPSGear::ShowInStore(piece)) {
        skipped = true;
        return;
    }
    const int32_t L = LevelAtGearStoreItem(GameData::ppsEquipmentLevels, itemIndex);
    if (firstLoad || L != level) {
        level = L;
        // The sum is made in 64 bits and then clamped, so the highest int32 level stays where it
        // is; a plain L + 1 would overflow there.
        nextLevel = engine::legacy::SaturateToInt32(static_cast<int64_t>(L) + 1);
        useLoc = true;
        multiTermName = true;
        int32_t tier = 0, tail = 0;
        ItemTiers::GetTierTailForLevel(PPSGear::maxPPSTierLevel, nextLevel, tier, tail);
        const std::string material = Translate(PPSGear::GetLocTermForTailLevel(piece, tail));
        const std::string name = Localizer::GetLocalString(piece);
        // Below tier 1 the name has two parts, material and piece; from tier 1 on the tier's name
        // goes in front.
        multiTerms = tier < 1 ? std::vector<std::string>{material, name}
                              : std::vector<std::string>{ItemTiers::GetTierName(tier), material, name};
        // The price is set before blockImg, which reads its currency. Both follow from the next
        // level, so they wait for a level change.
        iCost = PPSGear::GetCostForPPS(piece, nextLevel);
        blockImg = BlockIcon(iCost->currencyBlock);
        PPSGear::GetTexturePaths(piece, nextLevel, itemImg, glowImg, GlowColor);
        const float gain = PPSGear::GetPPSrateForItem(piece, nextLevel) - PPSGear::GetPPSrateForItem(piece, L);
        subLabel = "+" + engine::text::FormatFloat(gain) + " PPS";
        showGUIpop = true;
    }
    Complete();
}

void GearStoreItem::UpdateBiomeItem() {
    const auto item = static_cast<BiomeItem>(itemIndex);
    if (!PPSBiomeItems::ShowInStore(item)) {
        skipped = true;
        return;
    }
    const int32_t L = LevelAtGearStoreItem(GameData::biomeItems, itemIndex);
    if (firstLoad || L != level) {
        level = L;
        nextLevel = engine::legacy::SaturateToInt32(static_cast<int64_t>(L) + 1);
        useLoc = true;
        nameLocKey = Localizer::GetTermKey(item).value_or("");
        // The first purchase shows the bare name; with level 2 owned, the row shows the name
        // followed by 3.
        multiTermName = nextLevel > 1;
        if (multiTermName) multiTerms = {Translate(nameLocKey), std::to_string(nextLevel)};
        // One side is widened before the subtraction, so the difference is worked out in 64 bits.
        const int64_t gain = static_cast<int64_t>(PPSBiomeItems::GetPPSrateForItem(item, nextLevel)) -
                             PPSBiomeItems::GetPPSrateForItem(item, L);
        subLabel = "+" + std::to_string(gain) + " PPS";
        iCost = PPSBiomeItems::GetCost(item);
        blockImg = BlockIcon(iCost->currencyBlock);
        itemImg = PPSBiomeItems::SpritePath(item);
        showGUIpop = true;
    }
    Complete();
}

void GearStoreItem::UpdateSeasonalTreasure() {
    const auto t = static_cast<ST>(itemIndex);
    // A negative index becomes a huge one here and fails the size test, so it counts as not bought
    // instead of reading outside the list.
    const auto i = static_cast<size_t>(itemIndex);
    if ((i < GameData::seasonalTreasures.size() && GameData::seasonalTreasures[i]) || !OnSaleThisSeason(t) ||
        !SeasonalGear::HasTreasureCost(t)) {
        skipped = true;
        return;
    }
    // Asked for only once HasTreasureCost has said yes. The price is renewed on every refresh, the
    // texts below are built once.
    iCost = SeasonalGear::GetTreasureCost(t);
    if (firstLoad) {
        useLoc = true;
        nameLocKey = Localizer::GetTermKey(t).value_or("");
        subLabel = "+" + engine::text::FormatDouble(SeasonalGear::GetSeasonalTreasureStrength(t) * 100) + "% PPS";
        blockImg = BlockIcon(iCost->currencyBlock);
        itemImg = SeasonalGear::TreasureImgPath(t);
        showGUIpop = true;
    }
    // Set after the first-load texts, so a refresh before drawing always shows the runic.
    if (RunicTreasure(t)) subLabel = "+50 Runic";
    Complete();
}

void GearStoreItem::UpdatePowerup() {
    const auto p = static_cast<Struts::StorePowerups>(itemIndex);
    if (p == Struts::StorePowerups::LeafFall && EventController::ACTIVE_SEASON != SE::Harvest) {
        skipped = true;
        return;
    }
    // gameBalance has to be set before a powerup row is made, since the constructor already comes
    // through here.
    const GameBalance& g = *GameBalance::gameBalance;
    int32_t price = 15;  // LeafFall
    if (p == Struts::StorePowerups::CooldownRefresh) price = g.cooldownRefreshCost;
    else if (p == Struts::StorePowerups::InstantMob) price = g.mobSummonCost;
    iCost = ItemCost(BlockIndex::Runic, price, false);
    if (firstLoad) {
        const std::string term = Localizer::GetTermKey(p).value_or("");
        label = Translate(term);
        // The description's term is the name's term with _DESC added. Both are translated here, so
        // the row shows the plain label and useLoc stays off.
        subLabel = Translate(term + "_DESC");
        blockImg = BlockIcon(BlockIndex::Runic);
        itemImg = std::string(PPSGear::treasureTexPath) + std::string(engine::EnumName(p));
    }
    Complete();
}

void GearStoreItem::UpdateMythical() {
    const auto m = static_cast<MythicalPPSItemType>(itemIndex);
    if (!MythicalBlockController::CanUpgradeItem(m)) {
        skipped = true;
        return;
    }
    const auto& defs = MythicalBlockController::MythicalItemDefinitions();
    auto it = defs.find(m);
    if (it == defs.end()) {
        skipped = true;
        return;
    }
    const MythicalItemDefinition& D = it->second;
    // Outside the level check, so a changed price or currency reaches iCost even at the same
    // level.
    iCost = ItemCost(D.balanceDef.BlockCostType, D.balanceDef.BlockCost, true);
    const int32_t L = D.playerData.Level;
    if (firstLoad || L != level) {
        level = L;
        nextLevel = engine::legacy::SaturateToInt32(static_cast<int64_t>(L) + 1);
        useLoc = true;
        nameLocKey = D.TitleTermKey;
        multiTermName = nextLevel > 1;
        if (multiTermName) multiTerms = {Translate(D.TitleTermKey), std::to_string(nextLevel)};
        subLabel = "+" + GUIUtil::SuffixifyDouble(MythicalBlockController::GetAdditionalPPSForMythicalItemNextLevel(m, nextLevel)) + " PPS";
        usesSpecialSubLabelColor = true;
        SpecialSubLabelColor = {0, 1, 1, 1};
        blockImg = BlockIcon(iCost->currencyBlock);
        itemImg = D.Icon;
        showGUIpop = true;
    }
    Complete();
}

void GearStoreItem::UpdateBossItem() {
    const BossPPSItemData* data = BossPPSItemData::Find(static_cast<Struts::BossPPSItem>(itemIndex));
    if (!data) {
        skipped = true;
        return;
    }
    iCost = ItemCost(data->costBlock, data->GetBlockCost(), false);
    blockImg = BlockIcon(data->costBlock);
    // There is no return here: a boss item that is off sale still gets its price and texts, and
    // goes through Complete.
    skipped = !data->ShowInStore();
    useLoc = true;
    nameLocKey = Localizer::GetTermKey(data->itemType).value_or("");
    const int32_t L = data->currLevel();
    level = L;
    nextLevel = engine::legacy::SaturateToInt32(static_cast<int64_t>(L) + 1);
    multiTermName = L > 0;
    if (multiTermName) multiTerms = {Translate(nameLocKey), std::to_string(nextLevel)};
    subLabel = "+" + engine::text::FormatDouble(data->GetPPSForLevel(nextLevel) - data->GetPPSForLevel(L)) + " PPS";
    showGUIpop = true;
    itemImg = data->IconPath();
    Complete();
}

void GearStoreItem::UpdateCostProgress() {
    if (!iCost) return;
    const int32_t cost = iCost->cost;
    if (iCost->currencyBlock == BlockIndex::Runic) {
        costLabelDenomenator = std::to_string(cost);
        costLabel = costLabelDenomenator;
        return;
    }
    // Prices up to 9999 are written out and larger ones shortened; the amount held is written in
    // full. With a price of 50, holding 12 gives "12/50" and holding 50 gives "50". Runic has
    // returned above, so GetBlockCount is the right count here.
    costLabelDenomenator = cost > 9999 ? GUIUtil::SuffixifyFloat(static_cast<float>(cost)) : std::to_string(cost);
    const int32_t held = GameData::GetBlockCount(iCost->currencyBlock);
    costLabel = held < cost ? std::to_string(held) + "/" + costLabelDenomenator : costLabelDenomenator;
}
