// Taps and swings on the block, earning and spending picks, picks per second and its text, the
// level-dependent drop chances and the passive hit damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "EconomyTest.h"
#include "engine/Clock.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "mining/MiningTest.h"
#include "progression/PrestigeController.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"

namespace {

void Wait(double seconds) { engine::Clock::Advance(seconds); }

class PicksTest : public tw::test::EconomyTest {};

// Taps and swings on the mining field of the scene.
class PicksOnTheFieldTest : public tw::test::MiningTest {
protected:
    // Plain's first kind, Dirt (health 40), in front.
    static void DirtInFront() {
        BlockLevelManager::AddBlocksToStack(BlockIndex::Dirt, 1);
        BlockLevelManager::ChangeCurrentBlock(Front());
        ASSERT_EQ(Front()->BlockType, BlockIndex::Dirt);
        ASSERT_EQ(Front()->BlockCurrentHealth, 40.0);
    }
};

TEST_F(PicksTest, TapsInsideFiftyMillisecondsAreDroppedWithoutMovingTheWindow) {
    Damage::UpdateCurrentStats();
    int taps = 0;
    auto count = [&](double, const std::string&, bool, double) { ++taps; };
    GameData::TouchPickEvent.Add(decltype(GameData::TouchPickEvent)::Handler::Keyed(this, 1, count));

    Wait(0.050);
    GameData::touchPick();  // 50 ms after start: accepted
    EXPECT_EQ(taps, 1);
    Wait(0.049);
    GameData::touchPick();  // 49 ms after the last accepted tap: dropped
    EXPECT_EQ(taps, 1);
    Wait(0.001);
    GameData::touchPick();  // 50 ms after the accepted one, although only 1 ms after the dropped one
    EXPECT_EQ(taps, 2);
    Wait(0.050);
    GameData::touchPick();
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(GameData::currentPicks, 3.0);
    EXPECT_EQ(DoubleRecord(Record::LifetimeTouches), 3.0);
}

TEST_F(PicksOnTheFieldTest, TapAndSwingHitTheBlockAndPayPicks) {
    DirtInFront();
    GameData::rawPPS = 1000.0;
    Damage::UpdateCurrentStats();
    double shownDamage = 0;
    auto swing = [&](double, const std::string&, bool, double dam) { shownDamage = dam; };
    GameData::SwingPickEvent.Add(decltype(GameData::SwingPickEvent)::Handler::Keyed(this, 1, swing));

    Wait(0.05);
    GameData::touchPick();
    GameData::truePick();
    EXPECT_EQ(GameData::currentPicks, 400.0 + 800.0);
    EXPECT_EQ(shownDamage, 15.0);
    // Two hits of 15 leave the Dirt 10 of its 40.
    EXPECT_EQ(Front()->BlockType, BlockIndex::Dirt);
    EXPECT_EQ(Front()->BlockCurrentHealth, 10.0);
    GameData::truePick();
    EXPECT_EQ(GameData::GetBlockCount(BlockIndex::Dirt), 1);
    EXPECT_EQ(GameData::totalBlocksBroken[static_cast<size_t>(BlockIndex::Dirt)], 1);

    const BlockRef next = Front();
    const double health = next->BlockCurrentHealth;
    GameData::laserPick();
    EXPECT_EQ(GameData::currentPicks, 400.0 + 2 * 800.0 + 200.0);
    EXPECT_EQ(Front(), next);  // the laser hits no block
    EXPECT_EQ(next->BlockCurrentHealth, health);
    EXPECT_EQ(DoubleRecord(Record::LifetimeTouches), 1.0);
    EXPECT_EQ(DoubleRecord(Record::LifetimeTrueSwings), 2.0);
    EXPECT_EQ(DoubleRecord(Record::LifetimePicks), GameData::currentPicks);
}

TEST_F(PicksTest, EarningIgnoresAmountsThatAreNotPositiveAndSpendingTrustsTheCaller) {
    GameData::currentPicks = 100.0;
    for (double amount : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        GameData::EarnPicks(amount);
        EXPECT_EQ(GameData::currentPicks, 100.0) << amount;
    }
    EXPECT_EQ(DoubleRecord(Record::LifetimePicks), 0.0);
    GameData::EarnPicks(2.5);
    EXPECT_EQ(GameData::currentPicks, 102.5);
    EXPECT_EQ(DoubleRecord(Record::LifetimePicks), 2.5);
    GameData::SpendPicks(42.5);
    EXPECT_EQ(GameData::currentPicks, 60.0);
}

TEST_F(PicksTest, GearItemsCompanionsAndTreasuresMakeTheIncome) {
    int changes = 0;
    auto count = [&] { ++changes; };
    GameData::PPSChangeEvent.Add(engine::Action::Keyed(this, 1, count));

    GameData::updatePPS();
    EXPECT_EQ(GameData::rawPPS, 0.0);
    EXPECT_EQ(GameData::picksPS, 0.0);
    EXPECT_EQ(GameData::picksPStext, "0 pps");
    EXPECT_EQ(changes, 0);

    // Gear worth 100 (Paper at level 5) and the Book (0.05).
    GameData::biomeItems[static_cast<size_t>(BiomeItem::Paper)] = 5;
    GameData::chestTreasures[static_cast<size_t>(Struts::ChestTreasure::Book)] = true;
    GameData::updatePPS();
    EXPECT_EQ(GameData::rawPPS, 105.0);
    EXPECT_EQ(GameData::picksPS, 105.0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Damage::currentPickHit, 42.0);  // tap picks follow the income

    SetStat(Stat::TempPPSBoostPercent, 100.0f);
    GameData::updatePPS();
    EXPECT_EQ(GameData::rawPPS, 105.0);
    EXPECT_EQ(GameData::picksPS, 205.0);
    EXPECT_EQ(changes, 2);
    GameData::updatePPS();
    EXPECT_EQ(changes, 2);  // nothing changed, no event
    SetStat(Stat::TempPPSBoostPercent, 0.0f);

    // Armour at +50 %, weapons, a biome item, a companion and a boss item on top.
    SetStat(Stat::ArmorPPSPercent, 50.0f);
    SetStat(Stat::WeaponPPSPercent, -20.0f);  // not above 0: no factor
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Helmet)] = 4;
    GameData::ppsEquipmentLevels[static_cast<size_t>(PPSEquipment::Sword)] = 3;
    GameData::biomeItems[0] = 2;
    GameData::ppsCompanionLevels[static_cast<size_t>(Struts::PPSCompanion::Cow)] = 3;
    GameData::bossItemLevels[static_cast<size_t>(Struts::BossPPSItem::PaperItem)] = 1;
    GameData::updatePPS();
    const double base = 100 + 30 * 1.5 + PPSGear::GetPPSrateForItem(PPSEquipment::Sword, 3) +
                        PPSBiomeItems::GetPPSrateForItem(static_cast<BiomeItem>(0), 2) + 3 * 4 + 900;
    EXPECT_EQ(GameData::rawPPS, base + std::nearbyint(base * 0.05 * 100) / 100);
}

TEST_F(PicksTest, IncomeTextShowsTheFirstDecimalOnlyWhenItIsNotZero) {
    struct Case {
        PPSEquipment piece;  // at level 4, the only gear owned
        float overall;       // percent added to the treasure factor
        double pps;
        const char* text;
    };
    const Case cases[] = {{PPSEquipment::Sword, 2.0f, 22.44, "22.4 pps"},
                          {PPSEquipment::Boots, 1.0f, 5.05, "5 pps"},
                          {PPSEquipment::Leggings, 0.0f, 12.0, "12 pps"}};
    for (const auto& c : cases) {
        GameData::ppsEquipmentLevels.assign(GameData::ppsEquipmentLevels.size(), 0);
        GameData::ppsEquipmentLevels[static_cast<size_t>(c.piece)] = 4;
        SetStat(Stat::OverallPPSPercent, c.overall);
        GameData::updatePPS();
        EXPECT_DOUBLE_EQ(GameData::picksPS, c.pps);
        EXPECT_EQ(GameData::picksPStext, c.text);
    }
}

TEST_F(PicksTest, DropChancesFallWithTheLevel) {
    auto& levels = GameData::ppsCompanionLevels;
    const auto wolf = static_cast<int32_t>(Struts::PPSCompanion::Wolf);
    double chance = 0.005;
    GameData::recalculateDropChance(Struts::ItemType::Companion, wolf, chance, 0.005);
    EXPECT_EQ(chance, 0.005);  // level 0: unchanged
    levels[static_cast<size_t>(wolf)] = 1;
    GameData::recalculateDropChance(Struts::ItemType::Companion, wolf, chance, 0.005);
    EXPECT_NEAR(chance, 0.00475, 0.00001);
    levels[static_cast<size_t>(wolf)] = 10;
    GameData::updatePPS();  // the income update recomputes the bone chance
    EXPECT_NEAR(GameData::BONE_CHANCE_WOLFPPS, 0.00303, 0.00001);
    GameData::recalculateDropChance(Struts::ItemType::Companion, wolf, chance, 0.001);
    EXPECT_EQ(chance, 0.0);  // above the base chance
    chance = 0.5;
    GameData::recalculateDropChance(Struts::ItemType::Pickaxe, 0, chance, 0.005);
    EXPECT_EQ(chance, 0.5);  // other kinds have no level-dependent chance
}

// The picks per second that gear at the given levels and the biome items of every regular biome
// up to `biome` at the given level are worth, summed from the gear tables.
double GearWorth(Biomes biome, const std::function<int32_t(PPSEquipment)>& gearLevel, int32_t itemLevel) {
    double sum = 0;
    for (PPSEquipment e : engine::EnumValues<PPSEquipment>()) sum += PPSGear::GetPPSrateForItem(e, gearLevel(e));
    for (int32_t b = 0; b <= static_cast<int32_t>(biome); ++b)
        for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(static_cast<Biomes>(b)))
            sum += PPSBiomeItems::GetPPSrateForItem(static_cast<BiomeItem>(item), itemLevel);
    return sum;
}

// The reference of a regular biome: its reference gear level on every item, every biome item up
// to it at level 1.
double Reference(Biomes biome) {
    const int32_t level = PPSGear::biomeMaps()[static_cast<size_t>(biome)];
    return GearWorth(biome, [level](PPSEquipment) { return level; }, 1);
}

TEST_F(PicksTest, PassiveDamageFollowsGearAgainstTheBiomeReference) {
    const double avg = BiomeController::CurrentBiome().AverageBlockHealth;
    EXPECT_EQ(avg, (40.0 + 50.0 + 50.0 + 40.0) / 4);
    GameData::updatePPS();
    EXPECT_EQ(IdleDamageController::currentIdleHitDamage(), 0.0);  // no gear, no passive damage

    EXPECT_DOUBLE_EQ(IdleDamageController::BiomePPSCalculatedCaps().at(Biomes::Plain), Reference(Biomes::Plain));
    EXPECT_DOUBLE_EQ(IdleDamageController::BiomePPSCalculatedCaps().at(Biomes::TheEnd), Reference(Biomes::TheEnd));
    GameData::ppsEquipmentLevels.assign(GameData::ppsEquipmentLevels.size(), PPSGear::biomeMaps()[0]);
    for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(Biomes::Plain)) GameData::biomeItems[static_cast<size_t>(item)] = 1;
    GameData::updatePPS();
    EXPECT_DOUBLE_EQ(IdleDamageController::currentIdleHitDamage(), 0.04 * avg);
    GameData::ppsEquipmentLevels.assign(GameData::ppsEquipmentLevels.size(), 50);
    IdleDamageController::RecalcIdleDamage();
    EXPECT_DOUBLE_EQ(IdleDamageController::currentIdleHitDamage(), 0.04 * avg);  // capped at full strength

    PrestigeController::Level = 2;
    IdleDamageController::RecalcIdleDamage();
    const double core = GearWorth(Biomes::Plain, [](PPSEquipment) { return 50; }, 1);
    const double reference = 2 * Reference(Biomes::TheEnd) + Reference(Biomes::Plain);
    EXPECT_LT(core, reference);
    EXPECT_DOUBLE_EQ(IdleDamageController::currentIdleHitDamage(), 0.04 * avg * core / reference);
}

TEST_F(PicksTest, PassiveDamageIsRecalculatedOnEveryBiomeSwitchAndPrestige) {
    GameData::ppsEquipmentLevels.assign(GameData::ppsEquipmentLevels.size(), PPSGear::biomeMaps()[0]);
    for (int32_t item : PPSBiomeItems::GetIntIndexesForBiome(Biomes::Plain)) GameData::biomeItems[static_cast<size_t>(item)] = 1;
    GameData::updatePPS();
    const double plain = IdleDamageController::currentIdleHitDamage();
    ASSERT_DOUBLE_EQ(plain, 0.04 * BiomeController::CurrentBiome().AverageBlockHealth);

    // Nothing but the switch itself runs between these reads.
    BiomeController::SetBiome(Biomes::Lucky, false, true, false);
    EXPECT_EQ(IdleDamageController::currentIdleHitDamage(), 0.0);  // special biomes take no passive hits
    BiomeController::SetBiome(Biomes::Desert, false, true, false);
    // The player's gear and Plain's items, against Desert's higher reference.
    const double owned = GearWorth(Biomes::Plain, [](PPSEquipment) { return PPSGear::biomeMaps()[0]; }, 1);
    const double desert =
        0.04 * BiomeController::CurrentBiome().AverageBlockHealth * std::min(1.0, owned / Reference(Biomes::Desert));
    EXPECT_DOUBLE_EQ(IdleDamageController::currentIdleHitDamage(), desert);
    BiomeController::SetBiome(Biomes::Plain, false, true, false);
    EXPECT_DOUBLE_EQ(IdleDamageController::currentIdleHitDamage(), plain);

    PrestigeController::Level = 1;
    PrestigeController::PrestigeEvent.Invoke();
    EXPECT_LT(IdleDamageController::currentIdleHitDamage(), plain);
}

} // namespace
