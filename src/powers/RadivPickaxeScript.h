#pragma once
// The Radiv power: bones scatter over the model's spawn points, one every quarter second, each
// gone after five seconds.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Template;
}

class RadivPickaxeScript : public engine::Component {
public:
    static constexpr float kSpacing = 0.25f, kBoneLifetime = 5.0f;

    int32_t AmountOfBonesToSpawn = 0;
    // In the model's own frame.
    std::vector<engine::Vector3> RandomSpawnPositions;
    std::shared_ptr<engine::Template> BoneItemToSpawn;

    void CheckPowerState(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine spawnBones();
};
