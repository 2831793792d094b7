#pragma once
// The player stats. Every source of a stat (a skill, an artifact, an ability or status effect, a
// pickaxe power, a tutorial step) registers its own modifier; a stat's value is the sum of the
// modifiers of the sources that the current biome does not blacklist, capped for six stats, and
// every recalculation is pushed at once to the rules that cache the value. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "state/Stat.h"

// The origin of a modifier: a member of some enumeration. Two sources are the same only when both
// the enumeration and the value match, so skill 3 and ability 3 are different sources.
class StatSource {
public:
    template <engine::NamedEnum E>
    StatSource(E value)  // NOLINT: any enumeration member is a source
        : type_(&kTypeTag<E>), typeName_(engine::EnumTypeName<E>()), value_(static_cast<int64_t>(value)) {}

    bool operator==(const StatSource& o) const { return type_ == o.type_ && value_ == o.value_; }

    std::string_view TypeName() const { return typeName_; }
    int64_t Value() const { return value_; }

private:
    template <class E>
    static inline const char kTypeTag = 0;

    const void* type_;
    std::string_view typeName_;
    int64_t value_;
};

// The modifiers of one stat, source to value. Enumerated in insertion order, except that a new
// source takes the slot most recently freed by a removal. The single-precision sum depends on
// that order, and a stat must keep the value older builds gave the same sources, so it is kept.
class StatModifierMap {
public:
    // Adds the source, or replaces its value when present.
    void Set(const StatSource& source, float value);
    bool Remove(const StatSource& source);
    const float* Find(const StatSource& source) const;
    size_t Count() const { return count_; }

    template <class F>
    void ForEach(F&& f) const {
        for (const auto& slot : slots_)
            if (slot.used) f(slot.source, slot.value);
    }

private:
    struct Slot {
        StatSource source;
        float value;
        bool used;
    };
    std::vector<Slot> slots_;
    std::vector<size_t> freeSlots_;  // most recently freed last
    size_t count_ = 0;
};

// One value per stat, indexed by the stat.
template <class T>
class StatTable {
public:
    T& operator[](Stat stat) { return values_[Index(stat)]; }
    const T& operator[](Stat stat) const { return values_[Index(stat)]; }
    void Fill(const T& value) { values_.fill(value); }

private:
    static size_t Index(Stat stat) { return static_cast<size_t>(engine::EnumIndexOf(stat)); }
    std::array<T, engine::EnumCount<Stat>()> values_{};
};

class StatController {
public:
    // Subscribing first removes an equal handler, so a handler is on the list at most once (and
    // a repeated subscription moves it to the end).
    class UniqueEvent {
    public:
        void operator+=(const engine::Action& handler);
        void operator-=(const engine::Action& handler) { event_.Remove(handler); }
        void Invoke() const { event_.Invoke(); }
        size_t Count() const { return event_.Count(); }
        void Clear() { event_.Clear(); }

    private:
        engine::Event<> event_;
    };

    static StatTable<StatModifierMap> StatModifiers;
    static StatTable<float> CalculatedStats;
    static std::vector<StatSource> StatSourceBlackList;  // may hold a source more than once
    static const std::map<Stat, float>& StatLimits();
    // Raised whenever StoreDiscount is recalculated.
    static UniqueEvent StoreDiscountUpdated;
    // Raised after every recalculation of a stat, changed or not: the values that follow a stat
    // in the floors above (the hit values, the income, the current biome's blocks, the chest
    // wall's goal) subscribe from their module units.
    static engine::Event<Stat> StatUpdated;

    // Sets the source's modifier on the stat (adds it or replaces its value), then recalculates.
    static void UpdatePlayerStat(Stat statToModify, const StatSource& origin, float value);
    // Removes the source's modifier if present; recalculates the stat in either case.
    static void RemoveStatModifier(Stat statToModify, const StatSource& origin);
    // Removes the source from every stat, then recalculates every stat.
    static void RemoveAllStatModifiersForOrigin(const StatSource& origin);
    static void CalculateStat(Stat statToCalculate);
    static void ForceUpdateAllStats();

    static void AddToBlackList(const std::vector<StatSource>& enumsToAdd, Stat statToApply);
    // Removes one occurrence of each listed source that is on the blacklist.
    static void RemoveFromBlackList(const std::vector<StatSource>& enumsToRemove, Stat statToApply);
    // Empties the blacklist without recalculating anything.
    static void ClearBlackLists();

    // Reweights every block of every biome table by the luck stat (the mining field rebuilds the
    // current biome's live list when it hears the luck stat's StatUpdated).
    static void UpdateLuckStatInBlocks();

    // Back to the start: no modifiers, every stat 0, empty blacklist, no subscribers.
    static void ResetForTests();
};
