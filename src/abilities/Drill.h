#pragma once
// The drill ability: for its in-use time a drilling machine rises under the block in front and
// hits it every 0.08 s (the named timer "drillBlock", game time) with the damage the player's best
// pickaxe had at the activation; its hits are passive. Drilling ends when the machine's own time
// runs out or when the ability leaves its in-use time, whichever comes first. Main thread.
#include <cstdint>

#include "abilities/Ability.h"
#include "engine/Object.h"

class DrillObject;

class Drill : public Ability {
public:
    static constexpr const char* kTemplatePath = "Abilities/Drill/Drill";

    engine::Handle<DrillObject> drillInstance;

    explicit Drill(int32_t baseCoolDownInSeconds);
    ~Drill() override;
    bool ActivateAbility() override;
    void CheckState(AbilityState oldState, AbilityState newState);
};
