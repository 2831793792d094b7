#pragma once
// A hit counter with health for simple targets of a fight (a creature, a card): every hit counts,
// the half and low health events fire at their hit counts, and death is raised by the first hit
// after health reached 0 (and by every hit after that).
#include <cstdint>

#include "engine/Object.h"
#include "engine/SceneEvent.h"

class HealthHelper : public engine::Component {
public:
    float TotalHealth = 1;
    float HealthDecrementPerHit = 1;
    engine::SceneEvent<> DeathCallback, OnHitCallback, OnInitCallback, OnFirstHitCallback, HalfHealthCallback,
        LowHealthCallback;
    bool HasBeenHit = false;
    int32_t HalfHealthHits = 5;
    int32_t LowHealthHits = 7;
    int32_t CurrentHealthHits = 0;

    void DecrementHealth();
    void Start() override { OnInitCallback.Invoke(); }

protected:
    bool WantsUpdate() const override { return false; }
};
