/*
 * Turns a seed, a power level and a roll version into an artifact's icon, name and boosts, and
 * derives its dust prices and rarity from the level. A roll makes one skill or ability draw per
 * power level, counts the results in two maps and copies these into sorted lists for display. An
 * upgrade rolls the same seed one level higher, while a reroll takes a new seed; both pay first
 * and then have the controller sum the equipped boosts again. Because artifacts are rebuilt from
 * their seed, the pools, their order and the sequence of generator draws act as part of the save
 * format. Rolls also read the balance weights and the skill and ability data, which must be loaded
 * before.
 */
#include "items/ArtifactData.h"

#include <algorithm>
#include <cmath>

#include "abilities/AbilityController.h"
#include "abilities/SkillController.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/ArtifactController.h"
#include "items/ArtifactDust.h"
#include "progression/Achievements.h"
#include "state/GameBalance.h"
#include "state/StatController.h"

// ---- pools ----

using A = AbilityType;
using S = SkillType;
using R = Rarity;

const std::vector<AbilityType> ArtifactRollConstants::abilityV3{
    A::Drill,     A::TNT,       A::CritChancePotion, A::EnchantSpell,    A::LuckPotion, A::BlockDiscovery, A::Teleport,
    A::PotionOfStrength, A::LightningStrike, A::Bucket, A::Potato, A::BlockRandomizer, A::Buffer, A::Reload};

// Snowball has no entry in the matching rarity table, so only draws at filter level 20 or above
// can give it.
const std::vector<AbilityType> ArtifactRollConstants::abilityV3_7 = [] {
    auto v = abilityV3;
    v.push_back(A::Snowball);
    return v;
}();

const std::vector<SkillType> ArtifactRollConstants::skillV3{
    S::PickDamage,       S::CritChance,        S::CritDamage,         S::LuckPercent,
    S::MobSpawn,         S::PickaxePowerDuration, S::PickaxePowerCooldown, S::BlockAdder,
    S::ChestAbilityFind, S::ChestArtifactFind, S::ChestCompanionFind, S::ChestRareFind,
    S::ChestUpgradeFind, S::ChestInstantUnlockChance, S::OverallPPSBoost, S::ArmorPPSBoost,
    S::WeaponsPPSBoost,  S::CompanionPPSBoost, S::TreasuresPPSBoost,  S::ChestMobSpawn,
    S::FurnaceDupingChance, S::MobDropAdder};

const std::vector<SkillType> ArtifactRollConstants::skillV420 = [] {
    auto v = skillV3;
    v.push_back(S::BiomeItemsPPSBoost);
    return v;
}();

// Used by version 5 alone; version 6 rolls from skillV3 again.
const std::vector<SkillType> ArtifactRollConstants::skillV5 = [] {
    auto v = skillV420;
    v.insert(v.end(), {S::ArtifactUpgradeCost, S::FurnaceSpeed, S::FurnaceRecipeDiscount});
    return v;
}();

// RarityAllowed admits no Legendary, so BlockDiscovery and Teleport come up only once the filter
// level reaches 20 and the whole pool is open.
const std::vector<ArtifactRollConstants::RarityEntry> ArtifactRollConstants::abilityV3Rarity{
    {A::Drill, R::Common},           {A::TNT, R::Common},          {A::CritChancePotion, R::Common},
    {A::EnchantSpell, R::Common},    {A::LuckPotion, R::Rare},     {A::BlockDiscovery, R::Legendary},
    {A::Teleport, R::Legendary},     {A::PotionOfStrength, R::Rare}, {A::LightningStrike, R::Epic},
    {A::Bucket, R::Rare},            {A::Potato, R::Epic},         {A::BlockRandomizer, R::Common},
    {A::Buffer, R::Epic},            {A::Reload, R::Rare}};

// Lists two abilities the pool lacks and leaves out nine it holds; stored artifacts were rolled so.
const std::vector<ArtifactRollConstants::RarityEntry> ArtifactRollConstants::abilityV3_7Rarity{
    {A::Drill, R::Common},          {A::CritChancePotion, R::Common}, {A::LuckPotion, R::Rare},
    {A::Teleport, R::Legendary},    {A::PotionOfStrength, R::Rare},   {A::Reload, R::Rare},
    {A::PPSBoostPotion, R::Rare},   {A::AllStatBoostPotion, R::Rare}};

// ---- the record ----

namespace {

struct VersionRules {
    const std::vector<SkillType>* skills;
    const std::vector<AbilityType>* abilities;
    const std::vector<ArtifactRollConstants::RarityEntry>* rarities;
    bool filterByArtifactLevel;  // version 1: every ability draw filters at the artifact's level
};

// A stored version must keep giving the same pools, so changed rules need a new version number
// with its own case; otherwise held artifacts would change on their next roll.
VersionRules RulesFor(int32_t version) {
    using C = ArtifactRollConstants;
    switch (version) {
    case 1: return {&C::skillV3, &C::abilityV3, &C::abilityV3Rarity, true};
    case 2: return {&C::skillV3, &C::abilityV3, &C::abilityV3Rarity, false};
    case 4: return {&C::skillV420, &C::abilityV3_7, &C::abilityV3_7Rarity, false};
    case 5: return {&C::skillV5, &C::abilityV3_7, &C::abilityV3_7Rarity, false};
    default: return {&C::skillV3, &C::abilityV3_7, &C::abilityV3_7Rarity, false};  // 3, 6 and any other
    }
}

// Levels 1 to 4 give Common, 5 to 9 add Rare, 10 to 19 add Epic. AbilityDraw skips this test from
// 20 up.
bool RarityAllowed(Rarity r, int32_t filterLevel) {
    if (filterLevel < 5) return r == Rarity::Common;
    if (filterLevel < 10) return r == Rarity::Common || r == Rarity::Rare;
    return r == Rarity::Common || r == Rarity::Rare || r == Rarity::Epic;
}

template <class T>
void RebuildList(const OrderedMap<T, int32_t>& map, std::vector<ArtifactBoostData<T>>& list) {
    list.clear();
    for (const auto& [type, amount] : map) list.push_back({type, amount});
    // The stable sort leaves boosts of equal amount in the map's order, so the display order is
    // the same after every roll.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.amount > b.amount; });
}

} // namespace

ArtifactData::ArtifactData() : artifactNameKey(Localizer::EMPTY_TERM) {}

int32_t ArtifactData::NewSeed() { return engine::Random::Range(0, 2147483647); }

void ArtifactData::SetBasePowerLevel(int32_t p_level) {
    basePowerLevel = p_level;
    if (basePowerLevel > 24) Achievements::GetAchievement(Achievements::AcIds::LegendaryArtifactOf25OrMore, false);
}

// Generator A first picks the display entry, then supplies the seed of B, then serves the skill
// and ability draws. An added, removed or moved call to A shifts everything after it and so
// changes stored artifacts.
void ArtifactData::RollArtifactStats(int32_t seed) {
    m_randomGen.emplace(seed);
    SeededRandom& a = *m_randomGen;
    randomSeedValue = seed;

    const auto& display = ArtifactController::artifactDisplayData();
    if (!display.empty()) {
        const ArtifactDisplayData& entry = display[static_cast<size_t>(a.Next(0, static_cast<int32_t>(display.size())))];
        artifactIcon = entry.icon;
        artifactNameKey = std::string(TAB_ARTIFACT) + entry.localizeNameKey;
    }
    // The draws add to the counts, so boosts left from an earlier roll would be counted twice.
    m_skillBoostDict.clear();
    m_skillBoostList.clear();
    m_abilityBoostDict.clear();
    m_abiltyBoostList.clear();

    SeededRandom b(a.Next(0, 2147483647));  // decides only the kind of each roll
    const VersionRules rules = RulesFor(creationVersion);
    // Outside version 1 the filter follows the step, not the artifact's level: at level 12, steps
    // 1 to 4 still offer only Common abilities. An upgrade therefore repeats the earlier steps and
    // adds one, as long as the weights and the skill and ability data are unchanged.
    for (int32_t k = 1; k <= basePowerLevel; ++k) {
        if (b.Next(0, 2) == 1) SkillDraw(*rules.skills);
        else AbilityDraw(*rules.abilities, *rules.rarities, rules.filterByArtifactLevel ? basePowerLevel : k);
    }
    RebuildList(m_skillBoostDict, m_skillBoostList);
    RebuildList(m_abilityBoostDict, m_abiltyBoostList);
    // Raised last, so listeners find the maps and lists complete.
    OnArtifactChange.Invoke();
}

void ArtifactData::SkillDraw(const std::vector<SkillType>& pool) {
    SeededRandom& a = *m_randomGen;
    const auto& weights = GameBalance::gameBalance->ArtifactSkillWeight;
    // A negative server weight counts as none, so a draw never leaves the pool's range.
    auto weightOf = [&](SkillType s) {
        auto it = weights.find(s);
        return std::max(0, it != weights.end() ? it->second : GameBalance::gameBalance->DefaultArtifactSkillWeight);
    };
    // Summed in 64 bits, since large server weights could overflow 32; the bound of the draw is
    // then capped to what Next accepts.
    int64_t total = 0;
    for (SkillType s : pool) total += weightOf(s);
    const auto m = static_cast<int32_t>(pool.size());
    a.Next(0, m);  // drawn and thrown away: stored artifacts were rolled with it
    const int32_t t = a.Next(0, static_cast<int32_t>(std::min<int64_t>(total, 2147483647)));
    SkillType chosen = pool.front();
    int64_t sum = 0;
    for (SkillType s : pool) {
        sum += weightOf(s);
        if (sum >= t) {
            chosen = s;
            break;
        }
    }
    int32_t redraws = 0;
    // Redraws ignore the weights and pick evenly from the pool. Each one advances generator A, so
    // changing which skills are boostable also changes the later draws of the same artifact.
    while (!SkillController::IsSkillBoostable(chosen)) {
        if (redraws++ == kMaxRedraws) {
            // Without a boostable skill in the pool the redraw would never end.
            engine::Debug::LogError("Artifact roll: no boostable skill after " + std::to_string(kMaxRedraws) +
                                    " draws; the skill data lack the boostable flag");
            break;
        }
        chosen = pool[static_cast<size_t>(a.Next(0, m))];
    }
    ++m_skillBoostDict[chosen];
}

void ArtifactData::AbilityDraw(const std::vector<AbilityType>& pool,
                               const std::vector<ArtifactRollConstants::RarityEntry>& rarities, int32_t filterLevel) {
    std::vector<AbilityType> candidates;
    // From 20 up the rarity table is not consulted, so abilities without an entry can be drawn
    // too.
    if (filterLevel >= 20) {
        candidates = pool;
    } else {
        for (AbilityType ability : pool) {
            auto it = std::find_if(rarities.begin(), rarities.end(), [&](const auto& e) { return e.ability == ability; });
            // An ability without a rarity entry is left out here, and an entry for an ability
            // outside the pool has no effect, because the loop walks the pool.
            if (it != rarities.end() && RarityAllowed(it->rarity, filterLevel)) candidates.push_back(ability);
        }
    }
    SeededRandom& a = *m_randomGen;
    AbilityType chosen = AbilityType::None;
    for (int32_t draw = 1; draw <= kMaxRedraws; ++draw) {
        // Needs at least one candidate. Both tables ensure it at the lowest levels with Common
        // abilities their pools hold, such as Drill; a new table must do the same.
        chosen = candidates[static_cast<size_t>(a.Next(0, static_cast<int32_t>(candidates.size())))];
        if (AbilityController::GetAbility(chosen)) break;
    }
    // Repeated draws stack: an ability drawn three times ends with amount 3.
    ++m_abilityBoostDict[chosen];
}

bool ArtifactData::TryUpgradeLevel() {
    // The price is that of the level before the upgrade, so it must be paid before the level
    // rises.
    if (!ArtifactDust::Spend(UpgradeDustCost())) return false;
    SetBasePowerLevel(basePowerLevel + 1);
    // The roll reads basePowerLevel and creationVersion; the version stays, so an older artifact
    // is upgraded under its old rules.
    RollArtifactStats(randomSeedValue);
    ArtifactController::RefreshAffectedStats();
    return true;
}

bool ArtifactData::TryRerollStats() {
    if (!ArtifactDust::Spend(RerollDustCost())) return false;
    RerollArtifactStats();
    return true;
}

void ArtifactData::RerollArtifactStats() {
    // Set before the roll, which chooses its pools by it; this moves an older artifact to the
    // current rules.
    creationVersion = CURR_CREATION_VERSION;
    RollArtifactStats(NewSeed());
    ArtifactController::RefreshAffectedStats();
}

// ---- prices and rarity ----

int32_t ArtifactData::UpgradeDustCost() const {
    const int32_t c = ArtifactController::GetUpgradeDustCost(basePowerLevel);
    const float stat = StatController::CalculatedStats[Stat::ArtifactUpgradeDiscount];
    // Written as a negation so that a NaN stat also gives the full price.
    if (!(stat > 0)) return c;
    // The discount is worked out in single precision, as the stats are kept.
    const float f = std::floor(static_cast<float>(c) * (stat / 100.0f));
    // With a cost of 250 and a stat of 25, 62.5 is floored to 62 and the price is 188. A discount
    // of 100 or more still leaves a price of 1, and a negative conversion result cannot raise the
    // price.
    return std::max(1, c - std::max(0, engine::legacy::TruncToInt32(f)));
}

int32_t ArtifactData::RerollDustCost() const { return ArtifactController::GetRerollDustCost(basePowerLevel); }

int32_t ArtifactData::TrashDustGain() const { return ArtifactController::GetTrashDustGain(basePowerLevel); }

// The bounds are inclusive: 5 is Common, 6 to 10 Rare, 11 to 20 Epic, 21 and up Legendary.
// RarityAllowed uses other steps, already changing at 5 and 10, so the two are not
// interchangeable.
Rarity ArtifactData::GetRarity() const {
    if (basePowerLevel <= POWER_LEVEL_COMMON) return Rarity::Common;
    if (basePowerLevel <= POWER_LEVEL_UNCOMMON) return Rarity::Rare;
    if (basePowerLevel <= POWER_LEVEL_RARE) return Rarity::Epic;
    return Rarity::Legendary;
}

std::string ArtifactData::GetRarityString() const { return Localizer::GetLocalString(GetRarity()); }

engine::Color ArtifactData::GetRarityColor() const { return ResourceManager::GetColorForRarity(GetRarity()); }
