/*
 * Fires editor-set events by weighted draw, by a single chance or on enable and start. For the
 * weighted draw, StartWeightedEvent must refresh the weights first, because GetRandomEvent draws a
 * number below their total. EventForDraw then walks the list to the entry that number falls on.
 */
#include "bosses/RandomEventHelper.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "state/StatController.h"

void RandomEventHelper::StartWeightedEvent() {
    CalculateWeights();
    if (const engine::SceneEvent<>* chosen = GetRandomEvent()) chosen->Invoke();
}

void RandomEventHelper::CalculateWeights() {
    TotalWeight = 0;
    for (WeightedEvent& e : WeightedEvents) {
        const float luck = StatController::CalculatedStats[Stat::Luck];
        const float weight = static_cast<float>(e.BaseWeight) + static_cast<float>(e.LuckWeight) * luck;
        // Base 10, luck weight 2 and luck 1.5 give 13; base 3, luck weight -2 and luck 2 give -1,
        // stored as 0.
        e.CalculatedWeight = std::max(0, engine::legacy::TruncToInt32(weight));
        TotalWeight = engine::legacy::SaturateToInt32(static_cast<int64_t>(TotalWeight) + e.CalculatedWeight);
    }
}

const engine::SceneEvent<>* RandomEventHelper::GetRandomEvent() const {
    return EventForDraw(TotalWeight > 0 ? ResourceManager::rand.Next(0, TotalWeight) : 0);
}

const engine::SceneEvent<>* RandomEventHelper::EventForDraw(int32_t r) const {
    for (const WeightedEvent& e : WeightedEvents) {
        // With weights 2, 0, 3 a draw of 2 fails 2 < 2, becomes 0, fails 0 < 0 and lands on the
        // third entry.
        if (r < e.CalculatedWeight) return &e.EventInstance;
        r -= e.CalculatedWeight;
    }
    return nullptr;
}

void RandomChanceEventHelper::RollChanceToFireEvent() {
    if (ResourceManager::RollForChance(ChanceToFireEvent)) EventToFire.Invoke();
}

void OnEnableEventTrigger::OnEnable() {
    if (!triggerOnStart) TriggerEvent();
}

void OnEnableEventTrigger::Start() {
    if (triggerOnStart) TriggerEvent();
}

void OnEnableEventTrigger::TriggerEvent() {
    engine::BaseEventData data;
    data.selectedObject = gameObject();
    ResponseCallback.Invoke(data);
}
