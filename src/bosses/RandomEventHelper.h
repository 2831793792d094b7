#pragma once
// Small pieces that boss templates wire together through editor-set events: a weighted choice
// between events whose weights grow with the player's luck, a single chance roll, a trigger that
// fires when its object is shown or first starts. Both rolls draw from the shared game generator.
#include <cstdint>
#include <deque>

#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "engine/ui/EventSystem.h"

class RandomEventHelper : public engine::Component {
public:
    struct WeightedEvent {
        engine::SceneEvent<> EventInstance;
        int32_t BaseWeight = 0;
        int32_t LuckWeight = 0;
        int32_t CalculatedWeight = 0;
    };

    std::deque<WeightedEvent> WeightedEvents;
    int32_t TotalWeight = 0;

    void StartWeightedEvent();
    // Each entry's weight is its base plus its luck share at the luck of the moment, in single
    // precision and cut toward zero. A negative weight counts as 0.
    void CalculateWeights();
    // The chosen entry's event, none when every weight is 0.
    const engine::SceneEvent<>* GetRandomEvent() const;
    // The entry a draw of r in [0, TotalWeight) falls on, in list order; none past the last.
    const engine::SceneEvent<>* EventForDraw(int32_t r) const;

protected:
    bool WantsUpdate() const override { return false; }
};

class RandomChanceEventHelper : public engine::Component {
public:
    double ChanceToFireEvent = 1.0;
    engine::SceneEvent<> EventToFire;

    void RollChanceToFireEvent();

protected:
    bool WantsUpdate() const override { return false; }
};

class OnEnableEventTrigger : public engine::Component {
public:
    engine::SceneEvent<engine::BaseEventData&> ResponseCallback;
    bool triggerOnStart = false;  // true: once, at the first start; false: every time it is enabled

    void TriggerEvent();

    void OnEnable() override;
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
