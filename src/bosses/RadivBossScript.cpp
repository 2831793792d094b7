/*
 * Drops food piece by piece from one routine and turns eaten pieces into health and milestone
 * events. StartSpawningOfFood starts the loop, SpawnOne gives the new piece a callback, and the
 * piece's OnFoodEaten comes back through it to OnEatenCallback. SpawnedFood remembers the pieces
 * so that DestroyAllFood can remove what is left.
 */
#include "bosses/RadivBossScript.h"

#include "bosses/BossHealthHelper.h"
#include "engine/Animation.h"
#include "engine/Random.h"
#include "engine/Resources.h"

using namespace engine;

void RadivBossScript::StartSpawningOfFood() { StartCoroutine(SpawnRoutine()); }

Routine RadivBossScript::SpawnRoutine() {
    while (CurrentBossTimer > 0 || CurrentBossHealth < TotalBossHealth) {
        SpawnOne();
        co_await WaitForSeconds{delayBetweenObjects};
    }
}

void RadivBossScript::SpawnOne() {
    // With either list empty there is nothing to index; this turn is skipped and the loop tries
    // again after the delay.
    if (FoodPrefabs.empty() || FoodPositions.empty()) return;
    const auto& prefab = FoodPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(FoodPrefabs.size())))];
    Transform* place = FoodPositions[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(FoodPositions.size())))].get();
    if (!prefab || !place) return;
    GameObject* food = Object::Instantiate(*prefab);
    if (!food) return;
    food->transform()->set_position(place->position());
    food->transform()->localRotation = Quaternion::Identity();
    SpawnedFood.emplace_back(food);
    // The callback holds a handle, so a piece that outlives the boss finds null and does nothing.
    Handle<RadivBossScript> self(this);
    if (auto* script = food->GetComponent<RadivFallingFoodScript>())
        script->OnCallbackEatenFood = [self](Vector3 at, int32_t value) {
            if (RadivBossScript* boss = self.get()) boss->OnEatenCallback(at, value);
        };
    food->transform()->SetParent(place, true);
}

void RadivBossScript::DestroyAllFood() {
    // Spawning has to stop too, or another piece would fall soon after the clearing.
    StopAllCoroutines();
    for (auto& food : SpawnedFood)
        if (GameObject* go = food.get()) Object::Destroy(go);
    SpawnedFood.clear();
}

void RadivBossScript::OnEatenCallback(Vector3 position, int32_t value) {
    if (OnCatchParticleEffect)
        if (GameObject* effect = Object::Instantiate(*OnCatchParticleEffect)) effect->transform()->set_position(position);
    if (BossHealthHelper* health = HealthHelperInstance.get()) health->IncrementBossHealth(value);
    if (TotalBossHealth <= 0) return;
    if (CurrentBossHealth / TotalBossHealth == 1) OnFullHealth.Invoke();
    // The casts keep the fraction: 5 of 10 gives 0.5. The flag lets the half event fire once, even
    // if the bar drops and passes half again.
    if (static_cast<float>(CurrentBossHealth) / static_cast<float>(TotalBossHealth) >= 0.5f && !hasTriggeredHalf) {
        hasTriggeredHalf = true;
        OnHalfHealth.Invoke();
    }
}

void RadivFallingFoodScript::Start() {
    if (Animation* animation = AnimationInstance.get())
        if (AnimationState* state = (*animation)[animationBegin]) state->speed = FallSpeed;
}

void RadivFallingFoodScript::OnFoodEaten() {
    if (!OnCallbackEatenFood) return;
    Transform* at = ChildTransform ? ChildTransform.get() : transform();
    OnCallbackEatenFood(at->position(), HealthValueImpact);
}
