// The abilities in the save record and across time away: what a save writes, the digest's text,
// how a loaded record reaches the table and the slots (in the main scene: the loading scene only
// keeps it), and how cooldowns catch up with the time the game was closed or in the background.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilitySaveData.h"
#include "abilities/BucketAbility.h"
#include "core/SceneController.h"
#include "engine/Clock.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"

namespace {

struct LoadState {
    // The loaded values, kept until the main scene applies them (and afterwards).
    std::optional<AbilityController::PendingLoad> buffered;
    bool waiting = false;  // loaded, not applied yet
    bool hasInit = false;  // applied once; stays set
    std::optional<engine::DateTime> pendingDateTimeTimer;
};

LoadState& State() {
    static LoadState state;
    return state;
}

engine::Action InitDeserializeAction() { return engine::Action(&AbilityController::InitDeserializeData); }
engine::Action DelayedCatchUpAction() { return engine::Action(&AbilityController::delayUpdatingPendingTimer); }

// Whole seconds from `since` to now, truncated; 0 when now is not later, and at most int32's
// largest, so a clock years ahead simply ends every cooldown.
int32_t WholeSecondsSince(engine::DateTime since) {
    const double seconds = (engine::Clock::UtcNow() - since).TotalSeconds();
    if (!(seconds > 0)) return 0;
    return seconds >= 2147483647.0 ? std::numeric_limits<int32_t>::max() : engine::legacy::TruncToInt32(seconds);
}

int32_t Minus(int32_t cooldown, int32_t seconds) {
    return engine::legacy::SaturateToInt32(static_cast<int64_t>(cooldown) - seconds);
}

// The defaults a record without slot data gets, where the player owns them.
constexpr std::array<std::pair<int, AbilityType>, 3> kDefaultSlots{{
    {0, AbilityType::CritChancePotion},
    {1, AbilityType::EnchantSpell},
    {2, AbilityType::TNT},
}};

bool IsEquipped(const Ability* a) {
    const auto& slots = AbilityController::AbilitiesEquipped;
    return std::find(slots.begin(), slots.end(), a) != slots.end();
}

} // namespace

// ---- writing ----

std::vector<AbilityContainerStruct> AbilityController::SerializeAbilityContainers() {
    std::vector<AbilityContainerStruct> out;
    for (const auto& a : AbilityCollection())
        out.push_back({a->RawLevel, a->Quantity(), a->Usages, a->CurrentAbility, a->IsNew});
    return out;
}

std::vector<AbilitySlotStruct> AbilityController::SerializeAbilitySlots() {
    std::vector<AbilitySlotStruct> out;
    for (const auto& [origin, unlocked] : AdditionalSlotsUnlocked) out.push_back({unlocked, origin});
    return out;
}

const AbilityController::PendingLoad* AbilityController::WaitingLoad() {
    const LoadState& s = State();
    return s.waiting && s.buffered ? &*s.buffered : nullptr;
}

bool AbilityController::HasInit() { return State().hasInit; }

// ---- reading ----

void AbilityController::PrepDeserialize(const std::vector<AbilityContainerStruct>& containers,
                                        const std::vector<AbilityType>& equipped, const std::vector<int32_t>& cooldowns,
                                        AbilityType lastAbilityUsed, const std::vector<AbilitySlotStruct>& slots,
                                        BucketAbility::BucketState bucketState, int32_t anvilStack) {
    Init();
    PendingLoad load{containers, {}, {}, lastAbilityUsed, slots, bucketState, anvilStack};
    // Five slots whatever the record held: a slot it lacks is empty, with no cooldown.
    load.equipped.assign(MAX_ABILITY_SLOTS, AbilityType::None);
    load.cooldowns.assign(MAX_ABILITY_SLOTS, 0);
    std::copy_n(equipped.begin(), std::min<size_t>(equipped.size(), MAX_ABILITY_SLOTS), load.equipped.begin());
    std::copy_n(cooldowns.begin(), std::min<size_t>(cooldowns.size(), MAX_ABILITY_SLOTS), load.cooldowns.begin());
    LoadState& s = State();
    s.buffered = std::move(load);
    s.waiting = true;
    if (SceneController::IsMainScene()) {
        InitDeserializeData();
        return;
    }
    SceneController::OnMainSceneStart.Remove(InitDeserializeAction());
    SceneController::OnMainSceneStart.Add(InitDeserializeAction());
}

void AbilityController::InitDeserializeData() {
    // Applied once per load: a later start of the main scene without a new load must not take
    // the abilities back to the saved values and undo what was earned since.
    SceneController::OnMainSceneStart.Remove(InitDeserializeAction());
    LoadState& s = State();
    s.hasInit = true;
    if (!s.buffered) return;
    s.waiting = false;
    const PendingLoad load = *s.buffered;
    Deserialize(load.containers, load.equipped, load.cooldowns, load.lastAbilityUsed, load.slots, load.bucketState,
                load.anvilStack);
}

void AbilityController::Deserialize(const std::vector<AbilityContainerStruct>& containers,
                                    const std::vector<AbilityType>& equipped, const std::vector<int32_t>& cooldowns,
                                    AbilityType lastAbilityUsed, const std::vector<AbilitySlotStruct>& slots,
                                    BucketAbility::BucketState bucketState, int32_t anvilStack) {
    std::vector<AbilityType> seen;
    ResetAbilitySlots();
    // The sources themselves are the record; their flags are not consulted.
    for (const AbilitySlotStruct& slot : slots) AddAbilitySlot(slot.originSlot, false);

    for (const AbilityContainerStruct& c : containers) {
        Ability* a = GetAbility(c.abilityType);
        if (!a) continue;
        if (c.level >= 0) {
            a->SetLevel(c.level);  // ignored above MaxLevel
        } else {
            engine::Debug::LogWarning("Saved level " + std::to_string(c.level) + " of " +
                                      std::string(engine::EnumName(c.abilityType)) + " ignored");
        }
        a->set_Quantity(std::max(0, c.quantity));  // a card unlocks a locked ability at level 1
        a->Usages = std::max(0, c.usages);
        a->IsNew = c.isNew;
    }

    bool heldNone = false;
    const size_t n = std::min<size_t>(equipped.size(), MAX_ABILITY_SLOTS);
    for (size_t i = 0; i < n; ++i) {
        const AbilityType t = equipped[i];
        heldNone = heldNone || t == AbilityType::None;
        // One ability named twice: the slots cannot be trusted; the sources stay.
        if (std::find(seen.begin(), seen.end(), t) != seen.end()) {
            AbilitiesEquipped.fill(nullptr);
            break;
        }
        if (GetAbility(t) && static_cast<int32_t>(i) < CurrentAbilitySlotsUnlocked) {
            EquipAbility(t, t);  // into the first empty slot
            if (Ability* inSlot = AbilitiesEquipped[i]) {
                inSlot->SetCoolDown(i < cooldowns.size() ? cooldowns[i] : 0);
                seen.push_back(t);
            }
        } else {
            AbilitiesEquipped[i] = nullptr;
        }
    }

    if (Ability* last = GetAbility(lastAbilityUsed)) LastAbilityUsed = last;
    if (auto* bucket = GetAbility<BucketAbility>(AbilityType::Bucket)) bucket->set_CurrentBucketState(bucketState);

    // Records older than the slots: the old three abilities where owned, none twice.
    const auto empty = std::count(AbilitiesEquipped.begin(), AbilitiesEquipped.end(), nullptr);
    if (!heldNone && empty >= 4) {
        for (const auto& [slot, type] : kDefaultSlots) {
            Ability* a = GetAbility(type);
            if (a && a->RawLevel >= 1 && !IsEquipped(a)) AbilitiesEquipped[static_cast<size_t>(slot)] = a;
        }
    }

    CalculateSlotUnlocks(true);
    OnAbilityControllerDeserialize.Invoke();
    if (Ability* anvil = GetAbility(AbilityType::LightningStrike)) anvil->set_StackableUsageLevel(std::max(0, anvilStack));
}

// ---- pause and resume ----

void AbilityController::SetupResumeCooldowns() {
    AbilityResumeCooldowns.assign(MAX_ABILITY_SLOTS, 0);
    for (size_t i = 0; i < AbilitiesEquipped.size(); ++i)
        if (const Ability* a = AbilitiesEquipped[i]) AbilityResumeCooldowns[i] = a->CoolDown;
}

void AbilityController::UpdateCooldownsFromResume(engine::DateTime lastResume) {
    if (AbilityResumeCooldowns.size() != MAX_ABILITY_SLOTS) return;  // no pause in this run
    const int32_t elapsed = WholeSecondsSince(lastResume);
    // In-use times stand still in the background, as the game's timer does.
    for (Ability* a : AbilitiesEquipped)
        if (a && a->CurrentAbilityState() == Ability::AbilityState::OnCoolDown && a->CoolDown >= 1)
            a->SetCoolDown(Minus(a->CoolDown, elapsed));
}

// ---- time since the save ----

void AbilityController::UpdateCoolDownTimers(engine::DateTime lastSave) {
    LoadState& s = State();
    if (!s.hasInit) {
        s.pendingDateTimeTimer = lastSave;
        OnAbilityControllerDeserialize.Remove(DelayedCatchUpAction());
        OnAbilityControllerDeserialize.Add(DelayedCatchUpAction());
        return;
    }
    if (!(engine::Clock::UtcNow() > lastSave)) return;  // a clock set back changes nothing
    const int32_t elapsed = WholeSecondsSince(lastSave);
    for (Ability* a : AbilitiesEquipped)
        if (a) a->SetCoolDown(Minus(a->CoolDown, elapsed));
}

void AbilityController::delayUpdatingPendingTimer() {
    OnAbilityControllerDeserialize.Remove(DelayedCatchUpAction());
    LoadState& s = State();
    if (s.pendingDateTimeTimer) UpdateCoolDownTimers(*s.pendingDateTimeTimer);
}

void AbilityController::ResetLoadState() { State() = LoadState{}; }
