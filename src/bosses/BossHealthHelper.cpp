/*
 * Changes a boss's health and fires the scene events for hits, death and passed thresholds, for
 * health as well as for the clock. Both helpers use CheckThresholds, which compares the current
 * fraction with the one kept from the previous check. The boss is reached through a handle, and
 * without one these calls leave health and thresholds alone.
 */
#include "bosses/BossHealthHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bosses/BossScript.h"

namespace {
// Equal within the engine's float tolerance (relative 1e-6, at least eight times the smallest float).
bool Approximately(float a, float b) {
    // Near 0.5 the tolerance is about 5e-7. The fixed floor matters at zero, where the relative
    // part vanishes and the strict comparison would call two zeros different.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}
} // namespace

void CheckThresholds(const std::deque<ThresholdEvent>& events, float fraction, float& last) {
    // Falling from 0.8 to 0.3 fires both 0.7 and 0.5, in list order. Rising from 0.3 to 0.6 fires
    // neither, but moves `last` above 0.5, so that threshold can fire on the next fall.
    for (const ThresholdEvent& e : events)
        if (Approximately(e.percent, fraction) || (fraction < e.percent && e.percent < last)) e.event.Invoke();
    last = fraction;
}

// ---- BossHealthHelper ----

float BossHealthHelper::Fraction() const {
    const BossScript* boss = BossScriptInstance.get();
    // The casts come before the division, since whole-number division would give 0 for anything
    // below full health.
    return boss ? static_cast<float>(boss->CurrentBossHealth) / static_cast<float>(boss->TotalBossHealth) : 0.0f;
}

void BossHealthHelper::CheckForHealthEvents() {
    if (BossScriptInstance) CheckThresholds(HealthEvents, Fraction(), m_LastHealthThreshold);
}

void BossHealthHelper::DecrementBossHealth(int32_t value) {
    BossScript* boss = BossScriptInstance.get();
    if (!boss) return;
    // A blocked hit ends here: it costs no health and does not count as the first hit.
    if (IsInvulnerable) {
        OnInvulnerableHitCallback.Invoke();
        return;
    }
    if (!HasBeenHit) {
        HasBeenHit = true;
        OnFirstHitCallback.Invoke();
    }
    boss->CurrentBossHealth -= value;
    OnHitCallback.Invoke();
    boss->_DebugTakeDamage();
    CheckForHealthEvents();
    // The handle is asked again because the events fired above may have removed the boss.
    if (BossScriptInstance && BossScriptInstance->CurrentBossHealth < 1 && !HasDeathBeenCalled) DeathCallback.Invoke();
}

void BossHealthHelper::HitBossThruInvuln(int32_t value) {
    BossScript* boss = BossScriptInstance.get();
    if (!boss) return;
    boss->CurrentBossHealth -= value;
    OnHitCallback.Invoke();
    boss->_DebugTakeDamage();
    if (BossScriptInstance && BossScriptInstance->CurrentBossHealth < 1) DeathCallback.Invoke();
    if (!BossScriptInstance) return;
    // Without the flag, thresholds passed by this hit stay silent, and the new fraction is stored
    // so a later hit does not fire them late: after 0.9 to 0.4, 0.5 is already behind.
    if (AlwaysCheckHealthEvents) CheckForHealthEvents();
    else m_LastHealthThreshold = Fraction();
}

void BossHealthHelper::IncrementBossHealth(int32_t value) {
    BossScript* boss = BossScriptInstance.get();
    if (!boss) return;
    boss->CurrentBossHealth += value;
    boss->_DebugTakeDamage();
    CheckForHealthEvents();
}

void BossHealthHelper::SetBossHealth(int32_t value) {
    BossScript* boss = BossScriptInstance.get();
    if (!boss) return;
    // No thresholds are checked and the stored fraction stays, so the next check measures from the
    // fraction before this change.
    boss->CurrentBossHealth = value;
    boss->_DebugTakeDamage();
}

// ---- BossInvulnerableHelper ----

void BossInvulnerableHelper::RegisterHit() {
    ++CurrentHits;
    // Hits beyond the required number fire the event again until ResetCurrentHits: with 3
    // required, the third and the fourth both do.
    if (CurrentHits >= HitsRequiredToMakeVulnerable) OnVulnerableCallback.Invoke();
}

void BossInvulnerableHelper::SetInvulnerableState(bool isVulnerable) {
    // The argument goes into IsInvulnerable unchanged, so true blocks damage. The event below
    // fires for false even when no health helper is linked.
    if (BossHealthHelper* health = BossHealthInstance.get()) health->IsInvulnerable = isVulnerable;
    if (!isVulnerable) OnVulnerableCallback.Invoke();
}

// ---- BossTimerHelper ----

void BossTimerHelper::CheckTimerValue() {
    const BossScript* boss = BossScriptInstance.get();
    if (!boss) return;
    CheckThresholds(TimerEvents, boss->CurrentBossTimer / boss->TotalBossTimer, m_LastTimerThreshold);
}
