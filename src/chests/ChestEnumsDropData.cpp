// The built-in drop records. Each table below sets a few columns of several records at once;
// a column no table sets keeps the record's own default.
#include "chests/ChestEnumsDropData.h"

#include <initializer_list>

#include "engine/Enum.h"
#include "events/SpecialEvent.h"
#include "mining/BlockIndex.h"

namespace {

using E = ChestEnumsDropData;
using Member = ChestDropData E::*;
using U = UIDropChance;
using B = BlockIndex;

// Names records by pointer-to-member, so one list works for any table and set receives the record
// inside d itself, not a copy.
void ForEach(E& d, std::initializer_list<Member> records, auto&& set) {
    for (Member m : records) set(d.*m);
}

// One row of the block counts, with the unlock time and the top drop tier. Rows are filled by
// position and all fields are int32_t, so swapping two values still compiles and moves them to
// other columns. In the iron row, 7200, 2, 5 are the unlock time and the drop range, and the
// closing 2, 1, 0 are rNum, rRoll and tierMax.
struct Timing {
    int32_t unlock, dropMin, dropMax, specMin, specMax, fcNum, fcRoll, frNum, frRoll, rNum, rRoll, tierMax;
};
// Writes all twelve columns, zeros included, so a record named in a Timing row keeps none of its
// defaults for them. DROP_TIER_MIN is not among them; SetSeasonsAndFlags sets it for the ender
// record.
void Apply(ChestDropData& r, const Timing& t) {
    r.UNLOCK_DURATION = t.unlock;
    r.BLOCK_DROP_MIN = t.dropMin;
    r.BLOCK_DROP_MAX = t.dropMax;
    r.SPECIFIC_BLOCK_MIN = t.specMin;
    r.SPECIFIC_BLOCK_MAX = t.specMax;
    r.BLOCK_FUTURE_COMMON_NUM = t.fcNum;
    r.BLOCK_FUTURE_COMMON_ROLL_NUM = t.fcRoll;
    r.BLOCK_FUTURE_RARE_NUM = t.frNum;
    r.BLOCK_FUTURE_RARE_ROLL_NUM = t.frRoll;
    r.BLOCK_RARE_NUM = t.rNum;
    r.BLOCK_RARE_ROLL_NUM = t.rRoll;
    r.DROP_TIER_MAX = t.tierMax;
}

// Three fractions come first, then min and max pairs for common, rare, future common and future
// rare blocks. The matching counts stand in Timing.
struct Blocks {
    double fcChance, frChance, remainingRare;
    int32_t commonMin, commonMax, rareMin, rareMax, fcMin, fcMax, frMin, frMax;
};
void Apply(ChestDropData& r, const Blocks& b) {
    r.FUTURE_COMMON_CHANCE = b.fcChance;
    r.FUTURE_RARE_CHANCE = b.frChance;
    r.REMAINING_RARE = b.remainingRare;
    r.BLOCK_COMMON_MIN = b.commonMin;
    r.BLOCK_COMMON_MAX = b.commonMax;
    r.BLOCK_RARE_MIN = b.rareMin;
    r.BLOCK_RARE_MAX = b.rareMax;
    r.BLOCK_FUTURE_COMMON_MIN = b.fcMin;
    r.BLOCK_FUTURE_COMMON_MAX = b.fcMax;
    r.BLOCK_FUTURE_RARE_MIN = b.frMin;
    r.BLOCK_FUTURE_RARE_MAX = b.frMax;
}

// rollPPSItem, rollPickAxe and rollArtifact read from these columns. artifactMin is given for sure
// and artifactRolls counts further tries at the artifact chance; powerMin and powerMax bound each
// artifact's power, the upper end left out by the draw.
struct Items {
    double pps, mythChance;
    int32_t mythCount;
    double pickaxe, artifact;
    int32_t artifactRolls, artifactMin, powerMin, powerMax;
};
void Apply(ChestDropData& r, const Items& i) {
    r.PPS_CHANCE = i.pps;
    r.MTH_BLOCK_CHANCE = i.mythChance;
    r.MTH_BLOCK_COUNT = i.mythCount;
    r.PICKAXE_CHANCE = i.pickaxe;
    r.ARTIFACT_CHANCE = i.artifact;
    r.ARTIFACT_ROLLS = i.artifactRolls;
    r.ARTIFACT_MIN_NUM = i.artifactMin;
    r.ARTIFACT_POWER_MIN = i.powerMin;
    r.ARTIFACT_POWER_MAX = i.powerMax;
}

// rollAbility makes numMin draws plus one chance for each step up to numMax, and each draw is
// worth min to max cards, both included. t1 to t4 go to Common, Rare, Epic and Legendary. They
// weigh single abilities, not the rarity as a whole: two Common abilities at 500 count 1000
// together.
struct Abilities {
    double chance;
    int32_t numMin, numMax, min, max, t1, t2, t3, t4;
};
void Apply(ChestDropData& r, const Abilities& a) {
    r.ABILITY_CHANCE = a.chance;
    r.ABILITY_NUM_MIN = a.numMin;
    r.ABILITY_NUM_MAX = a.numMax;
    r.ABILITY_MIN = a.min;
    r.ABILITY_MAX = a.max;
    r.T1_ABILITY_WEIGHT = a.t1;
    r.T2_ABILITY_WEIGHT = a.t2;
    r.T3_ABILITY_WEIGHT = a.t3;
    r.T4_ABILITY_WEIGHT = a.t4;
}

// The odds labels for the UI. They are separate values: changing a chance in SetItems or
// SetAbilities leaves its label as it was, so both tables have to be edited.
struct Labels {
    U ability, artifact, pickaxe, specific, seasonal, runic, myth;
    B display;
};
void Apply(ChestDropData& r, const Labels& l) {
    r.ABILITY_UI_CHANCE = l.ability;
    r.ARTIFACT_UI_CHANCE = l.artifact;
    r.PICKAXE_UI_CHANCE = l.pickaxe;
    r.SPECIFIC_UI_CHANCE = l.specific;
    r.SEASONAL_UI_CHANCE = l.seasonal;
    r.RUNIC_UI_CHANCE = l.runic;
    r.MYTH_UI_CHANCE = l.myth;
    r.SPECIFIC_BLOCK_DISPLAY_INDEX = engine::EnumToInt(l.display);
}

struct Row {
    B block;
    int32_t weight, min, max;
};
// Replaces the record's whole list, so a second call for the same record discards the first. The
// give-all flag is written on each call too and falls back to false unless it is passed.
void SetRows(ChestDropData& r, std::initializer_list<Row> rows, bool giveAll = false) {
    r.SPECIFIC_BLOCK_DATA.clear();
    for (const Row& row : rows) r.SPECIFIC_BLOCK_DATA.push_back({engine::EnumToInt(row.block), row.weight, row.min, row.max});
    r.SPECIFIC_BLOCKS_GIVE_ALL = giveAll;
}

struct Gear {
    SeasonalItem item;
    int32_t weight, min, max;
};
// Fills item rows only: isItem is true and treasureEnum keeps its default, so the check for owned
// treasures in rollSeasonalItems does not apply to them. gearMax goes in as the upper bound for
// the number of draws; the minimum keeps the record's default.
void SetGear(ChestDropData& r, int32_t gearMax, std::initializer_list<Gear> rows) {
    r.SEASONAL_GEAR_MAX = gearMax;
    r.SEASONAL_GEAR_DATA.clear();
    for (const Gear& g : rows) {
        ChestSeasonalGearDropData row;
        row.itemEnum = g.item;
        row.isItem = true;
        row.weight = g.weight;
        row.minDrop = g.min;
        row.maxDrop = g.max;
        r.SEASONAL_GEAR_DATA.push_back(row);
    }
}

// The type of values picks the Apply overload, so one helper serves Timing, Blocks, Items,
// Abilities and Labels. If two rows of a table name the same record, the later one wins.
void Set(E& d, std::initializer_list<Member> records, const auto& values) {
    ForEach(d, records, [&](ChestDropData& r) { Apply(r, values); });
}

// The groups that share whole rows of several tables.
#define BOSSES_WITH_ONE_SOUL                                                                                    \
    &E::boss_meatloaf, &E::boss_riptide, &E::boss_gorg, &E::boss_adalae, &E::boss_bole, &E::boss_qpid,        \
        &E::boss_bunny, &E::boss_paper, &E::boss_chronos, &E::boss_sono, &E::boss_frankpie, &E::boss_radiv
// A plain comma-separated list, so it can stand next to other records inside a Set call. It covers
// the blocks, items, abilities and labels; the timings list these records in separate rows because
// their specific-block counts differ. A new boss with one soul belongs in both lists and also
// needs an entry in the souls table.
#define BOSS_LIKE                                                                                               \
    &E::picksink, &E::boss_default, &E::boss_meatloaf, &E::boss_riptide, &E::boss_gorg, &E::boss_adalae,      \
        &E::boss_spookyadalae, &E::boss_bole, &E::boss_qpid_heart, &E::boss_qpid, &E::boss_bunny, &E::boss_paper, \
        &E::boss_chronos, &E::boss_sono, &E::boss_frankpie, &E::boss_radiv, &E::boss_riptide_lucky,               \
        &E::bossrush_free, &E::mlparty_free
// Shared for blocks and abilities only. Items, labels and timings split this group, since the
// seasonal members differ from iron there.
#define SMALL_LIKE                                                                                              \
    &E::iron, &E::pumpkin, &E::turkey, &E::winter, &E::eastersmall, &E::bossrush, &E::mlparty, &E::heart_small, \
        &E::lucky_small

// Each record stands in exactly one row, so the order of the rows has no effect.
void SetTimings(E& d) {
    Set(d, {&E::tutorial}, Timing{5, 3, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    Set(d, {&E::preabilitytutorial}, Timing{10800, 3, 3, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    Set(d, {&E::free, &E::easter_free}, Timing{10800, 2, 3, 0, 0, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::picksink, &E::boss_default}, Timing{10800, 3, 6, 0, 0, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {BOSSES_WITH_ONE_SOUL}, Timing{10800, 3, 6, 1, 1, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::boss_spookyadalae}, Timing{10800, 3, 6, 1, 2, 0, 1, 0, 0, 1, 1, 0});
    // Asks for 2 specific blocks, one for each of the two rows these records get with the give-all
    // flag. Adding a third row there means looking at this count as well.
    Set(d, {&E::boss_qpid_heart, &E::boss_riptide_lucky}, Timing{10800, 3, 6, 2, 2, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::iron}, Timing{7200, 2, 5, 0, 0, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::silver}, Timing{18000, 3, 6, 0, 0, 1, 1, 1, 1, 1, 1, 0});
    Set(d, {&E::gold}, Timing{36000, 4, 7, 0, 0, 1, 1, 1, 1, 1, 1, 1});
    Set(d, {&E::diamond}, Timing{57600, 6, 9, 0, 0, 1, 1, 2, 2, 2, 1, 1});
    Set(d, {&E::supermagical}, Timing{86400, 6, 9, 0, 0, 2, 2, 3, 2, 3, 2, 1});
    // All block counts are 0. The top tier 2 meets the minimum of 2 from SetSeasonsAndFlags, so
    // exactly tier 2 passes; a lower value here would shut out every ability in the pool and every
    // pickaxe.
    Set(d, {&E::ender}, Timing{108000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2});
    Set(d, {&E::goldPremium}, Timing{7200, 3, 6, 0, 0, 2, 2, 2, 2, 2, 2, 0});
    Set(d, {&E::diamondPremium, &E::easterPremium}, Timing{7200, 6, 9, 0, 0, 2, 2, 4, 4, 2, 2, 1});
    Set(d, {&E::supermagicalPremium}, Timing{7200, 6, 9, 0, 0, 2, 2, 3, 2, 3, 2, 1});
    Set(d, {&E::pumpkin_free, &E::heart_free, &E::lucky_free}, Timing{10800, 2, 3, 1, 1, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::pumpkin, &E::heart_small, &E::lucky_small}, Timing{3600, 2, 5, 1, 1, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::pumpkinPremium}, Timing{7200, 6, 9, 3, 3, 2, 2, 4, 4, 2, 2, 1});
    Set(d, {&E::turkey_free}, Timing{10800, 2, 3, 2, 2, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::turkey}, Timing{3600, 2, 5, 2, 2, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::turkeyPremium}, Timing{7200, 6, 9, 5, 8, 2, 2, 4, 4, 2, 2, 1});
    Set(d, {&E::winter_free}, Timing{10800, 2, 3, 2, 3, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::winter}, Timing{3600, 2, 5, 2, 4, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::winterPremium}, Timing{7200, 2, 5, 8, 10, 0, 0, 3, 4, 3, 2, 1});
    Set(d, {&E::eastersmall}, Timing{3600, 2, 5, 0, 0, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::bossrush_free}, Timing{10800, 3, 6, 6, 12, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::bossrush}, Timing{3600, 2, 5, 8, 12, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::bossrush_premium}, Timing{7200, 6, 9, 12, 12, 2, 2, 4, 4, 2, 2, 1});
    Set(d, {&E::mlparty_free}, Timing{10800, 3, 6, 2, 4, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::mlparty}, Timing{3600, 2, 5, 3, 5, 1, 0, 1, 0, 2, 1, 0});
    Set(d, {&E::mlparty_premium}, Timing{7200, 6, 9, 5, 5, 2, 2, 4, 4, 2, 2, 1});
    // All counts are zero, and so is the top tier. The pickaxe draw is not limited by that 0,
    // because the record also sets dropTierOverride.
    Set(d, {&E::pickaxechest}, Timing{3600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set(d, {&E::bvxcode}, Timing{7200, 2, 3, 0, 0, 0, 1, 0, 0, 1, 1, 0});
    Set(d, {&E::heart_premium, &E::lucky_large, &E::lucky_x_large}, Timing{7200, 6, 9, 1, 1, 2, 2, 4, 4, 2, 2, 1});
    Set(d, {&E::heart_large_prize}, Timing{7200, 6, 9, 0, 0, 2, 2, 4, 4, 2, 2, 0});
}

void SetBlocks(E& d) {
    Set(d, {&E::tutorial, &E::preabilitytutorial}, Blocks{0, 0, 0, 4, 10, 2, 6, 0, 0, 0, 0});
    Set(d, {&E::free, BOSS_LIKE, &E::pumpkin_free, &E::turkey_free, &E::winter_free, &E::easter_free, &E::bvxcode,
            &E::heart_free, &E::lucky_free},
        Blocks{0.05, 0.025, 0.15, 8, 25, 5, 12, 3, 15, 2, 6});
    Set(d, {SMALL_LIKE}, Blocks{0.1, 0.05, 0.03, 15, 25, 9, 12, 11, 16, 2, 5});
    Set(d, {&E::silver}, Blocks{0.25, 0.1, 0.1, 30, 90, 12, 15, 10, 20, 5, 15});
    Set(d, {&E::gold}, Blocks{1, 1, 0.1, 80, 300, 30, 60, 60, 220, 15, 40});
    Set(d, {&E::diamond}, Blocks{1, 1, 0.1, 120, 450, 60, 100, 90, 330, 30, 70});
    Set(d, {&E::supermagical}, Blocks{1, 1, 0.2, 180, 700, 90, 150, 159, 450, 45, 100});
    // The block counts of both records are 0 in the timings as well, so amounts have to be filled
    // in together with counts if these chests are to give blocks.
    Set(d, {&E::ender, &E::pickaxechest}, Blocks{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Each chance and each amount is twice the silver row's: 0.25 becomes 0.5, and 30 to 90
    // becomes 60 to 180.
    Set(d, {&E::goldPremium}, Blocks{0.5, 0.2, 0.2, 60, 180, 24, 30, 20, 40, 10, 30});
    Set(d, {&E::diamondPremium, &E::pumpkinPremium, &E::turkeyPremium, &E::winterPremium, &E::easterPremium,
            &E::bossrush_premium, &E::mlparty_premium, &E::heart_premium, &E::heart_large_prize, &E::lucky_large},
        Blocks{1, 1, 0.2, 240, 900, 120, 200, 90, 330, 60, 140});
    Set(d, {&E::supermagicalPremium}, Blocks{1, 1, 0.2, 360, 1400, 180, 300, 300, 900, 90, 200});
    // Ten times the amounts of the diamondPremium row, with the same chances: 240 to 900 becomes
    // 2400 to 9000.
    Set(d, {&E::lucky_x_large}, Blocks{1, 1, 0.2, 2400, 9000, 1200, 2000, 900, 3300, 600, 1400});
}

void SetItems(E& d) {
    Set(d, {&E::tutorial, &E::preabilitytutorial}, Items{0, 0, 1, 0, 0, 0, 0, 0, 0});
    // No artifact is certain: once artifacts are allowed, three tries at 0.1 give at least one in
    // 1 - 0.9^3 = 27.1 percent of rolls, before any stat bonus.
    Set(d, {&E::free}, Items{0.05, 0.5, 1, 0.001, 0.1, 3, 0, 1, 3});
    Set(d, {BOSS_LIKE}, Items{0.05, 0.5, 1, 0.0005, 0.1, 3, 0, 1, 3});
    Set(d, {&E::iron}, Items{0.2, 0.5, 1, 0.01, 0.25, 2, 0, 1, 3});
    Set(d, {&E::silver}, Items{0.33, 0.8, 1, 0.015, 0.2, 2, 1, 2, 5});
    Set(d, {&E::gold}, Items{0.5, 1, 2, 0.02, 0.3, 2, 1, 5, 9});
    Set(d, {&E::diamond}, Items{0.8, 1, 3, 0.03, 0.3, 3, 2, 6, 12});
    Set(d, {&E::supermagical}, Items{1, 1, 5, 0.05, 0.35, 4, 2, 7, 16});
    // The pickaxe chance is 1, but the record allows one drop and SetAbilities gives it a sure
    // ability draw. Normally whichever step comes first in the shuffle pays, except for the first
    // ender chest, where the pickaxe goes first.
    Set(d, {&E::ender}, Items{0, 0, 1, 1, 0, 0, 0, 15, 25});
    Set(d, {&E::goldPremium}, Items{1, 1, 1, 0.2, 0.3, 2, 1, 4, 9});
    Set(d, {&E::diamondPremium, &E::bossrush_premium, &E::mlparty_premium}, Items{1, 1, 5, 0.5, 0.4, 2, 2, 9, 12});
    Set(d, {&E::supermagicalPremium}, Items{1, 1, 10, 0.75, 0.6, 2, 3, 13, 21});
    // The free row without mythical blocks: that chance goes from 0.5 to 0, the rest is equal.
    Set(d, {&E::pumpkin_free, &E::turkey_free, &E::winter_free, &E::easter_free, &E::heart_free, &E::lucky_free},
        Items{0.05, 0, 1, 0.001, 0.1, 3, 0, 1, 3});
    Set(d, {&E::pumpkin, &E::turkey, &E::winter, &E::eastersmall, &E::heart_small, &E::lucky_small},
        Items{0.2, 0, 1, 0.01, 0.25, 2, 0, 1, 3});
    Set(d, {&E::pumpkinPremium, &E::turkeyPremium, &E::winterPremium, &E::easterPremium, &E::heart_premium,
            &E::lucky_large, &E::lucky_x_large},
        Items{1, 0, 1, 0.5, 0.4, 2, 2, 9, 12});
    Set(d, {&E::bossrush, &E::mlparty}, Items{0.2, 0.25, 1, 0.01, 0.25, 2, 0, 1, 3});
    Set(d, {&E::pickaxechest}, Items{0, 0, 1, 1, 0, 0, 0, 0, 0});
    Set(d, {&E::bvxcode}, Items{0.05, 0, 1, 0.001, 0.2, 2, 0, 1, 3});
    Set(d, {&E::heart_large_prize}, Items{1, 0, 1, 0.1, 0.4, 1, 2, 9, 12});
}

void SetAbilities(E& d) {
    // With numMin and numMax both 0 no ordinary draw is made. The tutorial chest's card comes from
    // RollBlocksOnly instead.
    Set(d, {&E::tutorial, &E::preabilitytutorial, &E::pickaxechest}, Abilities{0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set(d, {&E::free, &E::pumpkin_free, &E::turkey_free, &E::winter_free, &E::easter_free, &E::heart_free, &E::lucky_free},
        Abilities{0.1, 0, 1, 1, 3, 500, 35, 5, 1});
    Set(d, {BOSS_LIKE}, Abilities{0.3, 0, 1, 1, 3, 500, 35, 5, 1});
    Set(d, {SMALL_LIKE}, Abilities{0.1, 1, 2, 1, 5, 400, 100, 20, 5});
    Set(d, {&E::silver}, Abilities{0.5, 2, 3, 3, 8, 300, 75, 30, 15});
    Set(d, {&E::gold}, Abilities{1, 2, 4, 4, 12, 200, 50, 20, 10});
    Set(d, {&E::diamond}, Abilities{1, 3, 6, 6, 18, 150, 75, 30, 20});
    // A chance of 1 turns the range into its maximum: 4 sure draws and 3 won ones make 7 each
    // time. Repeats merge, so the player may see fewer than 7 abilities.
    Set(d, {&E::supermagical}, Abilities{1, 4, 7, 8, 36, 100, 100, 60, 40});
    // Exactly one ordinary draw, since minimum and maximum are equal. Common weighs 0 and is
    // passed over; a single Epic or Legendary ability is twice as likely as a single Rare one, 100
    // against 50.
    Set(d, {&E::ender}, Abilities{1, 1, 1, 5, 15, 0, 50, 100, 100});
    Set(d, {&E::goldPremium}, Abilities{1, 2, 5, 6, 12, 300, 75, 30, 15});
    Set(d, {&E::diamondPremium, &E::pumpkinPremium, &E::turkeyPremium, &E::easterPremium, &E::bossrush_premium,
            &E::mlparty_premium, &E::heart_premium, &E::lucky_large, &E::lucky_x_large},
        Abilities{1, 3, 6, 10, 36, 150, 75, 30, 20});
    Set(d, {&E::supermagicalPremium}, Abilities{1, 4, 8, 16, 56, 100, 100, 60, 40});
    Set(d, {&E::winterPremium}, Abilities{1, 2, 5, 10, 36, 150, 75, 30, 20});
    Set(d, {&E::bvxcode}, Abilities{0.2, 0, 1, 1, 3, 500, 35, 5, 1});
    Set(d, {&E::heart_large_prize}, Abilities{1, 3, 4, 10, 36, 150, 75, 30, 10});
}

void SetLabels(E& d) {
    // Block index 0 serves as the value for no display block.
    const B none = static_cast<B>(0);
    Set(d, {&E::tutorial, &E::preabilitytutorial}, Labels{U::Mid, U::None, U::None, U::None, U::None, U::None, U::None, none});
    Set(d, {&E::free}, Labels{U::Low, U::Low, U::Low, U::None, U::None, U::Low, U::Low, none});
    Set(d, {BOSS_LIKE}, Labels{U::Low, U::Low, U::Low, U::None, U::None, U::Low, U::None, none});
    Set(d, {&E::iron}, Labels{U::Mid, U::Low, U::Low, U::None, U::None, U::None, U::Low, none});
    Set(d, {&E::silver}, Labels{U::Mid, U::Mid, U::Low, U::None, U::None, U::None, U::Mid, none});
    Set(d, {&E::gold}, Labels{U::Mid2, U::Mid, U::Low, U::None, U::None, U::None, U::Mid, none});
    Set(d, {&E::diamond}, Labels{U::Mid2, U::Mid2, U::Mid, U::None, U::None, U::None, U::Mid, none});
    Set(d, {&E::supermagical}, Labels{U::High, U::Mid2, U::Mid, U::None, U::None, U::None, U::Mid2, none});
    Set(d, {&E::ender}, Labels{U::High, U::None, U::High, U::None, U::None, U::None, U::None, none});
    Set(d, {&E::goldPremium}, Labels{U::High, U::Mid2, U::Mid2, U::None, U::None, U::None, U::Mid2, none});
    Set(d, {&E::diamondPremium, &E::bossrush_premium, &E::mlparty_premium},
        Labels{U::Highest, U::High, U::High, U::None, U::None, U::None, U::High, none});
    Set(d, {&E::supermagicalPremium}, Labels{U::Highest, U::Highest, U::Highest, U::None, U::None, U::None, U::Highest, none});
    Set(d, {&E::pumpkin_free}, Labels{U::Low, U::Low, U::Low, U::None, U::None, U::Low, U::None, B::SpookyCandy});
    Set(d, {&E::pumpkin}, Labels{U::Mid, U::Low, U::Low, U::None, U::None, U::None, U::None, B::SpookyCandy});
    Set(d, {&E::pumpkinPremium}, Labels{U::High, U::High, U::High, U::None, U::None, U::None, U::None, B::SpookyCandy});
    Set(d, {&E::turkey_free}, Labels{U::Low, U::Low, U::Low, U::Mid, U::Low, U::Low, U::None, B::Cherry});
    Set(d, {&E::turkey}, Labels{U::Mid, U::Low, U::Low, U::Mid2, U::Mid, U::None, U::None, B::Cherry});
    Set(d, {&E::turkeyPremium}, Labels{U::High, U::High, U::High, U::Highest, U::Highest, U::None, U::None, B::Cherry});
    Set(d, {&E::winter_free}, Labels{U::Low, U::Low, U::Low, U::Mid, U::Low, U::Low, U::None, B::PapaKlawzBadge});
    Set(d, {&E::winter}, Labels{U::Mid, U::Low, U::Low, U::Mid2, U::Mid, U::None, U::None, B::PapaKlawzBadge});
    Set(d, {&E::winterPremium},
        Labels{U::High, U::High, U::High, U::Highest, U::Highest, U::None, U::None, B::PapaKlawzBadge});
    Set(d, {&E::easter_free}, Labels{U::Low, U::Low, U::Low, U::Low, U::None, U::Low, U::None, none});
    Set(d, {&E::eastersmall, &E::bossrush, &E::mlparty},
        Labels{U::Mid, U::Low, U::Low, U::Mid, U::None, U::None, U::None, none});
    Set(d, {&E::easterPremium}, Labels{U::High, U::High, U::High, U::Highest, U::None, U::None, U::None, none});
    Set(d, {&E::pickaxechest}, Labels{U::None, U::None, U::Highest, U::None, U::None, U::None, U::None, none});
    // All labels are off, although these records do have ability and artifact chances; the labels
    // do not decide what drops.
    Set(d, {&E::bvxcode, &E::heart_large_prize}, Labels{U::None, U::None, U::None, U::None, U::None, U::None, U::None, none});
    Set(d, {&E::heart_free}, Labels{U::Low, U::Low, U::Low, U::None, U::None, U::Low, U::None, B::EnchantArrow});
    Set(d, {&E::heart_small}, Labels{U::Mid, U::Low, U::Low, U::None, U::None, U::None, U::None, B::EnchantArrow});
    Set(d, {&E::heart_premium}, Labels{U::High, U::High, U::High, U::None, U::None, U::None, U::None, B::EnchantArrow});
    Set(d, {&E::lucky_free}, Labels{U::Low, U::Low, U::Low, U::Mid, U::None, U::Low, U::None, B::GoldenCoin});
    Set(d, {&E::lucky_small}, Labels{U::Mid, U::Low, U::Low, U::None, U::None, U::None, U::None, B::GoldenCoin});
    Set(d, {&E::lucky_large}, Labels{U::Highest, U::Mid2, U::High, U::Highest, U::None, U::Low, U::None, B::GoldenCoin});
    Set(d, {&E::lucky_x_large}, Labels{U::High, U::High, U::High, U::None, U::None, U::None, U::None, B::GoldenCoin});
}

void SetSpecificRows(E& d) {
    // Has to cover each record of BOSSES_WITH_ONE_SOUL, because the timings ask for one specific
    // block from each and this is where their lists are filled.
    const std::pair<Member, B> souls[] = {
        {&E::boss_meatloaf, B::MeatloafSoul}, {&E::boss_riptide, B::RiptideSoul}, {&E::boss_gorg, B::GorgSoul},
        {&E::boss_adalae, B::WitchSoul},      {&E::boss_bole, B::BoleMoleSoul},   {&E::boss_qpid, B::QPIDSoul},
        {&E::boss_bunny, B::BunnySoul},       {&E::boss_paper, B::PaperSoul},     {&E::boss_chronos, B::ChronosSoul},
        {&E::boss_sono, B::SonoSoul},         {&E::boss_frankpie, B::FrankPieSoul}, {&E::boss_radiv, B::RadivSoul},
    };
    for (const auto& [record, soul] : souls) SetRows(d.*record, {{soul, 1, 1, 3}});
    // The soul holds 20 of a total weight of 30, the B and C candies 4 each and the final one 2.
    // The timings set 1 and 2 as the bounds for how many specific blocks are given.
    SetRows(d.boss_spookyadalae, {{B::WitchSoul, 20, 1, 3}, {B::SpookyCandyB, 4, 2, 5}, {B::SpookyCandyC, 4, 2, 5},
                                  {B::SpookyCandyFinal, 2, 1, 2}});
    // The true sets the give-all flag, which goes with the count of 2 in the timings: one row for
    // the soul and one for the event's block.
    SetRows(d.boss_qpid_heart, {{B::QPIDSoul, 1, 1, 3}, {B::EnchantArrow, 1, 5, 10}}, true);
    SetRows(d.boss_riptide_lucky, {{B::RiptideSoul, 1, 1, 3}, {B::GoldenCoin, 1, 15, 20}}, true);
    ForEach(d, {&E::pumpkin_free, &E::pumpkin}, [](ChestDropData& r) {
        SetRows(r, {{B::SpookyCandyB, 4, 2, 6}, {B::SpookyCandyC, 4, 2, 6}, {B::SpookyCandyFinal, 2, 1, 2}});
    });
    SetRows(d.pumpkinPremium, {{B::SpookyCandyB, 2, 25, 30}, {B::SpookyCandyC, 2, 25, 30}, {B::SpookyCandyFinal, 2, 10, 25}});
    ForEach(d, {&E::turkey_free, &E::turkey}, [](ChestDropData& r) {
        SetRows(r, {{B::PieCrust, 15, 1, 3}, {B::Cherry, 10, 3, 5}, {B::Peach, 10, 3, 5}, {B::Pecan, 10, 3, 5},
                    {B::MashedPotatoes, 15, 5, 10}, {B::TurkeySlice, 15, 5, 10}, {B::Leaf, 10, 5, 10}});
    });
    SetRows(d.turkeyPremium, {{B::PieCrust, 15, 4, 12}, {B::Cherry, 10, 5, 15}, {B::Peach, 10, 5, 15},
                              {B::Pecan, 10, 5, 15}, {B::MashedPotatoes, 15, 15, 30}, {B::TurkeySlice, 15, 15, 30},
                              {B::Leaf, 10, 15, 30}});
    SetRows(d.winter_free, {{B::PapaKlawzBadge, 5, 8, 12}, {B::StockingStuffers, 5, 2, 5}, {B::Twigs, 5, 2, 5},
                            {B::SnoMonPiece, 5, 1, 1}, {B::WinterCandy, 2, 8, 12}, {B::TundraToy, 5, 1, 5},
                            {B::CaveToy, 4, 1, 5}, {B::ForestToy, 2, 1, 2}, {B::VolcanoToy, 1, 1, 2}});
    // Unlike the free list, the first four toys weigh the same, 6 each, and two rarer ones follow
    // at 1. The total is 48.
    SetRows(d.winter, {{B::PapaKlawzBadge, 5, 8, 12}, {B::StockingStuffers, 5, 2, 5}, {B::Twigs, 5, 2, 5},
                       {B::SnoMonPiece, 5, 1, 1}, {B::WinterCandy, 2, 8, 12}, {B::TundraToy, 6, 3, 8},
                       {B::CaveToy, 6, 3, 8}, {B::ForestToy, 6, 3, 8}, {B::VolcanoToy, 6, 3, 8},
                       {B::ShinyToy, 1, 1, 2}, {B::DurableToy, 1, 1, 2}});
    // Adds WinterJoy, UltronToy and SnoMonToy to the rows of the smaller chest. SnoMonToy is the
    // scarcest, with 1 of a total weight of 49.
    SetRows(d.winterPremium, {{B::PapaKlawzBadge, 5, 32, 48}, {B::StockingStuffers, 5, 10, 20}, {B::Twigs, 5, 10, 20},
                              {B::SnoMonPiece, 5, 3, 3}, {B::WinterJoy, 6, 2, 5}, {B::WinterCandy, 2, 32, 48},
                              {B::TundraToy, 2, 3, 8}, {B::CaveToy, 2, 5, 15}, {B::ForestToy, 2, 5, 15},
                              {B::VolcanoToy, 2, 5, 15}, {B::ShinyToy, 4, 2, 6}, {B::DurableToy, 4, 2, 6},
                              {B::UltronToy, 4, 1, 1}, {B::SnoMonToy, 1, 1, 1}});
    // SandsOfTime carries 10 of a total weight of 29 and MysteryOfTime 5. The first eight souls
    // hold 1 each, while Chronos, Sono and FrankPie hold 2.
    SetRows(d.bossrush_free, {{B::PaperSoul, 1, 1, 3}, {B::RiptideSoul, 1, 1, 3}, {B::GorgSoul, 1, 1, 3},
                              {B::QPIDSoul, 1, 1, 3}, {B::MeatloafSoul, 1, 1, 3}, {B::RadivSoul, 1, 1, 3},
                              {B::BoleMoleSoul, 1, 1, 3}, {B::BunnySoul, 1, 1, 3}, {B::ChronosSoul, 2, 1, 3},
                              {B::SonoSoul, 2, 1, 3}, {B::MysteryOfTime, 5, 2, 6}, {B::SandsOfTime, 10, 4, 12},
                              {B::FrankPieSoul, 2, 5, 10}});
    SetRows(d.bossrush, {{B::PaperSoul, 1, 2, 3}, {B::RiptideSoul, 1, 2, 3}, {B::GorgSoul, 1, 2, 3},
                         {B::QPIDSoul, 1, 2, 3}, {B::MeatloafSoul, 1, 2, 3}, {B::RadivSoul, 1, 2, 3},
                         {B::BoleMoleSoul, 1, 2, 3}, {B::BunnySoul, 1, 2, 3}, {B::ChronosSoul, 2, 2, 3},
                         {B::SonoSoul, 2, 2, 3}, {B::MysteryOfTime, 5, 4, 8}, {B::SandsOfTime, 10, 10, 25},
                         {B::FrankPieSoul, 2, 5, 10}});
    // Of the three boss rush lists only this one holds the ChampionOfTimeTrophy row, which lifts
    // the total weight from 29 to 31.
    SetRows(d.bossrush_premium, {{B::PaperSoul, 1, 2, 5}, {B::RiptideSoul, 1, 2, 5}, {B::GorgSoul, 1, 2, 5},
                                 {B::QPIDSoul, 1, 2, 5}, {B::MeatloafSoul, 1, 2, 5}, {B::RadivSoul, 1, 2, 5},
                                 {B::BoleMoleSoul, 1, 2, 5}, {B::BunnySoul, 1, 2, 5}, {B::ChronosSoul, 2, 5, 10},
                                 {B::SonoSoul, 2, 5, 10}, {B::MysteryOfTime, 5, 20, 30}, {B::SandsOfTime, 10, 40, 80},
                                 {B::ChampionOfTimeTrophy, 2, 5, 10}, {B::FrankPieSoul, 2, 5, 10}});
    // The three party lists share their five rows and weights, 3, 1, 2, 1 and 1, and grow in
    // amount alone.
    SetRows(d.mlparty_free, {{B::PartyHorn, 3, 10, 15}, {B::Balloon, 1, 3, 5}, {B::Confetti, 2, 5, 10},
                             {B::PinataStick, 1, 5, 10}, {B::Sparkler, 1, 5, 10}});
    SetRows(d.mlparty, {{B::PartyHorn, 3, 20, 30}, {B::Balloon, 1, 5, 10}, {B::Confetti, 2, 10, 20},
                        {B::PinataStick, 1, 10, 20}, {B::Sparkler, 1, 10, 20}});
    SetRows(d.mlparty_premium, {{B::PartyHorn, 3, 100, 150}, {B::Balloon, 1, 50, 100}, {B::Confetti, 2, 75, 100},
                                {B::PinataStick, 1, 75, 150}, {B::Sparkler, 1, 75, 150}});
    // From here down each list has one row, so its weight has nothing to compete with and the
    // amounts alone tell the sizes apart.
    SetRows(d.heart_free, {{B::EnchantArrow, 1, 2, 6}});
    SetRows(d.heart_small, {{B::EnchantArrow, 4, 50, 75}});
    SetRows(d.heart_premium, {{B::EnchantArrow, 2, 75, 125}});
    SetRows(d.lucky_free, {{B::GoldenCoin, 1, 10, 15}});
    SetRows(d.lucky_small, {{B::GoldenCoin, 4, 20, 25}});
    SetRows(d.lucky_large, {{B::GoldenCoin, 2, 50, 75}});
    SetRows(d.lucky_x_large, {{B::GoldenCoin, 2, 500, 750}});
}

void SetSeasonalExtras(E& d) {
    using S = SeasonalItem;
    ForEach(d, {&E::turkey_free, &E::turkey}, [](ChestDropData& r) {
        SetGear(r, 1, {{S::CookedTurkey, 5, 1, 1}, {S::Turkey, 5, 1, 3}, {S::Pumpkin, 5, 1, 3}});
    });
    SetGear(d.turkeyPremium, 1, {{S::CookedTurkey, 5, 1, 1}, {S::Turkey, 5, 4, 12}, {S::Pumpkin, 5, 4, 12}});
    ForEach(d, {&E::winter_free, &E::winter}, [](ChestDropData& r) {
        SetGear(r, 1, {{S::Snowflake, 5, 1, 3}, {S::Ornament, 5, 1, 1}, {S::Reindeer, 5, 1, 3}});
    });
    SetGear(d.winterPremium, 1, {{S::Snowflake, 5, 9, 12}, {S::Ornament, 5, 9, 12}, {S::Reindeer, 5, 9, 12}});
    // rollSeasonalTimer tests the active season before this chance, so it counts only during the
    // Winter event, in whichever record it is set.
    d.winter.SEASONAL_TIMER_RESET_CHANGE = 0.025;
    d.winterPremium.SEASONAL_TIMER_RESET_CHANGE = 0.5;
    d.eastersmall.SEASONAL_TIMER_RESET_CHANGE = 0.025;
    d.easterPremium.SEASONAL_TIMER_RESET_CHANGE = 0.5;
    auto eggs = [](ChestDropData& r, int32_t min, int32_t max, double chance) {
        r.SEASONAL_EGG_MIN = min;
        r.SEASONAL_EGG_MAX = max;
        r.SEASONAL_EGG_CHANCE = chance;
    };
    eggs(d.easter_free, 1, 1, 0.2);
    eggs(d.eastersmall, 1, 1, 0.3);
    // Chance 1 means bundles on each roll of this step; the draw leaves out its upper bound, so 1
    // to 4 of them.
    eggs(d.easterPremium, 1, 5, 1);
}

void SetSeasonsAndFlags(E& d) {
    using SE = SpecialEvent;
    // Stored as an integer because PrunePickaxeDrops compares SEASON with a pickaxe's season in
    // that form. It lets pickaxes of that season into the chest, and other seasonal ones stay out.
    auto season = [&d](SE event, std::initializer_list<Member> records) {
        ForEach(d, records, [event](ChestDropData& r) { r.SEASON = engine::EnumToInt(event); });
    };
    season(SE::Halloween, {&E::pumpkin_free, &E::pumpkin, &E::pumpkinPremium});
    season(SE::Harvest, {&E::turkey_free, &E::turkey, &E::turkeyPremium});
    season(SE::Winter, {&E::winter_free, &E::winter, &E::winterPremium});
    season(SE::Easter, {&E::easter_free, &E::eastersmall, &E::easterPremium});
    season(SE::BossRush, {&E::bossrush_free, &E::bossrush, &E::bossrush_premium});
    season(SE::MeatloafParty, {&E::mlparty_free, &E::mlparty, &E::mlparty_premium});
    season(SE::Heart, {&E::heart_free, &E::heart_small, &E::heart_premium, &E::heart_large_prize});
    season(SE::Lucky, {&E::lucky_free, &E::lucky_small, &E::lucky_large, &E::lucky_x_large});
    // Both overrides widen the pickaxe pool: the first admits any season, the second any drop
    // tier, in spite of the top tier 0 in the record's timing row.
    d.pickaxechest.seasonOverride = true;
    d.pickaxechest.dropTierOverride = true;
    d.pickaxechest.pickaxeFeatureChest = true;
    // RollInOrder ends the roll after the first step that gives something. That makes the shuffled
    // order decide what an ender chest holds.
    d.ender.RESTRICT_DROPS = true;
    d.ender.MAX_DROPS = 1;
    d.ender.DROP_TIER_MIN = 2;
}

#undef BOSSES_WITH_ONE_SOUL
#undef BOSS_LIKE
#undef SMALL_LIKE

} // namespace

// No column is written by two of these calls, so their order is free. A step that came to share a
// column with another would change that, and the one that runs last would win.
ChestEnumsDropData::ChestEnumsDropData() {
    SetSeasonsAndFlags(*this);
    SetTimings(*this);
    SetBlocks(*this);
    SetItems(*this);
    SetAbilities(*this);
    SetLabels(*this);
    SetSpecificRows(*this);
    SetSeasonalExtras(*this);
}
