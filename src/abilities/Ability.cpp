/*
 * Carries one ability round its cycle: locked until a card or a level arrives, then ready, in use,
 * on cooldown and ready again. ActivateAbility settles the duration from the level table and
 * starts the in-use tick; the last in-use tick hands over to the cooldown tick, and the last
 * cooldown tick makes the ability ready. Both ticks hang on the same named timer and count down
 * Duration and CoolDown, so code elsewhere can end a phase early by changing a counter. State
 * changes go through set_CurrentAbilityState, which lets listeners react before the new state is
 * stored. Stats and durations use the level with its extra levels, while prices and card counts
 * use the bought level alone.
 */
#include "abilities/Ability.h"

// Sections: prices, construction, the level table, activation and in use, cooldown, levels and
// cards, properties and texts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "abilities/AbilityController.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "core/TimerController.h"
#include "engine/LegacyArithmetic.h"
#include "progression/Achievements.h"
#include "state/GameDataPicks.h"
#include "ui/GUIUtil.h"

namespace {

using engine::legacy::SaturateToInt32;
using engine::legacy::TruncToInt32;

// Counts that only grow (uses, cards) stop at the 32-bit limit instead of wrapping to negative.
int32_t SaturatingAdd(int32_t a, int32_t b) { return SaturateToInt32(static_cast<int64_t>(a) + b); }

// The shown seconds are the whole part, cut toward zero.
std::string WholeSeconds(float seconds) { return std::to_string(TruncToInt32(seconds)); }

// Subscribing and unsubscribing both build their delegate here, so the two always name the same
// object and method.
engine::Action DurationTick(Ability* a) { return engine::Action(a, &Ability::UpdateDurationEvent); }
// Bound through the virtual slot, so a subclass's own tick would be the one that runs.
engine::Action CooldownTick(Ability* a) { return engine::Action(a, &Ability::UpdateCoolDownEvent); }

} // namespace

// ---- prices ----

const std::map<Rarity, std::vector<int32_t>> Ability::PickCostsForUpgrade = {
    {Rarity::Common,
     {10, 100, 500, 1000, 2000, 5000, 20000, 50000, 100000, 125000, 150000, 175000, 200000, 250000, 500000, 1000000,
      2000000, 5000000, 10000000, 20000000}},
    {Rarity::Rare,
     {500, 1000, 2000, 5000, 20000, 50000, 100000, 125000, 150000, 175000, 200000, 250000, 500000, 1000000, 2000000,
      5000000, 10000000, 20000000}},
    {Rarity::Epic,
     {2000, 5000, 20000, 50000, 100000, 125000, 150000, 175000, 200000, 250000, 500000, 1000000, 2000000, 5000000,
      10000000, 20000000, 50000000, 100000000}},
    {Rarity::Legendary,
     {20000, 50000, 100000, 125000, 150000, 175000, 200000, 250000, 500000, 1000000, 2000000, 5000000, 10000000,
      20000000, 50000000, 100000000, 200000000, 500000000}},
};

// The level is the index itself, with no shift: for Common, level 1 costs 100 and level 19, the
// last entry, 20000000. Level 20 or a negative level gives 0.
int32_t Ability::PickCostForLevel(int32_t level) const {
    auto it = PickCostsForUpgrade.find(Rarity);
    if (it == PickCostsForUpgrade.end() || level < 0 || level >= static_cast<int32_t>(it->second.size())) return 0;
    return it->second[static_cast<size_t>(level)];
}

// ---- construction ----

Ability::Ability(int32_t baseCoolDownInSeconds) : BaseCoolDown(baseCoolDownInSeconds) {
    // Added before any subclass or screen can subscribe, which is what puts CheckAbilityState
    // first in the listeners' order.
    OnAbilityStateChange.Add(engine::Delegate<void(AbilityState, AbilityState)>(this, &Ability::CheckAbilityState));
}

Ability::~Ability() {
    // The timer's list holds plain delegates to this object; none may outlive it.
    TimerController::UnsubscribeToTimer(AbilityController::timerName, DurationTick(this));
    TimerController::UnsubscribeToTimer(AbilityController::timerName, CooldownTick(this));
}

// The type must be stored first, because PopulateLocalization looks up its term by CurrentAbility.
// SetLevel ignores levels above MaxLevel, so a subclass has to call this before it sets a level.
void Ability::Describe(AbilityType type, ::Rarity rarity, int32_t maxLevel, const std::string& iconPath) {
    CurrentAbility = type;
    set_AbilityIcon(iconPath.empty() ? AbilityIconPathPrefix + std::string(engine::EnumName(type)) : iconPath);
    Rarity = rarity;
    PopulateLocalization();
    SetMaxLevel(maxLevel);
}

// The card list alone decides how many rows there are. A column shorter than it leaves its stat
// out of the later rows, and GetAbilityStatTypeValue then reads 0 there. Entry 0 of each list
// belongs to level 1.
void Ability::FillLevelTable(const std::vector<StatColumn>& columns, const std::vector<int32_t>& cards) {
    AbilityLevelCollection.clear();
    for (size_t row = 0; row < cards.size(); ++row) {
        AbilityLevelStruct& level = AbilityLevelCollection[static_cast<int32_t>(row) + 1];
        level.AmountToUpgrade = cards[row];
        for (const StatColumn& column : columns)
            if (row < column.values.size()) level.AbilityStat[column.stat] = column.values[row];
    }
}

// ---- the level table ----

const AbilityLevelStruct* Ability::Row(int32_t level) const {
    if (AbilityLevelCollection.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(AbilityLevelCollection.size());
    // Level 0 reads row 1 and a level past the end reads the last row. The lookup by at() relies
    // on the rows running from 1 to n without gaps.
    return &AbilityLevelCollection.at(std::clamp(level, 1, n));
}

AbilityLevelStruct Ability::GetAbilityLevelStructForLevel(int32_t level) const {
    const AbilityLevelStruct* row = Row(level);
    if (!row) return {};
    // A copy, so that scaling below never changes the table itself.
    AbilityLevelStruct result = *row;
    const int32_t n = static_cast<int32_t>(AbilityLevelCollection.size());
    if (!bCanScaleWithArtifacts || level <= n) return result;
    // In single precision, as the shown values always were: v + (c - v) * d / (d + growth).
    const float d = static_cast<float>(level - n);
    // The share of the way to the ceiling. With 10 rows and a growth of 10, level 20 gives d = 10
    // and f = 0.5, so a value of 2 with a ceiling of 4 becomes 3; level 40 gives f = 0.75 and 3.5.
    // A ceiling below the value pulls it down in the same way.
    const float f = d / (d + static_cast<float>(MaxBoostedScalingRateOfGrowth));
    for (auto& [stat, value] : result.AbilityStat) {
        auto ceiling = MaxBoostedScalingTable.find(stat);
        if (ceiling != MaxBoostedScalingTable.end()) value = value + (ceiling->second - value) * f;
    }
    return result;
}

float Ability::GetAbilityStatTypeValue(AbilityStatType stat) const {
    const AbilityLevelStruct row = GetAbilityLevelStructForLevel(CalculatedLevel());
    auto it = row.AbilityStat.find(stat);
    return it == row.AbilityStat.end() ? 0.0f : it->second;
}

AbilityLevelStruct Ability::GetAbilityStatsForCurrentLevel() const { return GetAbilityLevelStructForLevel(CalculatedLevel()); }
AbilityLevelStruct Ability::GetAbilityStatsForNextLevel() const { return GetAbilityLevelStructForLevel(CalculatedLevel() + 1); }

int32_t Ability::CardsForLevel(int32_t level) const {
    const AbilityLevelStruct* row = Row(level);
    return row ? row->AmountToUpgrade : 0;
}

// ---- activation and in use ----

bool Ability::ActivateAbility() {
    // Both the counter and the state are tested: UpgradeAbility zeroes CoolDown at once, but the
    // state stays OnCoolDown until the next tick.
    if (CoolDown > 0 || m_currentAbilityState != AbilityState::Ready || RawLevel < 1) return false;
    // The waiting buff is taken only after the test has passed, so a refused activation does not
    // use it up. It has to be in BuffedLevel before the duration is read, since the duration
    // depends on CalculatedLevel.
    if (AbilityController::NextAbilityBuffedLevel > 0) {
        BuffedLevel = AbilityController::NextAbilityBuffedLevel;
        AbilityController::NextAbilityBuffedLevel = 0;
    }
    UpdateDurationFromLevelTable();
    SetInUseState();
    return true;
}

void Ability::UpdateDurationFromLevelTable() {
    if (CalculatedLevel() < 1) return;
    const AbilityLevelStruct row = GetAbilityLevelStructForLevel(CalculatedLevel());
    auto it = row.AbilityStat.find(AbilityStatType::Duration);
    // Without a Duration stat the BaseDuration set elsewhere stays in force.
    if (it == row.AbilityStat.end()) return;
    BaseDuration = it->second;
    DurationText = WholeSeconds(BaseDuration);
}

void Ability::SetInUseState() {
    if (m_currentAbilityState == AbilityState::Locked) return;
    Duration = BaseDuration;
    CoolDown = BaseCoolDown;  // charged at the start
    set_CurrentAbilityState(AbilityState::InUse);
    // Only the in-use tick is subscribed here, so CoolDown stands at its full value until the
    // in-use time is over.
    TimerController::SubscribeToTimer(AbilityController::timerName, DurationTick(this));
    Usages = SaturatingAdd(Usages, 1);
    Achievements::EventAbilityPotionsCheck();
}

// A duration of 3 lasts three ticks: 3 to 2, 2 to 1, then the end. A fraction is rounded up to a
// whole tick, so 2.5 also takes three. The -1 from EndAbilityDuration falls straight through to
// the end.
void Ability::UpdateDurationEvent() {
    if (Duration > 1.0f) {
        Duration -= 1.0f;
        DurationText = WholeSeconds(Duration);
        return;
    }
    TimerController::UnsubscribeToTimer(AbilityController::timerName, DurationTick(this));
    UpdateStatusText(BaseCoolDown);
    DurationText = WholeSeconds(BaseDuration);
    RestoreCoolDown();
}

void Ability::RestoreCoolDown() {
    if (m_currentAbilityState == AbilityState::Locked) return;
    set_CurrentAbilityState(AbilityState::OnCoolDown);
    // Filled again, so a change made to the counter during the in-use time does not shorten the
    // cooldown that follows.
    CoolDown = BaseCoolDown;
    ActivateCoolDown();
}

void Ability::EndAbilityDuration() { Duration = -1; }

// ---- cooldown ----

void Ability::ActivateCoolDown() {
    if (m_currentAbilityState == AbilityState::Locked) return;
    set_CurrentAbilityState(AbilityState::OnCoolDown);
    TimerController::SubscribeToTimer(AbilityController::timerName, CooldownTick(this));
    Achievements::EventAbilityUsage();
}

// The last second is not shown as 0: at CoolDown 1 the tick unsubscribes and makes the ability
// Ready. An ability that is already Ready, for example after SetCoolDown(0), only has its leftover
// tick removed here.
void Ability::UpdateCoolDownEvent() {
    if (CoolDown > 1 && m_currentAbilityState != AbilityState::Ready) {
        CoolDown -= 1;
        UpdateStatusText(CoolDown);
        return;
    }
    TimerController::UnsubscribeToTimer(AbilityController::timerName, CooldownTick(this));
    // Any other state is left alone, so a leftover tick cannot make a locked or in-use ability
    // Ready.
    if (m_currentAbilityState == AbilityState::OnCoolDown) set_CurrentAbilityState(AbilityState::Ready);
    CoolDown = 0;
}

void Ability::UpdateStatusText(int32_t cooldown) {
    CoolDownText = GUIUtil::SecondsToMinutesPrettyString(cooldown);
    CoolDownTextBig = cooldown > 59;
}

void Ability::SetCoolDown(int32_t seconds) {
    if (seconds < 1) {
        // The state follows from the bought level, so starting over calls SetLevel(0) first and
        // SetCoolDown(0) after it; SetLevel alone never locks an ability.
        set_CurrentAbilityState(RawLevel > 0 ? AbilityState::Ready : AbilityState::Locked);
        CoolDown = 0;
        return;
    }
    ActivateCoolDown();
    CoolDown = seconds;
}

void Ability::ReduceCoolDownBySeconds(int32_t seconds) {
    // Subtracted in 64 bits, so extreme values cannot overflow. Taking 45 from 30 gives -15, which
    // SetCoolDown turns into Ready with 0 left.
    SetCoolDown(SaturateToInt32(static_cast<int64_t>(CoolDown) - seconds));
    // Listeners get the seconds asked for, which may be more than were left.
    OnAbilityCooldownReduced.Invoke(seconds);
}

void Ability::ReduceCoolDownByPercent(float percent) {
    const float left = static_cast<float>(CoolDown) - static_cast<float>(CoolDown) * percent;
    // The fraction is cut: 50 seconds less 0.25 is 37.5 and becomes 37. A result below 1 ends the
    // cooldown at once.
    SetCoolDown(TruncToInt32(left));
}

void Ability::ResetCoolDown() { CoolDown = 0; }

// ---- levels and cards ----

void Ability::SetLevel(int32_t level) {
    if (level > MaxLevel) return;
    RawLevel = level;
    if (level > 0 && m_currentAbilityState == AbilityState::Locked) set_CurrentAbilityState(AbilityState::Ready);
    UpdateDurationFromLevelTable();
    // At the end of the table this repeats the last row's cards, because Row clamps the level.
    NextLevelQuantityCost = CardsForLevel(RawLevel + 1);
}

void Ability::UnlockAbility() {
    if (RawLevel < 1) {
        SetLevel(1);
        set_CurrentAbilityState(AbilityState::Ready);
        IsNew = true;
    }
    // Raised also when the ability was already owned.
    OnAbilityUnlock.Invoke();
}

bool Ability::HaveCardsToUpgradeUI() const {
    if (RawLevel >= MaxLevel) return false;
    return m_quantity >= CardsForLevel(RawLevel + 1);
}

bool Ability::HaveQuantityToUpgradeUI() const {
    return HaveCardsToUpgradeUI() && static_cast<double>(PickCostForLevel(RawLevel + 1)) <= GameData::currentPicks;
}

// Price and cards are both read for RawLevel + 1, so both must be taken before UpgradeAbility
// raises the level.
void Ability::UpgradeAbilityWithQuantityDecrement() {
    GameData::SpendPicks(static_cast<double>(PickCostForLevel(RawLevel + 1)));
    m_quantity -= CardsForLevel(RawLevel + 1);
    if (m_currentAbilityState == AbilityState::Locked && m_quantity > 0) UnlockAbility();
    UpgradeAbility();
}

void Ability::UpgradeAbility() {
    SetLevel(RawLevel + 1);
    CoolDown = 0;  // a running cooldown ends at the next tick
    NextLevelQuantityCost = CardsForLevel(RawLevel + 1);
    OnAbilityUpgrade.Invoke();
}

void Ability::CalculatePricesForNextLevel() { NextLevelQuantityCost = CardsForLevel(RawLevel + 1); }

// ---- properties and texts ----

void Ability::set_Quantity(int32_t value) {
    m_quantity = value;
    // Only a positive count unlocks; dropping to 0 later does not lock the ability again.
    if (value > 0 && m_currentAbilityState == AbilityState::Locked) UnlockAbility();
}

void Ability::AddQuantity(int32_t cards) { set_Quantity(SaturatingAdd(m_quantity, std::max(0, cards))); }

void Ability::set_StackableUsageLevel(int32_t value) {
    const int32_t old = m_StackableUsageLevel;
    m_StackableUsageLevel = value;
    // Unlike the state event, this one is raised after the new value is stored, also when the
    // value is unchanged.
    OnStackableLevelChange.Invoke(old, value);
}

void Ability::set_AbilityIcon(const std::string& spritePath) {
    m_AbilityIcon = spritePath;
    OnAbilityIconUpdate.Invoke();
}

void Ability::set_CurrentAbilityState(AbilityState state) {
    // A listener that reads CurrentAbilityState() here still sees the old state and must use the
    // second argument for the new one.
    OnAbilityStateChange.Invoke(m_currentAbilityState, state);
    m_currentAbilityState = state;
}

void Ability::CheckAbilityState(AbilityState, AbilityState newState) {
    if (newState == AbilityState::OnCoolDown) BuffedLevel = 0;
}

void Ability::PopulateLocalization() {
    // A type without a term gets an empty name key, and the other two keys are then just their
    // suffixes.
    AbilityNameKey = Localizer::GetTermKey(CurrentAbility).value_or("");
    AbilityShortNameKey = AbilityNameKey + "_SHORT";
    AbilityDescriptionKey = AbilityNameKey + "_DESC";
}

void Ability::UpdateDurationText(float duration) { DurationText = WholeSeconds(duration); }

void Ability::UpdateAbilityDescriptionLevels(const std::map<int32_t, std::string>& descriptions) {
    auto next = descriptions.find(RawLevel + 1);
    NextLevelAbilityStat = next == descriptions.end() ? "MAX" : next->second;
    // An ability not yet owned shows level 1 as its current text, the same entry as its next one.
    auto current = descriptions.find(std::max(1, RawLevel));
    CurrentLevelAbilityStat = current == descriptions.end() ? "" : current->second;
}

engine::Color Ability::GetRarityColor() const { return ResourceManager::GetColorForRarity(Rarity); }
