// The rules of the catalogue: damage, critical chance and rank at a level (with the vanity
// pickaxes borrowing their stats), their texts, the best pickaxe, upgrade tests, prices, and the
// drop and completeness lists. Nothing here changes anything but the best-pickaxe cache.
//
// Sections: the vanity rule, stats, texts, best pickaxe, upgrade tests, prices, lists.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/LegacyArithmetic.h"
#include "engine/text/Format.h"
#include "items/RunicDust.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "progression/PrestigeController.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPickaxes.h"

namespace {

using Blueprint = PickaxeController::PickaxeBlueprint;
// Ranks are 32-bit sums that wrap, as the saves' levels were always read; a damaged level
// wraps instead of overflowing.
using engine::legacy::WrappingAdd;
using engine::legacy::WrappingMul;
using engine::legacy::RoundHalfEven;

int32_t Prestige() { return PrestigeController::Level; }

// Rank of a pickaxe with stats of its own: its base rank at level 1, and the reference
// pickaxe's base rank more for every level above it.
int32_t OwnRank(const Blueprint& b, int32_t level) {
    if (level < 2) return b.strRank;
    const int32_t perLevel = PickaxeController::GetBlueprint(PickaxeController::pickaxeStrTopRank).strRank;
    return WrappingAdd(b.strRank, WrappingMul(perLevel, level - 1));
}

// The entry whose stats answer for `p` at `level`: a vanity pickaxe's stats pickaxe, with the
// level it is found at; any other pickaxe itself.
const Blueprint& StatsEntry(Pickaxe p, int32_t& level) {
    const Blueprint& own = PickaxeController::GetBlueprint(p);
    if (!own.isVanity) return own;
    return PickaxeController::GetBlueprint(PickaxeController::_getVanityStatsPickaxeForLevel(level));
}

} // namespace

// ---- the vanity rule ----

Pickaxe PickaxeController::_getVanityStatsPickaxeForLevel(int32_t& level) {
    // The rule searches at the asked level and steps down one level at a time until an owned
    // pickaxe with stats of its own reaches it. No search above the highest level such a pickaxe
    // has can find one, so the walk starts there: one pass instead of up to 1,500.
    int32_t reach = 0;
    for (const auto& entry : pLevels())
        if (!entry->isVanity) reach = std::max(reach, GetLevel(entry->pickaxe));
    if (reach < 1) return Pickaxe::Wood;
    for (int32_t at = std::min(level < 2 ? 1 : level, reach); at >= 1; --at) {
        const Blueprint* kept = nullptr;
        int32_t best = 0;
        for (const auto& entry : pLevels()) {
            if (entry->isVanity || GetLevel(entry->pickaxe) < at) continue;
            const int32_t rank = OwnRank(*entry, at);
            if (rank > best) {
                best = rank;
                kept = entry.get();
            }
        }
        if (kept) {
            level = at;
            return kept->pickaxe;
        }
    }
    return Pickaxe::Wood;
}

// ---- stats ----

double PickaxeController::GetDamage(Pickaxe p) { return _getDamage(p, GetLevel(p)); }

double PickaxeController::_getDamage(Pickaxe p, int32_t level) {
    const Blueprint& stats = StatsEntry(p, level);
    const int64_t prestige = Prestige();
    if (prestige < level) return stats.baseDamage;
    // 0.9 as the single-precision constant the damage curve was tuned with; the lag is widened so
    // that a damaged level cannot overflow it.
    constexpr double kCurve = static_cast<double>(0.9f);
    const double lag = static_cast<double>(prestige + 1 - level);
    return stats.baseDamage / GetBlueprint(pickaxeStrTopRank).baseDamage * kCurve * std::pow(0.1, lag) *
           GetBlueprint(Pickaxe::Wood).baseDamage;
}

float PickaxeController::GetCritChance(Pickaxe p) { return _getCritChance(p, GetLevel(p)); }

float PickaxeController::_getCritChance(Pickaxe p, int32_t level) {
    const Blueprint& stats = StatsEntry(p, level);
    int32_t steps = 0;  // the first element of the map is never consulted
    for (size_t i = 1; i < critLevelMap.size(); ++i)
        if (critLevelMap[i] <= level) steps = static_cast<int32_t>(i);
    // Single precision throughout: the shown percentages depend on it.
    const float added = static_cast<float>(steps) * stats.critChanceScalar;
    return added + stats.critChance;
}

int32_t PickaxeController::GetStrRank(Pickaxe p) { return _getStrRank(p, GetLevel(p)); }

int32_t PickaxeController::_getStrRank(Pickaxe p, int32_t level) {
    const Blueprint& stats = StatsEntry(p, level);
    return OwnRank(stats, level);
}

// ---- texts ----

void PickaxeController::GetStrAndCritStrings(Pickaxe p, std::string& strength, std::string& critical) {
    _getStrCritStrings(p, GetLevel(p), strength, critical);
}

void PickaxeController::GetNextLvlStrAndCritStrings(Pickaxe p, std::string& strength, std::string& critical) {
    _getStrCritStrings(p, WrappingAdd(GetLevel(p), 1), strength, critical);
}

void PickaxeController::_getStrCritStrings(Pickaxe p, int32_t level, std::string& strength, std::string& critical) {
    const bool borrowed = isVanity(p);
    const Pickaxe stats = borrowed ? _getVanityStatsPickaxeForLevel(level) : p;
    strength = std::to_string(_getStrRank(stats, level));
    critical = _getCritString(stats, level);
    if (borrowed) {
        // Borrowed stats show in green.
        strength = "<color=#00CC00>" + strength + "</color>";
        critical = "<color=#00CC00>" + critical + "</color>";
    }
}

std::string PickaxeController::_getCritString(Pickaxe p, int32_t level) {
    // The percentage in single precision, rounded to two decimals with halves to even, then shown
    // with at most one.
    const float percent = _getCritChance(p, level) * 100.0f;
    const double rounded = RoundHalfEven(static_cast<double>(percent) * 100.0) / 100.0;
    return engine::text::StringFormat("{0:0.#}", {rounded}) + "%";
}

// ---- best pickaxe ----

namespace {
// The owned pickaxes with stats of their own, by value, as their unlocked flags say.
template <class Fn>
void ForEachOwnedWithStats(Fn&& fn) {
    const size_t n = std::min(GameData::pickaxesUnlocked.size(), engine::EnumCount<Pickaxe>());
    for (size_t i = 0; i < n; ++i) {
        const auto p = static_cast<Pickaxe>(i);
        if (GameData::pickaxesUnlocked[i] && !PickaxeController::isVanity(p)) fn(p);
    }
}
} // namespace

Pickaxe PickaxeController::GetBestPickaxe() {
    Pickaxe best = Pickaxe::Wood;
    int32_t bestRank = 0;
    ForEachOwnedWithStats([&](Pickaxe p) {
        const int32_t rank = GetStrRank(p);
        if (rank > bestRank) {
            bestRank = rank;
            best = p;
        }
    });
    _cachedBestPick = best;
    return best;
}

Pickaxe PickaxeController::CachedBestPick() { return _cachedBestPick ? *_cachedBestPick : GetBestPickaxe(); }

double PickaxeController::GetMaxDamage() { return GetDamage(GetBestPickaxe()); }

int32_t PickaxeController::_getMaxLevelPickaxeLevel() {
    int32_t highest = 0;
    ForEachOwnedWithStats([&](Pickaxe p) { highest = std::max(highest, GetLevel(p)); });
    return highest;
}

// ---- upgrade tests ----

bool PickaxeController::IsUpgradableNow(Pickaxe p) {
    if (!IsUnlocked(p)) return false;
    const int32_t level = GetLevel(p);
    return level < GetBlueprint(p).maxLevel && Prestige() >= level && VanityPickUpgradeCheck(p);
}

bool PickaxeController::IsUpgradableToLevel(Pickaxe p, int32_t level) {
    return IsUnlocked(p) && GetBlueprint(p).maxLevel >= level &&
           static_cast<int64_t>(Prestige()) >= static_cast<int64_t>(level) - 1 && VanityPickUpgradeCheck(p);
}

bool PickaxeController::VanityPickUpgradeCheck(Pickaxe p) {
    if (!isVanity(p)) return true;
    // A vanity pickaxe only goes up when the next level would borrow stronger stats.
    const int32_t level = GetLevel(p);
    return _getStrRank(p, WrappingAdd(level, 1)) > _getStrRank(p, level);
}

bool PickaxeController::IsMaxLevel(Pickaxe p) { return IsUnlocked(p) && GetLevel(p) == GetBlueprint(p).maxLevel; }

// ---- prices ----

BlockIndex PickaxeController::GetPurchaseBlock(Pickaxe p) {
    // An owned boss pickaxe goes up with runic: the soul block only buys it.
    if (IsBossPickaxe(p) && IsUnlocked(p)) return BlockIndex::Runic;
    return GetBlueprint(p).currencyBlock;
}

int32_t PickaxeController::GetBlockCost(Pickaxe p) {
    // The first upgrade of the starting pickaxe costs a single block.
    if (p == Pickaxe::Wood && GetLevel(Pickaxe::Wood) == 1) return 1;
    if (IsBossPickaxe(p) && IsUnlocked(p)) return 15;
    return GetBlueprint(p).blockCost;
}

bool PickaxeController::IsAffordable(Pickaxe p) {
    const BlockIndex block = GetPurchaseBlock(p);
    const int32_t cost = GetBlockCost(p);
    if (block == BlockIndex::Runic) return RunicDust::GetCount() >= cost;
    return GameData::GetBlockCount(block) >= cost;
}

bool PickaxeController::CanUpgradeWithPicks(Pickaxe p) { return GetPurchaseBlock(p) == BlockIndex::Runic; }

double PickaxeController::PickUpgradeCost(Pickaxe p) {
    if (!CanUpgradeWithPicks(p)) return std::numeric_limits<double>::infinity();
    return _pickUpgradeCost(p, GetLevel(p));
}

double PickaxeController::_pickUpgradeCost(Pickaxe, int32_t level) {
    return PrestigeController::GetPrestigeCost(std::max(1, level)) * GameBalance::gameBalance->PickaxePicksUpgradeCostScalar;
}

// ---- lists ----

std::vector<Pickaxe> PickaxeController::GetDropables() {
    std::vector<Pickaxe> out;
    for (const auto& e : pLevels())
        if (e->dropable && IsLocked(e->pickaxe) && !e->IsComingSoon) out.push_back(e->pickaxe);
    return out;
}

std::vector<Pickaxe> PickaxeController::GetUpgradables() {
    std::vector<Pickaxe> out;
    for (const auto& e : pLevels())
        if (IsUpgradableNow(e->pickaxe)) out.push_back(e->pickaxe);
    return out;
}

bool PickaxeController::HasUnlockedADropablePickaxe() {
    return std::any_of(pLevels().begin(), pLevels().end(),
                       [](const auto& e) { return e->dropable && IsUnlocked(e->pickaxe); });
}

namespace {
// True unless some entry passing `counts` is still locked.
template <class Pred>
bool NoneLocked(Pred counts) {
    const auto& all = PickaxeController::pLevels();
    return std::none_of(all.begin(), all.end(), [&](const auto& e) {
        return counts(*e) && !e->IsComingSoon && PickaxeController::IsLocked(e->pickaxe);
    });
}
} // namespace

bool PickaxeController::AllBiomePickaxesUnlocked() {
    return NoneLocked([](const Blueprint& e) {
        return e.purchasable && !BiomeController::IsBiomeSpecialNonCannon(e.biomeAffinity) && !e.seasonal;
    });
}

bool PickaxeController::AllStorePickaxesUnlocked() {
    return NoneLocked([](const Blueprint& e) { return e.purchasable && !e.seasonal; });
}

bool PickaxeController::AllNormalChestPickaxesUnlocked() {
    return NoneLocked([](const Blueprint& e) { return e.dropable && !e.seasonal; });
}

bool PickaxeController::AllDroppablePickaxesUnlocked() {
    return NoneLocked([](const Blueprint& e) { return e.dropable; });
}
