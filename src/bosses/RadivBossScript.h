#pragma once
// The Radiv boss: a feeding game. The health bar is the dog's fullness and rises: food falls at
// random places at a steady pace, each eaten piece adds its value (a spoiled one takes some away),
// and the dog reaching half and full raises its events. The template binds the spawning, the
// clearing and the moment a piece counts as eaten.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "bosses/BossScript.h"
#include "engine/Math.h"

class BossHealthHelper;
namespace engine {
class Animation;
}

class RadivBossScript : public BossScript {
public:
    std::vector<engine::Handle<engine::Transform>> FoodPositions;
    std::vector<std::shared_ptr<engine::Template>> FoodPrefabs;
    float delayBetweenObjects = 0.6f;
    std::shared_ptr<engine::Template> OnCatchParticleEffect;
    engine::Handle<BossHealthHelper> HealthHelperInstance;
    engine::SceneEvent<> OnFullHealth, OnHalfHealth;
    std::vector<engine::Handle<engine::GameObject>> SpawnedFood;
    bool hasTriggeredHalf = false;

    void StartSpawningOfFood();
    // Stops every routine of the boss (the clock's too), removes the food still there.
    void DestroyAllFood();
    void OnEatenCallback(engine::Vector3 position, int32_t value);

private:
    engine::Routine SpawnRoutine();
    void SpawnOne();
};

// One piece of falling food.
class RadivFallingFoodScript : public engine::Component {
public:
    float FallSpeed = 1;
    std::string animationBegin = "Fall";
    engine::Handle<engine::Animation> AnimationInstance;
    engine::Handle<engine::Transform> ChildTransform;
    int32_t HealthValueImpact = 1;
    std::function<void(engine::Vector3, int32_t)> OnCallbackEatenFood;

    void OnFoodEaten();
    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};
