/*
 * Turns modifiers from many sources into one total per stat. Updates and removals change the
 * stat's modifier map, then CalculateStat sums the entries whose source is not blacklisted,
 * applies the upper limit, stores the total and announces it. Modifiers stay stored uncapped, so
 * lifting a blacklist entry or removing a source brings back the right sum. All of this is static
 * state shared by every caller.
 */
#include "state/StatController.h"

#include <algorithm>

#include "state/GameBalance.h"

// ---- StatModifierMap ----

void StatModifierMap::Set(const StatSource& source, float value) {
    // A source holds at most one slot, so setting it again replaces its value instead of stacking:
    // 5 and then 8 counts as 8.
    for (auto& slot : slots_) {
        if (slot.used && slot.source == source) {
            slot.value = value;
            return;
        }
    }
    // Reuses a slot freed by Remove before growing the list.
    if (!freeSlots_.empty()) {
        const size_t i = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[i] = Slot{source, value, true};
    } else {
        slots_.push_back(Slot{source, value, true});
    }
    ++count_;
}

bool StatModifierMap::Remove(const StatSource& source) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used && slots_[i].source == source) {
            // The slot is only marked unused, so the indices of the others stay valid; its old
            // source and value remain until reuse, which is why lookups test the used flag first.
            slots_[i].used = false;
            freeSlots_.push_back(i);
            --count_;
            return true;
        }
    }
    return false;
}

// The pointer leads into the slot itself, so it must not be kept across a later Set or Remove.
const float* StatModifierMap::Find(const StatSource& source) const {
    for (const auto& slot : slots_)
        if (slot.used && slot.source == source) return &slot.value;
    return nullptr;
}

// ---- StatController ----

StatTable<StatModifierMap> StatController::StatModifiers;
StatTable<float> StatController::CalculatedStats;
std::vector<StatSource> StatController::StatSourceBlackList;
StatController::UniqueEvent StatController::StoreDiscountUpdated;
engine::Event<Stat> StatController::StatUpdated;

// Removing first keeps a handler that subscribes again from being held twice.
void StatController::UniqueEvent::operator+=(const engine::Action& handler) {
    event_.Remove(handler);
    event_.Add(handler);
}

// Stats without an entry here have no upper limit.
const std::map<Stat, float>& StatController::StatLimits() {
    static const std::map<Stat, float> limits = {
        {Stat::FurnaceTimers, 90.0f},     {Stat::FurnaceRecipeDiscount, 90.0f},
        {Stat::FurnaceDupeChance, 10.0f}, {Stat::ChestNumOfBlockDrops, 8.0f},
        {Stat::HopperEfficiency, 80.0f},  {Stat::ArtifactTrashDupeChance, 30.0f},
    };
    return limits;
}

namespace {

bool IsBlacklisted(const StatSource& source) {
    const auto& list = StatController::StatSourceBlackList;
    return std::find(list.begin(), list.end(), source) != list.end();
}

// What a new value of the stat is pushed to; runs on every recalculation, changed or not. The
// ground floor's own rules first, then the floors above hear it.
void React(Stat stat) {
    switch (stat) {
    case Stat::Luck:
        StatController::UpdateLuckStatInBlocks();
        break;
    case Stat::StoreDiscount:
        StatController::StoreDiscountUpdated.Invoke();
        break;
    default:
        break;
    }
    // Raised after the block weights are updated, so a Luck subscriber already finds the new ones.
    StatController::StatUpdated.Invoke(stat);
}

} // namespace

void StatController::UpdatePlayerStat(Stat statToModify, const StatSource& origin, float value) {
    StatModifiers[statToModify].Set(origin, value);
    CalculateStat(statToModify);
}

void StatController::RemoveStatModifier(Stat statToModify, const StatSource& origin) {
    StatModifiers[statToModify].Remove(origin);
    CalculateStat(statToModify);
}

void StatController::RemoveAllStatModifiersForOrigin(const StatSource& origin) {
    // Takes the source out of every stat before recalculating, so no subscriber sees a total that
    // still includes it.
    for (Stat stat : engine::EnumValues<Stat>()) StatModifiers[stat].Remove(origin);
    ForceUpdateAllStats();
}

void StatController::CalculateStat(Stat statToCalculate) {
    float value = 0.0f;
    StatModifiers[statToCalculate].ForEach([&value](const StatSource& source, float modifier) {
        if (!IsBlacklisted(source)) value += modifier;
    });
    // Caps bound from above only: negative modifiers may take a stat below zero.
    const auto& limits = StatLimits();
    // FurnaceTimers modifiers of 60 and 45 sum to 105 and are stored as 90; removing the 45 then
    // gives 60.
    if (auto it = limits.find(statToCalculate); it != limits.end()) value = std::min(value, it->second);
    // Must come before React, which reads the stored total for Luck.
    CalculatedStats[statToCalculate] = value;
    React(statToCalculate);
}

void StatController::ForceUpdateAllStats() {
    for (Stat stat : engine::EnumValues<Stat>()) CalculateStat(stat);
}

// The blacklist applies to all stats, but only the given one is recalculated here; others keep
// their totals until their next calculation. Duplicates are kept.
void StatController::AddToBlackList(const std::vector<StatSource>& enumsToAdd, Stat statToApply) {
    StatSourceBlackList.insert(StatSourceBlackList.end(), enumsToAdd.begin(), enumsToAdd.end());
    CalculateStat(statToApply);
}

void StatController::RemoveFromBlackList(const std::vector<StatSource>& enumsToRemove, Stat statToApply) {
    for (const auto& source : enumsToRemove) {
        // Erases one occurrence per listed source, so a source added twice stays blocked until
        // removed twice.
        auto it = std::find(StatSourceBlackList.begin(), StatSourceBlackList.end(), source);
        if (it != StatSourceBlackList.end()) StatSourceBlackList.erase(it);
    }
    CalculateStat(statToApply);
}

void StatController::ClearBlackLists() { StatSourceBlackList.clear(); }

void StatController::UpdateLuckStatInBlocks() {
    const float luck = CalculatedStats[Stat::Luck];
    for (auto& [biome, table] : GameBalance::gameBalance->BiomeDef)
        for (auto& [index, block] : table) block.BlockCurrentWeight = block.WeightForLuck(luck);
}

// Fills the totals directly instead of through CalculateStat, so no event is raised.
void StatController::ResetForTests() {
    StatModifiers.Fill(StatModifierMap{});
    CalculatedStats.Fill(0.0f);
    StatSourceBlackList.clear();
    StoreDiscountUpdated.Clear();
    StatUpdated.Clear();
}
