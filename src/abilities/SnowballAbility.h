#pragma once
// The snowball: throws one snowball at each of up to its level's number of mobs on screen, in the
// order the tag search finds them; each hit kills its mob and pays the mob's reward with extra
// blocks. With no mob on screen it refuses (before any other check, so also while cooling down).
// Main thread; the throws are tweens on the snowball objects.
#include <cstdint>

#include "abilities/Ability.h"
#include "engine/Object.h"

class MobGameObject;
class SnowballObject;

class SnowballAbility : public Ability {
public:
    static constexpr const char* kTemplatePath = "Abilities/Snowball/Snowball";
    static constexpr float kMaxDelay = 0.5f;
    static constexpr float kChaseSeconds = 0.5f;  // after a mob that moves
    static constexpr float kPathSeconds = 0.75f;  // along the curve to a mob that stands

    explicit SnowballAbility(int32_t baseCoolDownInSeconds);
    bool ActivateAbility() override;

    // One snowball's hit; the mob may be gone by then.
    static void endMobCallback(engine::GameObject* SnowBallInstance, engine::Handle<MobGameObject> mobGameObject,
                               SnowballObject* snowballObject, int32_t bonusAdder);

private:
    static void Throw(engine::GameObject* mob, float delay, int32_t bonus);
};
