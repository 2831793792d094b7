#pragma once
// A tap-to-kill mob on screen: its data and its end. The mobs are not built yet (a seam): nothing
// spawns one, and EndMobAndAward only notes the call and takes the mob away, paying nothing.
// Every live mob's object carries the tag "Mob"; MobsOnScreen is that tag search.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/Object.h"

#define TW_MOB_DATA_MOB_ANIMATION_TYPE_MEMBERS(X) X(FromSides, 0) X(FlyBy, 1) X(DefinedAnimation, 2)

struct MobData {
    TW_NESTED_ENUM(MobAnimationType, int32_t, TW_MOB_DATA_MOB_ANIMATION_TYPE_MEMBERS)
    MobAnimationType MobAnimation = MobAnimationType::FromSides;
};

class MobGameObject : public engine::Component {
public:
    static constexpr const char* kTag = "Mob";

    std::shared_ptr<MobData> MobDataToUse = std::make_shared<MobData>();

    // The live mobs tagged "Mob", oldest first.
    static std::vector<engine::GameObject*> MobsOnScreen();
    // The mob dies at the point of the hit and pays its reward plus additionalDrop blocks.
    void EndMobAndAward(engine::Vector2 locationOfHit, int32_t additionalDrop);

protected:
    bool WantsUpdate() const override { return false; }
};
