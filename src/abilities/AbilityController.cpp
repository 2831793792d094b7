/*
 * Keeps the abilities in one table that the first lookup builds, and manages them through static
 * fields the whole class shares. The slots and LastAbilityUsed hold bare pointers into that table,
 * so they are good only as long as its entries live. Adding, removing or resetting slot sources
 * ends in CalculateSlotUnlocks, which recounts the open slots and empties the closed ones. Use,
 * unlock and upgrade check with the ability first and return without logging when it declines.
 * ResetAll puts the same objects back to their start, while ResetForTests destroys them and lets
 * the next lookup build new ones.
 */
#include "abilities/AbilityController.h"

// Sections: the table, slots, equipping and activation, unlocks and upgrades, questions about
// cooldowns, reset.
#include <algorithm>
#include <string>

#include "abilities/Ability.h"
#include "abilities/AllStatPotionAbility.h"
#include "abilities/BlockDiscoveryAbility.h"
#include "abilities/BlockRandomizerAbility.h"
#include "abilities/BucketAbility.h"
#include "abilities/BuffAbility.h"
#include "abilities/DamageBoostAbility.h"
#include "abilities/Drill.h"
#include "abilities/EnchantSpell.h"
#include "abilities/ExpandingExplosionAbility.h"
#include "abilities/FrostAuraAbility.h"
#include "abilities/LightningStrikeAbility.h"
#include "abilities/LuckPotionAbility.h"
#include "abilities/PPSBoostAbility.h"
#include "abilities/PotionCritAbility.h"
#include "abilities/ReloadAbility.h"
#include "abilities/SnowballAbility.h"
#include "abilities/TNTAbility.h"
#include "abilities/TeleportAbility.h"
#include "core/TimerController.h"
#include "engine/Random.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"

// ---- the table ----

namespace {

struct Table {
    // Owns the abilities; byType only points at them, so the two must be filled and cleared
    // together.
    std::vector<std::unique_ptr<Ability>> inOrder;
    std::array<Ability*, engine::EnumCount<AbilityType>()> byType{};
    bool built = false;
};

// A function-local static: built after the timer registry, so destroyed before it at exit (the
// abilities take their callbacks off the timer as they go).
Table& TheTable() {
    static Table table;
    return table;
}

template <class T>
void Add(Table& t, int32_t baseCoolDown) {
    auto ability = std::make_unique<T>(baseCoolDown);
    // The object files itself under its own CurrentAbility, which must be a valid index of byType.
    // The raw pointer stays good after the move below and when the vector grows, since only the
    // unique_ptr changes place.
    t.byType[static_cast<size_t>(ability->CurrentAbility)] = ability.get();
    t.inOrder.push_back(std::move(ability));
}

// The abilities of the game with their base cooldowns, in the table's order.
void Build(Table& t) {
    Add<Drill>(t, 300);
    Add<EnchantSpell>(t, 300);
    Add<PotionCritAbility>(t, 180);
    Add<BlockRandomizerAbility>(t, 300);
    Add<TNTAbility>(t, 150);
    Add<BucketAbility>(t, 90);
    Add<LuckPotionAbility>(t, 600);
    Add<PPSBoostAbility>(t, 600);
    Add<DamageBoostAbility>(t, 600);
    Add<ReloadAbility>(t, 250);
    Add<SnowballAbility>(t, 300);
    Add<BuffAbility>(t, 150);
    Add<LightningStrikeAbility>(t, 600);
    Add<ExpandingExplosionAbility>(t, 500);
    Add<BlockDiscoveryAbility>(t, 300);
    Add<AllStatPotionAbility>(t, 600);
    Add<TeleportAbility>(t, 600);
    Add<FrostAuraAbility>(t, 600);
}

Table& Built() {
    Table& t = TheTable();
    if (!t.built) {
        // Set before the work, not after: ResetAbilitySlots below raises OnAbilitySlotChange, and
        // a listener that asks for an ability comes back into Built. It then gets the filled table
        // instead of starting a second build.
        t.built = true;
        AbilityController::AdditionalSlotsUnlocked.clear();
        AbilityController::CurrentAbilitySlotsUnlocked = AbilityController::DEFAULT_ABILITY_SLOTS;
        Build(t);
        AbilityController::SetUpCoolDownTimer();
        AbilityController::ResetAbilitySlots();
    }
    return t;
}

void LogAbilityEvent(const char* content, const Ability& ability, const char* key, AnalyticsValue value) {
    Analytics::LogEvent("AbilityEvent", {{"content", std::string(content)},
                                         {"type", std::string(engine::EnumName(ability.CurrentAbility))},
                                         {key, std::move(value)}});
}

} // namespace

const std::vector<std::unique_ptr<Ability>>& AbilityController::AbilityCollection() { return Built().inOrder; }

Ability* AbilityController::GetAbility(AbilityType type) {
    // A negative value turns into a huge index here, so the one size check below covers both ends
    // of the range.
    const auto i = static_cast<size_t>(type);
    const Table& t = Built();
    return i < t.byType.size() ? t.byType[i] : nullptr;
}

void AbilityController::Init() { Built(); }

void AbilityController::SetUpCoolDownTimer() {
    TimerController::AddTimer(timerName, 1.0f, false, 0.0f);
    TimerController::StartTimer(timerName);
}

// ---- slots ----

void AbilityController::ResetAbilitySlots() {
    // Only the pointers go; the abilities stay in the table with their level, quantity and
    // cooldown.
    AbilitiesEquipped.fill(nullptr);
    AdditionalSlotsUnlocked.clear();
    CalculateSlotUnlocks(true);
}

void AbilityController::AddAbilitySlot(OriginSlot originSlot, bool shouldUpdateUI) {
    // A source counts once however often it is added, but a repeat still recounts and, if asked,
    // notifies the listeners.
    if (!AdditionalSlotsUnlocked.contains(originSlot)) AdditionalSlotsUnlocked[originSlot] = true;
    CalculateSlotUnlocks(shouldUpdateUI);
}

void AbilityController::RemoveAbilitySlot(OriginSlot originSlot, bool shouldUpdateUI) {
    AdditionalSlotsUnlocked.erase(originSlot);
    CalculateSlotUnlocks(shouldUpdateUI);
}

void AbilityController::CalculateSlotUnlocks(bool shouldUpdateUI) {
    int32_t unlocked = DEFAULT_ABILITY_SLOTS;
    for (const auto& [origin, isUnlocked] : AdditionalSlotsUnlocked) unlocked += isUnlocked ? 1 : 0;
    // Two extra sources give 3 + 2 = 5 open slots; a third gives 6, capped at 5. With one source 4
    // are open, and the loop below empties index 4 alone.
    CurrentAbilitySlotsUnlocked = std::min(unlocked, MAX_ABILITY_SLOTS);
    // The ability of a slot that closes keeps its state and cooldown.
    for (int32_t i = CurrentAbilitySlotsUnlocked; i < MAX_ABILITY_SLOTS; ++i) AbilitiesEquipped[static_cast<size_t>(i)] = nullptr;
    if (shouldUpdateUI) OnAbilitySlotChange.Invoke();
}

bool AbilityController::IsSpecialSlotUnlocked(OriginSlot originSlot) {
    // Looked up with find so that asking leaves no entry behind: SerializeAbilitySlots writes each
    // entry of this map to the save.
    auto it = AdditionalSlotsUnlocked.find(originSlot);
    return it != AdditionalSlotsUnlocked.end() && it->second;
}

// ---- equipping and activation ----

void AbilityController::EquipAbility(AbilityType abilityToEquip, AbilityType abilityToUnequip) {
    Ability* incoming = GetAbility(abilityToEquip);
    if (!incoming) return;  // a type without an ability has nothing to put in a slot
    // Slots fill from the front: an empty slot before the one that holds abilityToUnequip takes
    // the new ability in its place.
    for (Ability*& slot : AbilitiesEquipped) {
        if (!slot) {
            slot = incoming;
            OnAbilityChange.Invoke(abilityToUnequip == AbilityType::None ? nullptr : GetAbility(abilityToUnequip), incoming);
            return;
        }
        // Reached only while the slots so far are filled. If no slot is empty and none holds
        // abilityToUnequip, the loop runs out with no change and no event.
        if (slot->CurrentAbility == abilityToUnequip) {
            Ability* old = slot;
            slot = incoming;
            OnAbilityChange.Invoke(old, incoming);
            return;
        }
    }
}

void AbilityController::ActivateAbility(int32_t abilityIndex) {
    if (abilityIndex < 0 || abilityIndex >= MAX_ABILITY_SLOTS) return;
    Ability* ability = AbilitiesEquipped[static_cast<size_t>(abilityIndex)];
    if (!ability || !ability->ActivateAbility()) return;
    // Raised before LastAbilityUsed is updated, so a listener still sees the previous ability
    // there.
    OnAbilityActivated.Invoke(abilityIndex);
    // The Reload works on the last other ability used.
    if (ability->CurrentAbility != AbilityType::Reload) LastAbilityUsed = ability;
    LogAbilityEvent("Use", *ability, "level", ability->RawLevel);
    RecordsController::IncrementRecord(Record::AbilitiesActivated);
}

// ---- unlocks and upgrades ----

void AbilityController::UnlockAbility(AbilityType abilityToUnlock) {
    Ability* ability = GetAbility(abilityToUnlock);
    if (!ability || ability->IsUnlocked()) return;
    ability->UnlockAbility();
    LogAbilityEvent("Unlock", *ability, "extra", std::string(engine::EnumName(ability->Rarity)));
}

bool AbilityController::AttemptAbilityUpgrade(Ability* ability) {
    if (!ability || !ability->HaveQuantityToUpgradeUI()) return false;
    // Runs before the log line, so the event carries the level reached, not the one left behind.
    ability->UpgradeAbilityWithQuantityDecrement();
    LogAbilityEvent("Upgrade", *ability, "level", ability->RawLevel);
    return true;
}

bool AbilityController::HasAbilityUpgrade() {
    const auto& table = AbilityCollection();
    return std::any_of(table.begin(), table.end(), [](const auto& a) { return a->HaveQuantityToUpgradeUI(); });
}

void AbilityController::UpdateUsageStatsForAbility(AbilityType abilityToUse, int32_t usages) {
    // The count replaces the present one and is not added to it; zero or less leaves it as it is.
    if (usages <= 0) return;
    if (Ability* ability = GetAbility(abilityToUse)) ability->Usages = usages;
}

void AbilityController::SetAbilityLevel(AbilityType ability, int32_t level) {
    if (Ability* a = GetAbility(ability)) a->SetLevel(level);
}

// ---- questions about cooldowns ----

void AbilityController::RefreshAllCooldowns() {
    // Reaches equipped abilities only; one that was taken out of its slot keeps its cooldown.
    for (Ability* a : AbilitiesEquipped)
        if (a) a->ResetCoolDown();
}

bool AbilityController::AnyAbilityOnCooldown() {
    // The same test as in GetRandomAbilityOnCooldown, so true here means that call returns a slot
    // and not -1. Keep the two alike.
    return std::any_of(AbilitiesEquipped.begin(), AbilitiesEquipped.end(), [](const Ability* a) {
        return a && a->CurrentAbilityState() == Ability::AbilityState::OnCoolDown;
    });
}

int32_t AbilityController::GetRandomAbilityOnCooldown() {
    std::vector<int32_t> cooling;
    for (int32_t i = 0; i < MAX_ABILITY_SLOTS; ++i) {
        const Ability* a = AbilitiesEquipped[static_cast<size_t>(i)];
        if (a && a->CurrentAbilityState() == Ability::AbilityState::OnCoolDown) cooling.push_back(i);
    }
    if (cooling.empty()) return -1;
    // Draws a position in the list and returns the slot stored there: with slots 1 and 4 cooling
    // the list is {1, 4}, a draw of 1 gives slot 4. Range must exclude its upper bound, as the
    // size itself is no valid index.
    return cooling[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(cooling.size())))];
}

std::vector<AbilityType> AbilityController::GetAbilityEquippedList() {
    // Empty slots are skipped, so a position in this list is not a slot index once there is a gap.
    std::vector<AbilityType> types;
    for (const Ability* a : AbilitiesEquipped)
        if (a) types.push_back(a->CurrentAbility);
    return types;
}

// ---- reset ----

void AbilityController::ResetAll() {
    ResetAbilitySlots();
    for (const auto& a : AbilityCollection()) {
        a->SetLevel(0);
        a->set_Quantity(0);
        // Comes last so that the ability ends up locked whatever the level and quantity setters
        // did to its state.
        a->set_CurrentAbilityState(Ability::AbilityState::Locked);
    }
    OnAbilityControllerDeserialize.Invoke();
}

void AbilityController::ResetForTests() {
    Table& t = TheTable();
    // Destroys the abilities, so each other pointer to them (byType, the equipped slots,
    // LastAbilityUsed) is nulled below as well. With built false, the next lookup makes a fresh
    // table.
    t.inOrder.clear();
    t.byType.fill(nullptr);
    t.built = false;
    AdditionalSlotsUnlocked.clear();
    AbilitiesEquipped.fill(nullptr);
    AbilityResumeCooldowns.clear();
    NextAbilityBuffedLevel = 0;
    CurrentAbilitySlotsUnlocked = DEFAULT_ABILITY_SLOTS;
    LastAbilityUsed = nullptr;
    OnAbilityChange.Clear();
    OnAbilityActivated.Clear();
    OnAbilityControllerDeserialize.Clear();
    OnAbilitySlotChange.Clear();
    ResetLoadState();
}
