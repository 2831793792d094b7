// One opening's roll: the tutorial gate, the shuffled order of the drop kinds and every step but
// the blocks (ChestDropsBlocks.cpp). Each step reads the record in force and the player state and
// writes only the roll's outputs, the free-chest runic cycle and the pity counters.
//
// Sections: the roll, items and treasures, pickaxes, abilities, artifacts and currencies,
// seasonal drops, the description (the log's text of a roll).
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ChestMemory.h"
#include "chests/ChestRollDraws.h"
#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "events/EventController.h"
#include "items/ArtifactController.h"
#include "items/ArtifactData.h"
#include "items/SeasonalGear.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "progression/PrestigeController.h"
#include "progression/RecordsController.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataChests.h"
#include "state/GameDataItems.h"
#include "state/StatController.h"
#include "state/Struts.h"
#include "tutorials/TutorialController.h"
#include "ui/UIHUDController.h"

using chest_roll::Chance;
using chest_roll::NextDouble;
using chest_roll::Range;

namespace {

using CS = ChestSize;
using DropType = ChestDrops::DropType;

// RollInOrder and rollPickAxe both ask this: one moves the pickaxe step to the front, the other
// sets its chance to 1. They must agree, because the built-in ender record stops after one drop,
// and an earlier step could use up that single place.
bool FirstEnderChest(ChestSize size) {
    // The opening counts the ender chest before it rolls, so the first one reads 1.
    return size == CS::ender && RecordsController::GetIntRecord(Record::EnderChestsOpened) == 1;
}

template <typename T>
void EraseValue(std::vector<T>& list, T value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool Owned(const std::vector<bool>& owned, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < owned.size() && owned[static_cast<size_t>(index)];
}

} // namespace

// Only free chests gain from the player's find stats. The value is in the stat's own units and the
// caller scales it: a stat of 5 adds 0.05 where it is divided by 100, but 0.005 in rollPickAxe,
// which divides by 1000.
double chest_roll::BonusStat(const ChestDrops& roll, Stat stat) {
    return roll.IsFree() ? static_cast<double>(StatController::CalculatedStats[stat]) : 0.0;
}

// ---- the roll ----

void ChestDrops::CalculateRolls(ChestSize chestSize) {
    size = chestSize;
    ClearRoll();
    UpdateBlockLists();

    const bool gateOpen = TutorialController::ShouldOpenNormalChests();
    // With the gate open only the tutorial size is cut down to blocks. With it shut the test turns
    // round, and every chest except a premium one is.
    if (gateOpen ? size == CS::tutorial : !ChestController::IsIAPChest(size)) {
        RollBlocksOnly();
        return;
    }
    if (!gateOpen) {
        // A premium chest before the second biome also opens the player menu, whose artifact tab
        // it may have filled.
        TutorialController::MarkTutorialComplete(TutorialType::ArtifactMenuSeen);
        if (UIHUDController* hud = UIHUDController::Instance.get())
            hud->SetButtonBit(UIHUDController::MenuButtonDisabledState::Player, false);
    }
    RollInOrder();
}

// Runs the steps one after another in a random order. The order matters for a record with
// RESTRICT_DROPS, where the kinds that come first use up the allowance and the rest are skipped.
void ChestDrops::RollInOrder() {
    std::vector<DropType> order;
    for (DropType t : engine::EnumValues<DropType>()) order.push_back(t);
    // Fisher-Yates shuffle from the back. With 3 kinds, k is first 0 to 2 and swaps with slot 2,
    // then 0 to 1 and swaps with slot 1. Range leaves out its upper bound, which keeps k inside
    // the vector.
    for (int32_t n = static_cast<int32_t>(order.size()); n > 1;) {
        const int32_t k = Range(0, n);
        --n;
        std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(n)]);
    }
    if (FirstEnderChest(size)) {
        EraseValue(order, DropType::Pickaxe);
        order.insert(order.begin(), DropType::Pickaxe);
    }

    const ChestDropData& record = GetDropData();
    for (DropType step : order) {
        // The cap is tested between steps, not inside them, so a step that adds several entries
        // can pass it. With MAX_DROPS at 1, steps that give nothing let the loop go on, and the
        // first that gives something ends it at the next test.
        if (record.RESTRICT_DROPS && numGenereatedItems() >= record.MAX_DROPS) return;
        switch (step) {
        case DropType::Block:
            rollBlocks();
            rollMythicalBlocks();
            break;
        case DropType::RareBlock:
        case DropType::SpecificBlock:
        case DropType::Mythical: break;  // all given by the block step
        case DropType::PPSItem: rollPPSItem(); break;
        case DropType::Pickaxe: rollPickAxe(); break;
        case DropType::Treasure: rollTreasure(); break;
        case DropType::Ability: rollAbility(); break;
        case DropType::Artifact: rollArtifact(); break;
        case DropType::Runic: rollRunic(); break;
        case DropType::SeasonalItem: rollSeasonalItems(); break;
        case DropType::SeasonalSpecial: rollEggBundles(); break;
        case DropType::SeasonalTimer: rollSeasonalTimer(); break;
        case DropType::SkillPoints: rollSkillPoints(); break;
        case DropType::EnderPearls: rollEnder(); break;
        }
    }
}

void ChestDrops::RollBlocksOnly() {
    rollBlocks();
    if (size != CS::tutorial) return;
    // The tutorial chest teaches the drill; once it is owned, a potion.
    const Ability* drill = AbilityController::GetAbility(AbilityType::Drill);
    // A missing drill entry counts as not owned and gives the drill card. Both lists must stay the
    // same length, because index i in one belongs to index i in the other.
    generatedAbilities = {drill && drill->IsUnlocked() ? AbilityType::PotionOfStrength : AbilityType::Drill};
    abilityQuantity = {1};
}

// Counts entries, not amounts: 25 pieces of one block add 1, and so do 4 egg bundles. RollInOrder
// compares the sum with MAX_DROPS, so a new kind of output has to be added here or the cap will
// not see it.
int32_t ChestDrops::numGenereatedItems() const {
    size_t n = generatedBlocks.size() + generatedAbilities.size() + genArtifacts.size() + specificSeasonalGearDrops.size();
    n += genChestTreasure.has_value() + genPickaxe.has_value() + genSeasonalItem.has_value() +
         genSeasonalTreasure.has_value() + genPPScompanion.has_value() + runicDrop.has_value() +
         skillPointsDrop.has_value() + enderPearlDrop.has_value();
    n += resetPapaKlawzTimer + (genEggBundleCount > 0);
    return static_cast<int32_t>(n);
}

// ---- items and treasures ----

void ChestDrops::rollPPSItem() {
    const double p = GetDropData().PPS_CHANCE + chest_roll::BonusStat(*this, Stat::ChestCompanionFind) / 100.0;
    if (!Chance(p)) return;
    const auto companions = static_cast<int32_t>(engine::EnumCount<Struts::PPSCompanion>());

    const std::vector<SeasonalItem> candidates = SeasonalGear::ChestItemCandidates();
    const auto seasonal = static_cast<int32_t>(candidates.size());
    // Seasonal items get a draw of their own first, then a share of the common pool. With 8
    // companions and 2 candidates that makes 0.2 + 0.8 * 2/10 = 0.36 for a seasonal item. With no
    // candidates the first draw is skipped.
    if (seasonal > 0 && Chance(0.2)) {
        genSeasonalItem = candidates[static_cast<size_t>(Range(0, seasonal))];
        return;
    }
    // One number covers both lists laid end to end: with 8 companions, k = 7 is the last companion
    // and k = 9 is candidate 1. So the step sets one of the two outputs, not both.
    const int32_t k = Range(0, companions + seasonal);
    if (k < companions) genPPScompanion = engine::EnumValues<Struts::PPSCompanion>()[static_cast<size_t>(k)];
    else genSeasonalItem = candidates[static_cast<size_t>(k - companions)];
}

void ChestDrops::rollTreasure() {
    const double p = GetDropData().UPGRADE_CHANCE + chest_roll::BonusStat(*this, Stat::ChestUpgradeFind) / 100.0;
    if (!Chance(p)) return;
    std::vector<Struts::ChestTreasure> chest;
    for (Struts::ChestTreasure t : engine::EnumValues<Struts::ChestTreasure>())
        if (!Owned(GameData::chestTreasures, engine::EnumToInt(t))) chest.push_back(t);
    if (Chance(p))
        for (Struts::ChestTreasure rare : Struts::ChestTreasureRares()) EraseValue(chest, rare);

    const std::vector<SeasonalTreasure> seasonal = SeasonalGear::ChestTreasureCandidates();
    const auto chestCount = static_cast<int32_t>(chest.size());
    const auto total = chestCount + static_cast<int32_t>(seasonal.size());
    if (total == 0) return;
    const int32_t k = Range(0, total);
    if (k < chestCount) genChestTreasure = chest[static_cast<size_t>(k)];
    else genSeasonalTreasure = seasonal[static_cast<size_t>(k - chestCount)];
}

// ---- pickaxes ----

void ChestDrops::rollPickAxe() {
    double p = GetDropData().PICKAXE_CHANCE + chest_roll::BonusStat(*this, Stat::ChestPickaxeFind) / 1000.0;
    // The cases are tried in turn and the first match wins. The p > 0 test before the pity check
    // matters: a chest whose pickaxe chance comes to 0 must not start giving them through pity.
    if (ChestController::IsIAPChest(size) && !PickaxeController::HasUnlockedADropablePickaxe()) {
        p = 1;  // a player's first premium chest always has a pickaxe
    } else if (FirstEnderChest(size)) {
        p = 1;
    } else if (p > 0 && ChestMemory::PickaxePityHitForChest(size)) {
        p = 1;
    }

    std::vector<Pickaxe> list = PickaxeController::GetDropables();
    // Tested before the chance is drawn: with nothing left to drop, even a certain pickaxe is
    // given up and only the chest's pity memory is adjusted.
    if (list.empty()) {
        ChestMemory::DecrementPickaxeMemForChest(size);
        return;
    }
    if (!Chance(p)) return;
    const Pickaxe featured = paidPickaxe.value_or(PickaxeFeatureController::FeaturedPickaxe);
    // The featured pickaxe skips PrunePickaxeDrops, so neither biome, season nor tier holds it
    // back. paidPickaxe, when set, takes precedence over the current feature. Once the pickaxe is
    // unlocked, the chest draws from the pruned pool like any other.
    if (size == CS::pickaxechest && PickaxeController::IsLocked(featured)) {
        genPickaxe = featured;
        return;
    }
    PrunePickaxeDrops(list);
    if (list.empty()) return;
    const auto count = static_cast<int32_t>(list.size());
    // The redraw uses the same list and may land on the same pickaxe. In a list of 10 that holds
    // all three, each of them ends up at 3/10 * 1/10 = 0.03 and each other one at 0.1 + 0.03 =
    // 0.13.
    genPickaxe = list[static_cast<size_t>(Range(0, count))];
    // These three are drawn again once, and the second draw stands.
    if (*genPickaxe == Pickaxe::Fire || *genPickaxe == Pickaxe::Yogg || *genPickaxe == Pickaxe::CloverWand)
        genPickaxe = list[static_cast<size_t>(Range(0, count))];
}

void ChestDrops::PrunePickaxeDrops(std::vector<Pickaxe>& list) const {
    int32_t highest = -1;
    for (size_t i = 0; i < GameData::biomesUnlocked.size(); ++i)
        if (GameData::biomesUnlocked[i]) highest = static_cast<int32_t>(i);
    const ChestDropData& record = GetDropData();
    std::erase_if(list, [&](Pickaxe p) {
        if (engine::EnumToInt(PickaxeController::GetBiomeAffinity(p)) > highest) return true;
        if (PickaxeController::isSeasonal(p) && !record.seasonOverride &&
            engine::EnumToInt(PickaxeController::GetSeason(p)) != record.SEASON)
            return true;
        const int32_t tier = PickaxeController::GetDropTier(p);
        // Both ends of the tier range are included, so a record with 2 and 2 admits tier 2 alone.
        // The two overrides lift the season and tier tests, but not the biome test or the
        // coming-soon and hidden test below.
        if (!record.dropTierOverride && (tier < record.DROP_TIER_MIN || tier > record.DROP_TIER_MAX)) return true;
        return PickaxeController::GetIsComingSoon(p) || PickaxeController::GetIsHidden(p);
    });
}

// ---- abilities ----

namespace {

struct WeightedAbility {
    const Ability* ability;
    int32_t weight;
};

int32_t RarityWeight(const ChestDropData& r, Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return r.T1_ABILITY_WEIGHT;
    case Rarity::Rare: return r.T2_ABILITY_WEIGHT;
    case Rarity::Epic: return r.T3_ABILITY_WEIGHT;
    case Rarity::Legendary: return r.T4_ABILITY_WEIGHT;
    }
    return 0;
}

// One draw over the list: the first whose running weight passes x = Range(0, total); the crit
// potion when none does (an empty list, or weights of 0 only).
AbilityType PickAbility(const std::vector<WeightedAbility>& list) {
    int64_t total = 0;
    for (const WeightedAbility& w : list) total += w.weight;
    const int32_t x = Range(0, static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    int64_t running = 0;
    for (const WeightedAbility& w : list) {
        running += w.weight;
        // Strictly greater, so an entry of weight 0 is passed over. With weights 500, 35 and 5, x
        // = 499 takes the first entry, x = 500 the second (535 > 500) and x = 535 the third.
        if (running > x) return w.ability->CurrentAbility;
    }
    return AbilityType::CritChancePotion;
}

} // namespace

void ChestDrops::rollAbility() {
    const ChestDropData& r = GetDropData();
    const double p = r.ABILITY_CHANCE + chest_roll::BonusStat(*this, Stat::ChestAbilityFind) / 100.0;
    int32_t draws = r.ABILITY_NUM_MIN;
    // The minimum is certain and each further draw up to the maximum is a separate chance: 2 and 3
    // at 0.5 give 2 or 3 draws.
    for (int32_t i = 0; i < r.ABILITY_NUM_MAX - r.ABILITY_NUM_MIN; ++i) draws += Chance(p);

    std::vector<WeightedAbility> pool;
    for (const auto& a : AbilityController::AbilityCollection())
        if (!a->IsMaxLevel() && a->dropTier >= r.DROP_TIER_MIN && a->dropTier <= r.DROP_TIER_MAX)
            pool.push_back({a.get(), RarityWeight(r, a->Rarity)});
    // Also skips the guarantees below, which do not look at the tier range themselves.
    if (pool.empty()) return;

    // Insertion order is the order the cards are shown and granted in.
    std::vector<std::pair<AbilityType, int32_t>> cards;
    // Drawing an ability again adds to its card count instead of making a second entry, so there
    // can be fewer entries than draws. The + 1 makes ABILITY_MAX itself reachable, since Range
    // leaves out its upper bound.
    auto add = [&](AbilityType type) {
        const int32_t n = Range(r.ABILITY_MIN, r.ABILITY_MAX + 1);
        auto it = std::find_if(cards.begin(), cards.end(), [type](const auto& c) { return c.first == type; });
        if (it == cards.end()) cards.emplace_back(type, n);
        else it->second = engine::legacy::WrappingAdd(it->second, n);
    };
    for (int32_t i = 0; i < draws; ++i) add(PickAbility(pool));

    const std::array<std::pair<Rarity, int32_t>, 4> guarantees{{{Rarity::Rare, r.T2_ABILITY_DROP_GUARENTEE},
                                                                {Rarity::Epic, r.T3_ABILITY_DROP_GUARENTEE},
                                                                {Rarity::Common, r.T1_ABILITY_DROP_GUARANTEE},
                                                                {Rarity::Legendary, r.T4_ABILITY_DROP_GUARENTEE}}};
    for (const auto& [rarity, times] : guarantees) {
        for (int32_t i = 0; i < times; ++i) {
            // The entries share one rarity and so one weight, which makes the pick even. If that
            // weight is 0, or each ability of the rarity is at max level, PickAbility falls back
            // to the crit potion and that is what gets added.
            std::vector<WeightedAbility> ofRarity;
            for (const auto& a : AbilityController::AbilityCollection())
                if (a->Rarity == rarity && !a->IsMaxLevel()) ofRarity.push_back({a.get(), RarityWeight(r, rarity)});
            add(PickAbility(ofRarity));
        }
    }

    // A chest teaches at most one new ability (a premium chest two), with a single card.
    int32_t lockedKept = 0;
    const int32_t lockedLimit = ChestController::IsIAPChest(size) ? 2 : 1;
    // Cards stand in draw order, so the locked abilities drawn first are kept. If a non-premium
    // chest drew locked A and then locked B, A stays with 1 card and B goes. An unlocked ability
    // keeps its full count.
    std::erase_if(cards, [&](auto& c) {
        const Ability* a = AbilityController::GetAbility(c.first);
        if (!a || a->IsUnlocked()) return false;
        c.second = 1;
        return ++lockedKept > lockedLimit;
    });
    for (const auto& [type, n] : cards) {
        generatedAbilities.push_back(type);
        abilityQuantity.push_back(n);
    }
}

// ---- artifacts and currencies ----

void ChestDrops::rollArtifact() {
    if (!ChestController::IsIAPChest(size) && PrestigeController::Level <= 0) return;
    // Checked once before the roll, so a player with 99 artifacts can still gain several and end
    // above 100.
    if (ArtifactController::GetAllArtifacts().size() > 99) return;
    const ChestDropData& r = GetDropData();
    const double p = r.ARTIFACT_CHANCE + chest_roll::BonusStat(*this, Stat::ChestArtifactFind) / 100.0;
    int32_t count = r.ARTIFACT_MIN_NUM;
    for (int32_t i = 0; i < r.ARTIFACT_ROLLS; ++i) count += Chance(p);
    // Power is at least 1 even if the record says 0, and ARTIFACT_POWER_MAX itself is not reached:
    // 1 and 3 give 1 or 2.
    for (int32_t i = 0; i < count; ++i)
        genArtifacts.push_back(ArtifactController::GenerateNewArtifact(Range(std::max(r.ARTIFACT_POWER_MIN, 1), r.ARTIFACT_POWER_MAX)));
}

void ChestDrops::rollRunic() {
    if (!((IsFree() && size != CS::bvxcode) || CanGrantRunicOverride())) return;
    const std::vector<int32_t>& cycle = GameBalance::gameBalance->FreeRunicCycle;
    if (cycle.empty()) return;  // a balance without a cycle pays no runic rather than reading past it
    int32_t& index = GameData::FreeChestRunicCycleIndex;
    if (index < 0 || static_cast<size_t>(index) >= cycle.size()) index = 0;
    // An entry of 0 pays nothing but still uses its turn. With a cycle of 0, 5, 0 and index 1,
    // this chest pays 5, the next one nothing, and then the index wraps to 0.
    if (const int32_t v = cycle[static_cast<size_t>(index)]; v > 0) runicDrop = v;
    ++index;
    if (static_cast<size_t>(index) >= cycle.size()) index = 0;
}

void ChestDrops::rollSkillPoints() {
    const ChestDropData& r = GetDropData();
    if (r.SKILL_POINTS_MIN >= 0 && r.SKILL_POINTS_MAX >= 1) skillPointsDrop = Range(r.SKILL_POINTS_MIN, r.SKILL_POINTS_MAX);
}

void ChestDrops::rollEnder() {
    // Any chance above 0 gives pearls: the records were tuned with the chance never rolled.
    const ChestDropData& r = GetDropData();
    if (r.ENDER_PEARLS_CHANCE > 0) enderPearlDrop = Range(r.ENDER_PEARLS_MIN, r.ENDER_PEARLS_MAX);
}

// ---- seasonal drops ----

void ChestDrops::rollSeasonalItems() {
    const ChestDropData& r = GetDropData();
    const int32_t count = Range(r.SEASONAL_GEAR_MIN, r.SEASONAL_GEAR_MAX);
    if (count <= 0 || r.SEASONAL_GEAR_DATA.empty()) return;
    // Rows are told apart by address, so two rows with equal content can both be picked, but no
    // row twice. The addresses hold because the record's list is not changed during the loop.
    std::vector<const ChestSeasonalGearDropData*> picked;
    for (int32_t i = 0; i < count; ++i) {
        const ChestSeasonalGearDropData* row = chest_roll::DrawRow(r.SEASONAL_GEAR_DATA, [&](const ChestSeasonalGearDropData& c) {
            if (std::find(picked.begin(), picked.end(), &c) != picked.end()) return false;
            return c.isItem || !Owned(GameData::seasonalTreasures, engine::EnumToInt(c.treasureEnum));
        });
        if (!row) continue;
        picked.push_back(row);
        // RollDropAmount works on a copy, so the amount drawn here does not end up in the record's
        // own row.
        ChestSeasonalGearDropData drop = *row;
        drop.RollDropAmount();
        specificSeasonalGearDrops.push_back(drop);
    }
}

void ChestDrops::rollEggBundles() {
    const ChestDropData& r = GetDropData();
    if (r.SEASONAL_EGG_CHANCE > 0 && Chance(r.SEASONAL_EGG_CHANCE)) genEggBundleCount = Range(r.SEASONAL_EGG_MIN, r.SEASONAL_EGG_MAX);
}

void ChestDrops::rollSeasonalTimer() {
    // The record's chance alone is not enough: outside the Winter event no record can give the
    // reset.
    if (EventController::ACTIVE_SEASON != SpecialEvent::Winter) return;
    const ChestDropData& r = GetDropData();
    if (r.SEASONAL_TIMER_RESET_CHANGE > 0 && Chance(r.SEASONAL_TIMER_RESET_CHANGE)) resetPapaKlawzTimer = true;
}

// ---- the description ----

std::string ChestDrops::Describe() const {
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    auto name = [](auto value) { return std::string(engine::EnumName(value)); };
    // Bounded by the shorter of the paired lists, so a mismatch shortens the text instead of
    // reading past an end.
    for (size_t i = 0; i < generatedBlocks.size() && i < blockQuantity.size(); ++i)
        add(name(generatedBlocks[i]) + " x" + std::to_string(blockQuantity[i]));
    for (size_t i = 0; i < generatedAbilities.size() && i < abilityQuantity.size(); ++i)
        add(name(generatedAbilities[i]) + " cards x" + std::to_string(abilityQuantity[i]));
    if (genPickaxe) add("pickaxe " + name(*genPickaxe));
    if (genPPScompanion) add("companion " + name(*genPPScompanion));
    if (genSeasonalItem) add("seasonal item " + name(*genSeasonalItem));
    if (genChestTreasure) add("treasure " + name(*genChestTreasure));
    if (genSeasonalTreasure) add("seasonal treasure " + name(*genSeasonalTreasure));
    for (const auto& a : genArtifacts) add("artifact power " + std::to_string(a->basePowerLevel));
    for (const ChestSeasonalGearDropData& g : specificSeasonalGearDrops)
        add("seasonal gear " + (g.isItem ? name(g.itemEnum) : name(g.treasureEnum)) + " x" + std::to_string(g.dropAmount));
    if (runicDrop) add("runic " + std::to_string(*runicDrop));
    if (skillPointsDrop) add("skill points " + std::to_string(*skillPointsDrop));
    if (enderPearlDrop) add("ender pearls " + std::to_string(*enderPearlDrop));
    if (genEggBundleCount > 0) add("egg bundles " + std::to_string(genEggBundleCount));
    if (resetPapaKlawzTimer) add("snowman visit reset");
    return text.empty() ? "nothing" : text;
}
