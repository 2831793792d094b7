// The passive income: picks per second from every owned source (gear, biome items, machines,
// companions, seasonal and boss items, treasures, stats), with the temporary boost and the drop
// chances that follow the companions' levels. GameData members the idle-income gear serves.
// Main thread.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "events/EventController.h"
#include "items/BossPPSItemData.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "mining/IdleDamageController.h"
#include "mining/MythicalBlockController.h"
#include "progression/Achievements.h"
#include "state/Damage.h"
#include "state/GameData.h"
#include "state/StatController.h"
#include "ui/GUIUtil.h"

namespace {

// A percentage stat as the factor 1 + stat x 0.01, formed in single precision; 1 when the stat is
// not above 0.
double StatFactor(Stat stat) {
    const float v = StatController::CalculatedStats[stat];
    return v > 0 ? static_cast<double>(1.0f + v * 0.01f) : 1.0;
}

// Two decimals, halves to even.
double RoundPPS(double v) { return engine::legacy::RoundHalfEven(v * 100.0) / 100.0; }

int32_t LevelAt(const GameData::IntArray& levels, std::size_t i) { return i < levels.size() ? levels[i] : 0; }

// The passive income without the temporary boost: base sources and treasure factor.
struct Income {
    double base = 0.0;
    double treasure = 0.0;
};

Income SumIncome() {
    Income income;
    double armour = 0.0, weapons = 0.0;
    for (std::size_t j = 0; j < GameData::ppsEquipmentLevels.size(); ++j) {
        const double rate = PPSGear::GetPPSrateForItem(static_cast<PPSEquipment>(j), GameData::ppsEquipmentLevels[j]);
        (static_cast<int32_t>(j) < PPSGear::PPSArmorWeaponSplit ? armour : weapons) += rate;
    }
    armour *= StatFactor(Stat::ArmorPPSPercent);
    weapons *= StatFactor(Stat::WeaponPPSPercent);

    double biomeItems = 0.0;
    for (std::size_t i = 0; i < GameData::biomeItems.size(); ++i)
        biomeItems += PPSBiomeItems::GetPPSrateForItem(static_cast<BiomeItem>(i), GameData::biomeItems[i]);
    biomeItems *= StatFactor(Stat::BiomeItemPPSPercent);

    const double mythical = MythicalBlockController::GetTotalMythicalPPSItemValues();

    double companions = 0.0;
    for (std::size_t k = 0; k < GameData::ppsCompanionLevels.size(); ++k) {
        const int32_t level = GameData::ppsCompanionLevels[k];
        if (level <= 0) continue;
        // Strength times level is a whole number; widened so a damaged level cannot overflow.
        companions += static_cast<double>(
            static_cast<int64_t>(Struts::getPPSCompanionStrength(static_cast<Struts::PPSCompanion>(k))) * level);
    }
    companions *= StatFactor(Stat::CompanionPPSPercent);

    income.base = armour + weapons + biomeItems + mythical + companions;
    for (std::size_t k = 0; k < GameData::seasonalItemLevels.size(); ++k) {
        const int32_t level = GameData::seasonalItemLevels[k];
        if (level <= 0) continue;
        income.base += static_cast<double>(
            static_cast<int64_t>(SeasonalGear::GetSeasonalItemStrength(static_cast<SeasonalItem>(k))) * level);
    }
    for (std::size_t k = 0; k < GameData::bossItemLevels.size(); ++k)
        if (const BossPPSItemData* item = BossPPSItemData::Find(static_cast<Struts::BossPPSItem>(k))) income.base += item->GetPPS();

    for (std::size_t t = 0; t < GameData::chestTreasures.size(); ++t)
        if (GameData::chestTreasures[t])
            income.treasure += Struts::getTreasureStrength(static_cast<Struts::ChestTreasure>(t));
    income.treasure *= StatFactor(Stat::TreasurePPSPercent);
    for (std::size_t t = 0; t < GameData::seasonalTreasures.size(); ++t)
        if (GameData::seasonalTreasures[t])
            income.treasure += SeasonalGear::GetSeasonalTreasureStrength(static_cast<SeasonalTreasure>(t));
    const float overall = StatController::CalculatedStats[Stat::OverallPPSPercent];
    if (overall > 0) income.treasure += static_cast<double>(overall * 0.01f);
    return income;
}

// The income text: the suffixed number, the first decimal digit when it is not 0, " pps".
std::string PPSText(double pps) { return GUIUtil::SuffixifyWithTenths(pps) + " pps"; }

} // namespace

void GameData::updatePPS() {
    const Income income = SumIncome();
    const double raw = income.base + RoundPPS(income.base * income.treasure);
    const float boost = StatController::CalculatedStats[Stat::TempPPSBoostPercent];
    const double boosted =
        boost > 0 ? income.base + RoundPPS(income.base * (income.treasure + static_cast<double>(boost * 0.01f))) : raw;
    if (raw != rawPPS || boosted != picksPS) {
        rawPPS = raw;
        picksPS = boosted;
        PPSChangeEvent.Invoke();
    }
    Damage::UpdateCurrentStats();  // tap picks follow rawPPS
    picksPStext = PPSText(picksPS);

    recalculateDropChance(Struts::ItemType::Companion, static_cast<int32_t>(Struts::PPSCompanion::Wolf),
                          BONE_CHANCE_WOLFPPS, BASE_BONE_CHANCE_WOLFPPS);
    if (EventController::ACTIVE_SEASON == SpecialEvent::Winter || EventController::ACTIVE_SEASON == SpecialEvent::NewYear)
        recalculateDropChance(Struts::ItemType::SeasonalItem, static_cast<int32_t>(SeasonalItem::Snowflake),
                              SNOWFLAKE_CHANCE_SNOWFLAKEPPS, BASE_SNOWFLAKE_CHANCE_SNOWFLAKEPPS);
    IdleDamageController::RecalcIdleDamage();
    Achievements::PPSUnlock(rawPPS);
}

void GameData::recalculateDropChance(Struts::ItemType type, int32_t index, double& GLOBAL_CHANCE, double BASE_CHANCE) {
    int32_t level = 0;
    if (type == Struts::ItemType::SeasonalItem) level = LevelAt(seasonalItemLevels, static_cast<std::size_t>(index));
    else if (type == Struts::ItemType::Companion) level = LevelAt(ppsCompanionLevels, static_cast<std::size_t>(index));
    else return;
    if (level < 1) return;
    const double chance = std::exp(-0.05 * level - 5.3);
    GLOBAL_CHANCE = (chance > BASE_CHANCE || chance < 0) ? 0.0 : chance;
}
