// The gear store's rows (GameData::GearStoreItemList): a GameData member the idle-income gear
// serves. Gear not at its final level, the winter treasures first while a winter event runs, the
// biome items, the year-round treasures, the machines, the boss items, the power-ups. Main thread.
#include <array>
#include <memory>
#include <vector>

#include "engine/Enum.h"
#include "events/EventController.h"
#include "items/GearStoreItem.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "mining/MythicalPPSItemType.h"
#include "state/GameData.h"

namespace {

// The winter treasures of the gear store: first while a winter event runs, else near the end.
constexpr std::array kWinterTreasures = {
    SeasonalTreasure::SnowGolem,       SeasonalTreasure::PapaKlawzSuperBadge, SeasonalTreasure::StuffedStocking,
    SeasonalTreasure::Wreath,          SeasonalTreasure::SnoMonStatue,        SeasonalTreasure::HolidayTree,
    SeasonalTreasure::CandyCane,       SeasonalTreasure::SnoMonUltronPPSItem,
};

constexpr std::array kYearRoundTreasures = {
    SeasonalTreasure::LuckyAmulet,   SeasonalTreasure::LuckyHorseShoe,      SeasonalTreasure::LuckyGoldenHorseShoe,
    SeasonalTreasure::CarrotCake,    SeasonalTreasure::EggBasket,           SeasonalTreasure::Gravestone,
    SeasonalTreasure::CandyCorn,     SeasonalTreasure::SkullCandle,         SeasonalTreasure::WitchHat,
    SeasonalTreasure::SpookyGiftOfGoblins, SeasonalTreasure::PumpkinPie,    SeasonalTreasure::CherryPie,
    SeasonalTreasure::PeachPie,      SeasonalTreasure::PecanPie,            SeasonalTreasure::FrankenpieMonster,
    SeasonalTreasure::LeafPile,      SeasonalTreasure::Cornucopia,          SeasonalTreasure::GreaterCornucopia,
    SeasonalTreasure::BossRushRunic, SeasonalTreasure::Airhorn,             SeasonalTreasure::Pinata,
    SeasonalTreasure::BirthdayCake,  SeasonalTreasure::PartyHat,            SeasonalTreasure::MLPartyRunic,
    SeasonalTreasure::HeartCandy,    SeasonalTreasure::PileOfCandy,
};

} // namespace

void GameData::InitStructData() { InitGearData(); }

void GameData::InitGearData() {
    std::vector<std::shared_ptr<GearStoreItem>> list;
    auto add = [&list](Struts::ItemType type, int32_t index) {
        list.push_back(std::make_shared<GearStoreItem>(type, index));
    };
    auto addTreasures = [&add](const auto& treasures) {
        for (SeasonalTreasure t : treasures) add(Struts::ItemType::SeasonalTreasure, engine::EnumToInt(t));
    };

    for (PPSEquipment piece : engine::EnumValues<PPSEquipment>()) {
        // A level missing from a short saved array counts as not bought.
        const size_t i = static_cast<size_t>(engine::EnumToInt(piece));
        const int32_t level = i < ppsEquipmentLevels.size() ? ppsEquipmentLevels[i] : 0;
        if (level < PPSGear::FinalLevelForItem(piece)) add(Struts::ItemType::Equipment, engine::EnumToInt(piece));
    }
    const SpecialEvent season = EventController::ACTIVE_SEASON;
    const bool winter = season == SpecialEvent::Winter || season == SpecialEvent::NewYear;
    if (winter) addTreasures(kWinterTreasures);
    for (Biomes biome : engine::EnumValues<Biomes>())
        for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(biome)) add(Struts::ItemType::BiomeSpecific, item);
    addTreasures(kYearRoundTreasures);
    if (!winter) addTreasures(kWinterTreasures);
    for (MythicalPPSItemType machine : engine::EnumValues<MythicalPPSItemType>())
        add(Struts::ItemType::MythicalItem, engine::EnumToInt(machine));
    for (Struts::BossPPSItem item : engine::EnumValues<Struts::BossPPSItem>())
        add(Struts::ItemType::BossPPSItem, engine::EnumToInt(item));
    for (Struts::StorePowerups powerup : engine::EnumValues<Struts::StorePowerups>())
        add(Struts::ItemType::StorePowerup, engine::EnumToInt(powerup));

    for (size_t i = 0; i < list.size(); ++i) list[i]->originalListIndex = static_cast<int32_t>(i);
    GearStoreItemList = std::move(list);
}
