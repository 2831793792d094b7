// Saves of older versions carry data in layouts the game no longer uses: other numberings of the
// pickaxes and blocks, gear levels on an older scale, counters that are lifetime records now,
// the flags of an older tutorial list. Each step corrects the state the loader's copy produced
// (and the record's fields the rest of the load reads). Which steps a version needs, and their
// order, is save_version::MigrationSteps; the steps here are looked up by its names.
//
// Old records are outside data: every index is bounded by both arrays, every sum saturates, and a
// value that means nothing (a multiplier that is not a number) counts as none.
//
// Sections: helpers, V2 (1.06 to 1.18), V3 (2.00 to 2.23), V34 to V53, the steps by name.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "abilities/AbilityController.h"
#include "engine/Audio.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "events/SnomonRarities.h"
#include "items/PPSGear.h"
#include "mining/MythicalBlockController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SaveVersion.h"
#include "services/Analytics.h"
#include "state/GameData.h"
#include "store/IAPController.h"
#include "tutorials/TutorialType.h"

// ---- Helpers ----

namespace {

// The result is used as an array index. A negative enum value would wrap to a huge size_t, which
// SetAt and ElementIs reject by their bounds tests. A plain subscript has no such guard, so it is
// used here only on arrays sized from the same enum.
template <engine::NamedEnum E>
size_t AtGameDataMigrations(E value) {
    return static_cast<size_t>(engine::EnumToInt(value));
}

// A write past the end is dropped, so a target array shorter than the old data loses the surplus
// and never grows. T is deduced from both arguments, so the value must have exactly the element
// type of the array.
template <class T>
void SetAt(std::vector<T>& array, size_t i, T value) {
    if (i < array.size()) array[i] = value;
}

// An absent list or a short one answers false whatever value is asked for. ElementIs(list, i,
// false) is therefore not the opposite of ElementIs(list, i, true): a missing entry is neither,
// and callers rely on that to leave such entries alone.
template <class T>
bool ElementIs(const EncryptPrefs::List<T>& list, size_t i, T value) {
    return list && i < list->size() && (*list)[i] == value;
}

using engine::legacy::SaturateToInt32;

// The whole part of an old relic multiplier divided by its old step, capped; 32-bit float
// division, as those multipliers were kept. Not a number or infinite: no relic.
int32_t RelicLevel(float multiplier, int32_t cap) {
    // The second test is written as a negation so that zero and negative multipliers both end here
    // as level 0.
    if (!std::isfinite(multiplier) || !(multiplier > 0.0f)) return 0;
    // The division must stay in float. 0.5 divided by 0.1f rounds to exactly 5 in single
    // precision, but in double it gives 4.9999999 and would floor to 4.
    const float steps = std::floor(multiplier / 0.1f);
    // The cap is compared before the conversion, so a huge multiplier never reaches the integer
    // cast. With a cap of 20, 2.5 gives 25 steps and returns 20, while 0.25 gives 2.5 steps and
    // returns 2.
    return steps >= static_cast<float>(cap) ? cap : engine::legacy::TruncToInt32(steps);
}

} // namespace

// ---- V2: records of 1.06 to 1.18 ----

namespace {

// The first game numbered its pickaxes in order of release.
constexpr std::array<Pickaxe, 18> kOldPickaxes = {
    Pickaxe::Wood,  Pickaxe::Stone,  Pickaxe::Iron,          Pickaxe::Gold,  Pickaxe::Diamond, Pickaxe::Emerald,
    Pickaxe::Ruby,  Pickaxe::Glass,  Pickaxe::Bone,          Pickaxe::Cactus, Pickaxe::BlackAndWhite, Pickaxe::Chest,
    Pickaxe::Fire,  Pickaxe::Pumpkin, Pickaxe::Obsidian,     Pickaxe::CookieStaff, Pickaxe::Torch,  Pickaxe::Candy};

// Old gear levels to the current scale: armour (the first four) and weapons (the last four).
int32_t OldArmourLevel(int32_t l) { return l == 2 ? 3 : (l >= 3 && l <= 7) ? l + 3 : l == 8 ? 12 : l; }
// Levels 2 to 6 become 6 to 10 and 7 becomes 12; anything else passes unchanged. The mapping must
// be applied once only: 3 becomes 7, and a second pass would turn that 7 into 12.
int32_t OldWeaponLevel(int32_t l) { return (l >= 2 && l <= 6) ? l + 4 : l == 7 ? 12 : l; }

// Rebuilds pickaxes, gear, companions and treasures in GameData straight from the record. The
// tutorial list and the rating state are corrected in the record itself, so they count only for
// code that reads the record afterwards.
void V2Migrations(EncryptPrefs& r) {
    // The old tutorial flags become the first entries of a full list (true: not done yet), which
    // the next step reads.
    if (!r.tutorialStates || r.tutorialStates->size() <= 3) {
        // A record with four or more entries keeps its own list. Entries not set below stay true,
        // so V3Migrations finds entry 4 not done for these players. Indexes up to 5 are written
        // without a bounds test, so TutorialType needs at least six values.
        std::vector<bool> states(engine::EnumCount<TutorialType>(), true);
        states[0] = r.tutorialEnabled;
        states[1] = r.ppsTutorialEnabled;
        states[2] = r.chestTutorialEnabled;
        states[5] = r.biomeMenuTutEnabled;
        r.tutorialStates = std::move(states);
    }
    using Rate = Struts::RatePopUp;
    // These three answers go back to pending and the disabled flag is cleared with them, so the
    // two fields agree. For any other status both keep what the record holds.
    if (r.ratePopupStatus == Rate::HasRated || r.ratePopupStatus == Rate::NotNow || r.ratePopupStatus == Rate::RateDisabled) {
        r.ratePopupStatus = Rate::Pending;
        r.rateDisabled = false;
    }

    // Whatever the loader copied is thrown away, because it was stored under the old numbering.
    // Sizing both arrays from the enum is also what keeps the unchecked subscripts below in range.
    GameData::pickaxesUnlocked.assign(engine::EnumCount<Pickaxe>(), false);
    GameData::pickaxeLevels.assign(engine::EnumCount<Pickaxe>(), 0);
    GameData::pickaxesUnlocked[AtGameDataMigrations(Pickaxe::Wood)] = true;
    // The position in the old list selects the pickaxe: a true entry at 4 unlocks Diamond, one at
    // 7 unlocks Glass. Entries beyond the 18 known pickaxes are ignored.
    if (r.pickAxesUnlocked)
        for (size_t old = 0; old < r.pickAxesUnlocked->size() && old < kOldPickaxes.size(); ++old)
            if ((*r.pickAxesUnlocked)[old]) GameData::pickaxesUnlocked[AtGameDataMigrations(kOldPickaxes[old])] = true;
    // Old records bring no levels here, so each owned pickaxe starts at 1. The loop has to follow
    // the unlocking above, since it goes by the flags set there.
    for (size_t p = 0; p < GameData::pickaxesUnlocked.size(); ++p)
        if (GameData::pickaxesUnlocked[p]) GameData::pickaxeLevels[p] = 1;
    // A broken glass pickaxe proves that the player once had one, even when the unlock list does
    // not show it. The test of the flag avoids unlocking it a second time.
    if (r.glassPicksBroken > 0 && !GameData::pickaxesUnlocked[AtGameDataMigrations(Pickaxe::Glass)])
        PickaxeController::UnlockPickaxe(Pickaxe::Glass, true);

    // Only a list of exactly eight is converted, because the position alone tells armour from
    // weapons. With another length the split at 4 would mean nothing.
    if (r.ppsItemLevels && r.ppsItemLevels->size() == 8) {
        auto& levels = *r.ppsItemLevels;
        for (size_t i = 0; i < 8; ++i) {
            // The same old level can lead to different new ones: 5 becomes 8 for armour and 9 for
            // a weapon. The record is changed along with GameData, so later readers of either see
            // the new scale.
            levels[i] = i < 4 ? OldArmourLevel(levels[i]) : OldWeaponLevel(levels[i]);
            SetAt(GameData::ppsEquipmentLevels, i, levels[i]);
        }
    }
    // One old list held the companions first and the seasonal items right after them. With five
    // companions, for instance, entry 3 would stay companion 3 and entry 7 would become seasonal
    // item 2.
    if (r.ppsUnlocksLevels) {
        const auto& old = *r.ppsUnlocksLevels;
        const size_t companions = engine::EnumCount<Struts::PPSCompanion>();
        for (size_t j = 0; j < old.size() && j < companions + engine::EnumCount<SeasonalItem>(); ++j) {
            if (j < companions) SetAt(GameData::ppsCompanionLevels, j, old[j]);
            else SetAt(GameData::seasonalItemLevels, j - companions, old[j]);
        }
    }
    // This return ends the whole step, so a conversion that must run for every record belongs
    // above it. It also guarantees the nine entries that the next loop reads unchecked.
    if (!r.upgradeItemsUnlocked || r.upgradeItemsUnlocked->size() <= 8) return;
    const auto& items = *r.upgradeItemsUnlocked;
    for (size_t i = 0; i < 9; ++i) SetAt(GameData::chestTreasures, i, static_cast<bool>(items[i]));
    if (items.size() > 9) SetAt(GameData::seasonalTreasures, AtGameDataMigrations(SeasonalTreasure::PumpkinPie), static_cast<bool>(items[9]));
    // The size is tested against the higher of the two indexes, so both reads are in range.
    if (items.size() > 11) {
        SetAt(GameData::seasonalTreasures, AtGameDataMigrations(SeasonalTreasure::SnowGolem), static_cast<bool>(items[10]));
        SetAt(GameData::seasonalTreasures, AtGameDataMigrations(SeasonalTreasure::SantaHat), static_cast<bool>(items[11]));
    }
    if (r.magicCrumbs) SetAt(GameData::seasonalTreasures, AtGameDataMigrations(SeasonalTreasure::MagicCrumbs), true);
}

} // namespace

// ---- V3: adds 2.00 to 2.23 ----

namespace {

// Where each of the first 57 block kinds was in the old inventories; every other kind is new.
constexpr std::array<std::pair<BlockIndex, size_t>, 57> kOldBlockIndex = {{
    {BlockIndex::Dirt, 2},           {BlockIndex::Wood, 3},          {BlockIndex::Pumpkin, 4},
    {BlockIndex::Sand, 6},           {BlockIndex::Cactus, 7},        {BlockIndex::Sandstone, 8},
    {BlockIndex::Glass, 12},         {BlockIndex::Ice, 13},          {BlockIndex::Snow, 14},
    {BlockIndex::Stone, 17},         {BlockIndex::Gravel, 18},       {BlockIndex::Clay, 19},
    {BlockIndex::Coal, 20},          {BlockIndex::Iron, 21},         {BlockIndex::Gold, 22},
    {BlockIndex::Diamond, 23},       {BlockIndex::Emerald, 24},      {BlockIndex::Lapis, 25},
    {BlockIndex::Redstone, 26},      {BlockIndex::Obsidian, 27},     {BlockIndex::Bedrock, 34},
    {BlockIndex::Netherrack, 35},    {BlockIndex::Soulsand, 36},     {BlockIndex::Netherbrick, 37},
    {BlockIndex::Netherquartz, 38},  {BlockIndex::Endstone, 39},     {BlockIndex::Glowstone, 40},
    {BlockIndex::Ruby, 41},          {BlockIndex::WinterCandy, 42},  {BlockIndex::Redsand, 44},
    {BlockIndex::Redsandstone, 45},  {BlockIndex::Hardenedclay, 49}, {BlockIndex::Topaz, 50},
    {BlockIndex::Orchid, 51},        {BlockIndex::Coffeebeans, 54},  {BlockIndex::Dandelion, 55},
    {BlockIndex::Junglelog, 58},     {BlockIndex::Podzol, 59},       {BlockIndex::Jade, 61},
    {BlockIndex::Sponge, 62},        {BlockIndex::Coral, 63},        {BlockIndex::Prismarine, 64},
    {BlockIndex::Liverock, 68},      {BlockIndex::Pearl, 69},        {BlockIndex::Moonrock, 70},
    {BlockIndex::Aluminum, 71},      {BlockIndex::Diorite, 72},      {BlockIndex::Alienooze, 73},
    {BlockIndex::Cheese, 74},        {BlockIndex::Meteor, 75},       {BlockIndex::Tumbleweed, 76},
    {BlockIndex::Starfishshard, 77}, {BlockIndex::Asteroidshard, 78}, {BlockIndex::Gunpowder, 79},
    {BlockIndex::SpookyCandy, 80},   {BlockIndex::Clover, 81},       {BlockIndex::Carrot, 82},
}};

// The Asteroid key was once a biome item.
constexpr size_t kOldAsteroidKeyItem = 38;

// Moves the block counts from their old positions to the current ones. It reads from the record
// and writes to GameData, so no count is overwritten before it has been moved.
void RebuildBlockInventories(const EncryptPrefs& r) {
    auto& active = GameData::activeBlockInventory;
    auto& total = GameData::totalBlockInventory;
    // The check stands before the clearing, so when the sizes differ both inventories stay as the
    // loader left them.
    if (active.size() != total.size()) {
        Analytics::LogEvent("Error", {{"content", std::string("GameData")},
                                      {"type", std::string("Error")},
                                      {"error", std::string("Critcal error: Block count arrays not equal size")}});
        return;
    }
    // The loader's copy put old positions under new block kinds. Clearing first removes those
    // counts, and kinds missing from the table then correctly start at 0.
    std::fill(active.begin(), active.end(), 0);
    std::fill(total.begin(), total.end(), 0);
    // An absent list, a position past its end and a negative count all give 0.
    auto oldCount = [](const EncryptPrefs::List<int32_t>& list, size_t old) {
        return list && old < list->size() ? std::max(0, (*list)[old]) : 0;
    };
    // Dirt, for example, takes the count at old position 2 and Gunpowder the one at 79. Old
    // positions that the table does not name, such as 5, are not carried over.
    for (const auto& [kind, old] : kOldBlockIndex) {
        SetAt(active, AtGameDataMigrations(kind), oldCount(r.activeBlockInventory, old));
        SetAt(total, AtGameDataMigrations(kind), oldCount(r.totalBlockInventory, old));
    }
}

// Carries abilities, tutorials, blocks, gear, relics and the Asteroid key to the current layout.
// It must follow V2Migrations where both run, because the tutorial list read here may have been
// built there.
void V3Migrations(EncryptPrefs& r) {
    const std::pair<int32_t, AbilityType> abilities[] = {{r.tntLevel, AbilityType::TNT},
                                                         {r.enchantLevel, AbilityType::EnchantSpell},
                                                         {r.drillLevel, AbilityType::Drill},
                                                         {r.potionLevel, AbilityType::CritChancePotion}};
    // A level of 0 or less makes no call, so the ability keeps the level it already has.
    for (const auto& [level, ability] : abilities)
        if (level > 0) AbilityController::SetAbilityLevel(ability, level);

    // A false entry of the old list is a tutorial done.
    const std::pair<size_t, TutorialType> tutorials[] = {{0, TutorialType::FTE1_swing},
                                                         {1, TutorialType::FTE2_buy},
                                                         {4, TutorialType::PickaxeUnlock},
                                                         {5, TutorialType::BiomeUnlock}};
    for (const auto& [old, tutorial] : tutorials)
        if (ElementIs(r.tutorialStates, old, false)) SetAt(GameData::tutorialsCompleted, AtGameDataMigrations(tutorial), true);

    RebuildBlockInventories(r);

    // The old scale had 20 levels to a tier, the new one maxPPSTierLevel. The place within the
    // tier is kept and the full tiers are stretched: level 45 becomes 5 plus two new tiers. Levels
    // up to 19 come out the same and are skipped.
    if (r.ppsEquipmentLevels) {
        // Held in 64 bits so that the product below is formed at full width before it is
        // saturated.
        const int64_t tier = PPSGear::maxPPSTierLevel;
        for (size_t i = 0; i < r.ppsEquipmentLevels->size(); ++i) {
            const int64_t l = (*r.ppsEquipmentLevels)[i];
            if (l > 19) SetAt(GameData::ppsEquipmentLevels, i, SaturateToInt32(l % 20 + (l / 20) * tier));
        }
    }

    // The four places are block doubler, fuel, lighter and hopper, in that order. They start at 0,
    // so a relic without a usable old value has no level.
    GameData::legacyRelicLevels = {0, 0, 0, 0};
    // The doubler could be switched on without having a level; such a player gets level 1. A
    // negative level with the switch on also becomes 1.
    if (r.blockDoublerEnabled || r.BlockDoublerLevel > 0) GameData::legacyRelicLevels[0] = std::max(1, r.BlockDoublerLevel);
    GameData::legacyRelicLevels[1] = RelicLevel(r.FuelMultiplier, 20);
    GameData::legacyRelicLevels[2] = RelicLevel(r.LighterMultiplier, 5);
    if (r.HopperLevel > 0) GameData::legacyRelicLevels[3] = r.HopperLevel;

    // The old item is set to 0 once the key is granted, so the player does not hold it in both
    // forms. The size test comes before the read because older lists may end before this position.
    if (r.biomeItems && r.biomeItems->size() > kOldAsteroidKeyItem && (*r.biomeItems)[kOldAsteroidKeyItem] >= 1) {
        SetAt(GameData::rareKeyLevels, AtGameDataMigrations(RareKey::Asteroid), true);
        SetAt(GameData::biomeItems, kOldAsteroidKeyItem, 0);
    }
}

} // namespace

// ---- V34 to V53 ----

namespace {

// The old counters that became lifetime records (only those above 0 are carried).
void V34Migrations(EncryptPrefs& r) {
    // Values that are zero, negative or not a number fail the comparison below, and infinity fails
    // the isfinite test. In each case the record keeps what it had.
    const std::pair<Record, double> doubles[] = {
        {Record::LifetimePicks, r.totalPicks},       {Record::LifetimeTouches, r.touchPicks},
        {Record::LifetimeCriticals, r.critStrikes},  {Record::LifetimeTrueSwings, r.truePicks},
        {Record::LifetimeBlocks, r.totalBlocks},     {Record::LifetimeBlocksBroken, r.totalBlocksBroken}};
    for (const auto& [record, value] : doubles)
        if (value > 0 && std::isfinite(value)) RecordsController::SetRecord(record, value);
    auto carry = [](Record record, int32_t value) {
        if (value > 0) RecordsController::SetRecord(record, value);
    };
    carry(Record::PickaxePowerUses, r.onFireCount);
    carry(Record::ChestsOpened, r.chestsOpened);
    carry(Record::EnderChestsOpened, r.enderChestsOpened);
    carry(Record::AdViews, r.totalAdViews);
    carry(Record::GlassPicksBroken, r.glassPicksBroken);
    carry(Record::LifetimeRunic, r.totalRunicEarned);
    carry(Record::RunicFromOfferwall, r.totalRunicEarnedFromOfferwall);
    carry(Record::RunicFromOther, r.totalRunicFound);
    carry(Record::IAPsPurchasedValid, r.validIAPsPurchased);
    carry(Record::IAPsAwarded, r.validIAPsPurchased);
    // Runs after the valid count has been carried, so the larger total wins for awarded purchases.
    // With 5 purchases of which 3 are valid, IAPsAwarded ends at 5 and IAPsPurchasedValid at 3.
    if (r.iAPsPurchased >= 1 && r.iAPsPurchased > r.validIAPsPurchased)
        RecordsController::SetRecord(Record::IAPsAwarded, r.iAPsPurchased);
    // The flag shows at least one valid purchase although the counter holds none, so one is added.
    if (r.validIAPsPurchased <= 0 && r.validatedIAPpurchased) RecordsController::IncrementRecord(Record::IAPsPurchasedValid);
    carry(Record::BunnyBossWins, r.bunnyDefeats);
    carry(Record::FestiveEggs, r.FestiveEggsOpened);
    carry(Record::GoldFestiveEggs, r.GoldFestiveEggsOpened);
    carry(Record::MobCreepWins, r.creepersExploded);
    carry(Record::MobOcelotWins, r.ocelotsPetted);
    carry(Record::MobTumbleweedWins, r.tumbleweedKilled);
    carry(Record::MobStarfishWins, r.starfishKilled);
    carry(Record::MobGuardianWins, r.guardianKilled);
    carry(Record::MobAsteroidWins, r.asteroidKilled);
}

// A seasonal item became a treasure, and the items after it moved down one place.
void V35Migrations(EncryptPrefs& r) {
    // Item 1 turns into the Cornucopia treasure. Of the old levels [4, 1, 7, 2], the 1 grants the
    // treasure, 7 moves to place 1 and 2 to place 2. Place 0 is not touched.
    if (!r.seasonalItemLevels) return;
    const auto& old = *r.seasonalItemLevels;
    if (old.size() > 1 && old[1] >= 1) SetAt(GameData::seasonalTreasures, AtGameDataMigrations(SeasonalTreasure::Cornucopia), true);
    for (size_t k = 2; k < old.size() && k - 1 < GameData::seasonalItemLevels.size(); ++k)
        GameData::seasonalItemLevels[k - 1] = old[k];
}

// Works in three passes in which later writes win: all the listed tutorials are marked done, then
// most are reopened for a player still at the very start, then three follow the record. Changing
// the order would change the result.
void V39Migrations(EncryptPrefs& r) {
    if (r.tutorialsCompleted) {
        using T = TutorialType;
        const T passed[] = {T::FTE1_swing,         T::FTE2_buy,         T::FTE6_pickstore,     T::FTE7_cheststore,
                            T::FTE8_explorebiomes, T::FTE5_ability,     T::FTE9_desertunlock,  T::FTE4_questchest,
                            T::FTE9_furnaceunlock, T::FTE9_skilltreeunlock, T::FTE3_skill};
        for (T t : passed) SetAt(GameData::tutorialsCompleted, AtGameDataMigrations(t), true);
        // Only an entry that is present and false counts as open, so a list too short to hold
        // these tutorials does not make the player a beginner.
        const bool firstOpen =
            ElementIs(r.tutorialsCompleted, AtGameDataMigrations(T::FTE1_swing), false) || ElementIs(r.tutorialsCompleted, AtGameDataMigrations(T::FTE2_buy), false);
        const bool desert = r.biomesUnlocked && AtGameDataMigrations(Biomes::Desert) < r.biomesUnlocked->size() &&
                            (*r.biomesUnlocked)[AtGameDataMigrations(Biomes::Desert)];
        // All three signs of an early game are needed. FTE1_swing and FTE2_buy are not in the list
        // below, so they stay done even for these players.
        if (firstOpen && !desert && r.prestigeLevel < 1)
            for (T t : {T::FTE6_pickstore, T::FTE7_cheststore, T::FTE8_explorebiomes, T::FTE5_ability, T::FTE9_desertunlock,
                        T::FTE4_questchest, T::FTE9_furnaceunlock, T::FTE9_skilltreeunlock, T::FTE3_skill})
                SetAt(GameData::tutorialsCompleted, AtGameDataMigrations(t), false);
        // These three are reopened whenever the record shows them undone, even for a player well
        // past the start.
        for (T t : {T::FTE3_skill, T::FTE4_questchest, T::FTE5_ability})
            if (ElementIs(r.tutorialsCompleted, AtGameDataMigrations(t), false)) SetAt(GameData::tutorialsCompleted, AtGameDataMigrations(t), false);
    }
    GameData::hopperUnlocked = true;
}

// 3.9 kept machine levels above the blocks collected for them; such a machine is set back to
// what its blocks can pay. Machines the record does not correct keep their loaded levels.
void V40Migrations(EncryptPrefs& r) {
    if (!r.mythicalItems) return;
    // Work starts from the loaded machines, because the whole list is handed back at the end and
    // the uncorrected ones must still be in it.
    std::vector<MythicalStruct> machines = MythicalBlockController::SerializeMythicItems();
    bool corrected = false;
    for (const MythicalStruct& entry : *r.mythicalItems) {
        const int32_t type = engine::EnumToInt(entry.Type);
        // Bounds the type before it is used as an offset; entries outside the five machines are
        // ignored.
        if (type < 0 || type > 4) continue;
        // Relies on the five machine blocks standing next to each other in BlockIndex, from
        // TearsOfFrost on and in the order of the machine types. Reordering either enum would
        // compare a machine with the wrong block.
        const size_t block = AtGameDataMigrations(BlockIndex::TearsOfFrost) + static_cast<size_t>(type);
        if (!r.totalBlockInventory || block >= r.totalBlockInventory->size()) continue;  // no count to compare
        const int32_t count = (*r.totalBlockInventory)[block];
        if (count >= entry.Level) continue;
        // One level is granted for every 25 blocks, rounded down: a machine at level 60 with 55
        // blocks goes back to level 2, and one with fewer than 25 blocks to 0.
        const MythicalStruct fixed{count / 25, entry.Type};
        auto it = std::find_if(machines.begin(), machines.end(), [&](const MythicalStruct& m) { return m.Type == entry.Type; });
        if (it != machines.end()) *it = fixed;
        else machines.push_back(fixed);
        corrected = true;
    }
    if (corrected) MythicalBlockController::DeserializeMythicItems(machines);
}

// The single chest switch of the record now decides four separate notification settings, so a
// player who had turned it off gets none of these four.
void V45Migrations(EncryptPrefs& r) {
    GameData::pushNotifcationsEnabled = r.chestNotifEnabled;
    GameData::bossNotifEnabled = r.chestNotifEnabled;
    GameData::furnaceNotifEnabled = r.chestNotifEnabled;
    GameData::hopperNotifEnabled = r.chestNotifEnabled;
}

// The volume slider arrived: the old on/off switch decides the master volume.
void V46Migrations(EncryptPrefs& r) {
    GameData::audioVolume = 1.0f;
    engine::AudioListener::volume = r.audioEnabled ? 1.0f : 0.0f;
}

void V51Migrations(EncryptPrefs&) { SetAt(SnomonRarities::snomonUnlocked, AtGameDataMigrations(SnomonRarities::SnoMonRarity::Ender), false); }

// The daily streak's cycle shrank to 16 days.
void V52Migrations(EncryptPrefs&) {
    // Keeps the day within the cycle from the current streak and the number of full cycles from
    // the longest one. A streak of 20 with a longest of 40 becomes 4 + 32 = 36. The sum is made in
    // 64 bits and then saturated.
    const int64_t streak = GameData::daysRewardedStreak, longest = GameData::maxRewardStreak;
    GameData::daysRewardedStreak = SaturateToInt32(streak % 16 + (longest / 16) * 16);
}

void V53Migrations(EncryptPrefs& r) {
    if (r.specialOfferClaimed) GameData::offersPurchased.push_back(IAPController::ProductId(IAP::SpecialOffer));
}

} // namespace

// ---- The steps by name ----

namespace {

// Ties a step's name to its function. The name is the only link to save_version::MigrationSteps,
// so a new step needs the same spelling in both places.
struct Step {
    std::string_view name;
    void (*run)(EncryptPrefs&);
};

// The order of this table has no effect, since NewVersionMigrations looks each name up and follows
// the order of the list it was given.
constexpr Step kSteps[] = {
    {"V2Migrations", &V2Migrations},   {"V3Migrations", &V3Migrations},   {"V34Migrations", &V34Migrations},
    {"V35Migrations", &V35Migrations}, {"V39Migrations", &V39Migrations}, {"V40Migrations", &V40Migrations},
    {"V45Migrations", &V45Migrations}, {"V46Migrations", &V46Migrations}, {"V51Migrations", &V51Migrations},
    {"V52Migrations", &V52Migrations}, {"V53Migrations", &V53Migrations},
};

} // namespace

// Runs the steps for the record's version one after another on the same record. It has to come
// after the loader's copy, which the steps correct, and should run once per load, as several
// conversions would shift values again.
void GameData::NewVersionMigrations(EncryptPrefs& encPrefs) {
    const auto steps = save_version::MigrationSteps(encPrefs.SaveVersion);
    if (steps.empty()) return;
    std::string names;
    for (std::string_view name : steps) {
        for (const Step& step : kSteps)
            if (step.name == name) step.run(encPrefs);
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    // A record without a version is logged with an empty one.
    engine::Debug::Log("Save record of version " + encPrefs.SaveVersion.value_or("") + " converted: " + names);
}
