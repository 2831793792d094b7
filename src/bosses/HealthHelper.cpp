/*
 * Turns each hit into callbacks: hit-count milestones first, then the first-hit event, then damage
 * or death.
 */
#include "bosses/HealthHelper.h"

void HealthHelper::DecrementHealth() {
    ++CurrentHealthHits;
    if (CurrentHealthHits == LowHealthHits) LowHealthCallback.Invoke();
    else if (CurrentHealthHits == HalfHealthHits) HalfHealthCallback.Invoke();
    if (!HasBeenHit) {
        HasBeenHit = true;
        OnFirstHitCallback.Invoke();
    }
    // Tested before the subtraction: with TotalHealth 1, the first hit leaves 0 and the second one
    // kills.
    if (TotalHealth <= 0) {
        OnHitCallback.Invoke();
        DeathCallback.Invoke();
        return;
    }
    TotalHealth -= HealthDecrementPerHit;
    OnHitCallback.Invoke();
}
