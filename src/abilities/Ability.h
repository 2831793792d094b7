#pragma once
// The base of every ability: its type, the bought level and the extra levels of artifacts and of
// the Buffer, cards and upgrade prices, the level table, the in-use time and the cooldown with the
// four states that drive them on the one-second game timer "PlayerController", the display texts,
// the icon and the events screens and effects listen to. One object of each ability lives in
// AbilityController's table for the whole run; a subclass constructor fills in the rest and its
// ActivateAbility adds the ability's own check and effect around the base's.
//
// Main thread only. OnAbilityStateChange is raised before the new state is stored, also when the
// state does not change; the ability's own listener (CheckAbilityState) always comes first.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "abilities/AbilityLevelStruct.h"
#include "abilities/AbilityStatType.h"
#include "abilities/AbilityType.h"
#include "abilities/Rarity.h"
#include "engine/Delegate.h"
#include "engine/Enum.h"
#include "engine/Math.h"

#define TW_ABILITY_ABILITY_STATE_MEMBERS(X) X(Locked, 0) X(Ready, 1) X(OnCoolDown, 2) X(InUse, 3)

class Ability {
public:
    TW_NESTED_ENUM(AbilityState, int32_t, TW_ABILITY_ABILITY_STATE_MEMBERS)

    static constexpr const char* AbilityIconPathPrefix = "Textures/Abilities/icons/";
    // The picks price of an upgrade by rarity, indexed by the level being reached.
    static const std::map<::Rarity, std::vector<int32_t>> PickCostsForUpgrade;

    explicit Ability(int32_t baseCoolDownInSeconds);
    virtual ~Ability();
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    // ---- what it is ----
    AbilityType CurrentAbility = AbilityType::None;
    int32_t dropTier = 0;  // read by the chest roll
    ::Rarity Rarity = ::Rarity::Common;
    bool IsComingSoon = false;
    bool IsStackableAbility = false;
    int32_t MaxLevel = 0;

    // ---- levels ----
    int32_t RawLevel = 0;      // bought; 0 = not owned
    int32_t BoostedLevel = 0;  // from artifacts, never saved here
    int32_t BuffedLevel = 0;   // from a Buffer, for the current activation
    bool IsNew = false;
    int32_t NextLevelQuantityCost = 0;
    int32_t Usages = 0;

    // ---- time ----
    int32_t BaseCoolDown = 0;
    float BaseDuration = 0;
    int32_t CoolDown = 0;  // whole seconds left
    float Duration = 0;    // in-use seconds left

    // ---- texts and looks ----
    std::string AbilityNameKey, AbilityShortNameKey, AbilityDescriptionKey;
    std::string DurationText;
    std::string CoolDownText;
    bool CoolDownTextBig = false;  // the cooldown last shown is a minute or more
    std::string CurrentLevelAbilityStat, NextLevelAbilityStat;
    // Reward views show this fixed picture instead of the icon when it is set.
    std::string DefaultAbilityIcon;

    // ---- the level table ----
    std::map<int32_t, AbilityLevelStruct> AbilityLevelCollection;  // rows 1..N without gaps
    bool bCanScaleWithArtifacts = false;
    std::map<AbilityStatType, float> MaxBoostedScalingTable;  // the ceiling each stat approaches
    int32_t MaxBoostedScalingRateOfGrowth = 10;

    // ---- events ----
    engine::Event<AbilityState, AbilityState> OnAbilityStateChange;
    engine::Event<int32_t, int32_t> OnStackableLevelChange;
    engine::Event<> OnAbilityUnlock;
    engine::Event<> OnAbilityUpgrade;
    engine::Event<> OnAbilityIconUpdate;
    engine::Event<int32_t> OnAbilityCooldownReduced;
    engine::Event<const std::string&> OnAbilityActivateFail;

    int32_t CalculatedLevel() const { return RawLevel + BoostedLevel + BuffedLevel; }
    int32_t GetCalculatedLevel() const { return CalculatedLevel(); }

    // ---- virtual operations ----
    // The row of a level; beyond the table, stats with a ceiling approach it when the ability
    // scales with artifacts, and the last row stands otherwise.
    virtual AbilityLevelStruct GetAbilityLevelStructForLevel(int32_t level) const;
    // The activation test and the start of the in-use time; false changes nothing.
    virtual bool ActivateAbility();
    virtual void ActivateCoolDown();
    // One cooldown tick of the timer.
    virtual void UpdateCoolDownEvent();
    virtual void UpgradeAbility();
    virtual void UpdateAbilityDescriptionLevels(const std::map<int32_t, std::string>& descriptions);
    // Ignored above MaxLevel.
    virtual void SetLevel(int32_t level);
    virtual void UnlockAbility();

    // ---- stats ----
    float GetAbilityStatTypeValue(AbilityStatType stat) const;  // 0 when the row lacks it
    AbilityLevelStruct GetAbilityStatsForCurrentLevel() const;
    AbilityLevelStruct GetAbilityStatsForNextLevel() const;

    // ---- in use and cooldown ----
    void UpdateDurationFromLevelTable();
    void SetInUseState();
    void UpdateDurationEvent();  // one in-use tick of the timer
    void RestoreCoolDown();
    // Below 1: Ready (Locked when not owned); else on cooldown for that many seconds.
    void SetCoolDown(int32_t seconds);
    void ReduceCoolDownBySeconds(int32_t seconds);
    void ReduceCoolDownByPercent(float percent);  // 0.25 takes a quarter off
    void ResetCoolDown();        // the counter only; a cooldown then ends at the next tick
    void EndAbilityDuration();   // the in-use time ends at the next tick
    bool IsInCoolDown() const { return CoolDown > 0; }

    // ---- cards and upgrades ----
    bool HaveCardsToUpgradeUI() const;
    bool HaveQuantityToUpgradeUI() const;  // the cards and the picks
    // Callers test HaveQuantityToUpgradeUI first.
    void UpgradeAbilityWithQuantityDecrement();
    void CalculatePricesForNextLevel();
    bool IsMaxLevel() const { return RawLevel == MaxLevel; }
    void SetMaxLevel(int32_t level) { MaxLevel = level; }
    bool IsUnlocked() const { return m_currentAbilityState != AbilityState::Locked && RawLevel != 0; }
    // The picks price of reaching a level (0 past the rarity's list).
    int32_t PickCostForLevel(int32_t level) const;

    // ---- properties ----
    int32_t Quantity() const { return m_quantity; }
    // Cards held; a card for a locked ability unlocks it.
    void set_Quantity(int32_t value);
    // Adds won cards, stopping at the 32-bit limit rather than wrapping round to a debt.
    void AddQuantity(int32_t cards);
    int32_t StackableUsageLevel() const { return m_StackableUsageLevel; }
    void set_StackableUsageLevel(int32_t value);
    const std::string& AbilityIcon() const { return m_AbilityIcon; }
    void set_AbilityIcon(const std::string& spritePath);
    AbilityState CurrentAbilityState() const { return m_currentAbilityState; }
    void set_CurrentAbilityState(AbilityState state);

    // ---- texts ----
    void PopulateLocalization();
    void UpdateStatusText(int32_t cooldown);
    void UpdateDurationText(float duration);
    engine::Color GetRarityColor() const;

    // The ability's own first listener: entering the cooldown ends a Buffer's extra levels.
    void CheckAbilityState(AbilityState oldState, AbilityState newState);

protected:
    virtual void RaiseFailureEvent(const std::string& localizeKey) { OnAbilityActivateFail.Invoke(localizeKey); }

    // ---- for the subclass constructors ----
    // Type, icon (by default AbilityIconPathPrefix + the type's name), rarity, localisation
    // terms and highest level, in that order.
    void Describe(AbilityType type, ::Rarity rarity, int32_t maxLevel, const std::string& iconPath = "");
    struct StatColumn {
        AbilityStatType stat;
        std::vector<float> values;  // one per row, from row 1
    };
    // Rows 1..cards.size(), each with its column values and its cards.
    void FillLevelTable(const std::vector<StatColumn>& columns, const std::vector<int32_t>& cards);

private:
    // The row for a level in the table's own range (no extrapolation); a blank row when empty.
    const AbilityLevelStruct* Row(int32_t level) const;
    int32_t CardsForLevel(int32_t level) const;

    AbilityState m_currentAbilityState = AbilityState::Locked;
    int32_t m_quantity = 0;
    int32_t m_StackableUsageLevel = 0;
    std::string m_AbilityIcon;
};
