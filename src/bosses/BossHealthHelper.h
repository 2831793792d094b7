#pragma once
// The pieces boss templates put beside a BossScript: the boss's health with its hit, death and
// threshold events (BossHealthHelper), the hits that break an invulnerable phase
// (BossInvulnerableHelper) and the clock's thresholds (BossTimerHelper). Threshold events fire
// once when the fraction falls past them, in one step or several, and again whenever a check lands
// exactly on them.
#include <cstdint>
#include <deque>

#include "engine/Object.h"
#include "engine/SceneEvent.h"

class BossScript;

// The threshold rule of both helpers: `last` is the fraction at the previous check.
struct ThresholdEvent {
    float percent = 0;
    engine::SceneEvent<> event;
};
void CheckThresholds(const std::deque<ThresholdEvent>& events, float fraction, float& last);

class BossHealthHelper : public engine::Component {
public:
    using BossHealthPercentEvent = ThresholdEvent;

    engine::Handle<BossScript> BossScriptInstance;
    bool IsInvulnerable = false;
    bool AlwaysCheckHealthEvents = false;
    bool HasBeenHit = false;
    bool HasDeathBeenCalled = false;  // kept for templates; the death event fires on every hit below 1
    engine::SceneEvent<> OnInvulnerableHitCallback, OnHitCallback, OnFirstHitCallback, DeathCallback;
    std::deque<BossHealthPercentEvent> HealthEvents;

    void DecrementBossHealth(int32_t value);
    void SetBossHealth(int32_t value);
    void IncrementBossHealth(int32_t value);
    void HitBossThruInvuln(int32_t value);
    void CheckForHealthEvents();

protected:
    bool WantsUpdate() const override { return false; }

private:
    float Fraction() const;
    float m_LastHealthThreshold = 1;
};

class BossInvulnerableHelper : public engine::Component {
public:
    int32_t HitsRequiredToMakeVulnerable = 1;
    engine::Handle<BossHealthHelper> BossHealthInstance;
    engine::SceneEvent<> OnVulnerableCallback;
    int32_t CurrentHits = 0;

    void RegisterHit();
    // false makes the boss hurtable (and says so).
    void SetInvulnerableState(bool isVulnerable);
    void ResetCurrentHits() { CurrentHits = 0; }

protected:
    bool WantsUpdate() const override { return false; }
};

class BossTimerHelper : public engine::Component {
public:
    using BossTimerPercentEvent = ThresholdEvent;

    engine::Handle<BossScript> BossScriptInstance;
    std::deque<BossTimerPercentEvent> TimerEvents;

    void CheckTimerValue();

protected:
    bool WantsUpdate() const override { return false; }

private:
    float m_LastTimerThreshold = 1;
};
