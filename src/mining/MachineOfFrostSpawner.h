#pragma once
// The Machine of Frost's effect: while the pickaxe power is active, a frost shard comes over the
// tap area every 8 s (the first after 1 s), at most 6 + the machine's level per activation and
// none during a boss fight; each shard destroyed lengthens the active power by 5 s.
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Template;
}

class MachineOfFrostSpawner : public engine::Component {
public:
    static constexpr const char* kTimer = "MachineOfFrostSpawn";
    std::shared_ptr<engine::Template> shardChildObject;
    int32_t MinShardToSummon = 5;
    float DurationIncreasePerShard = 5.0f;
    int32_t shardCount = 0;

    void checkPowerState(PickaxePowerStates::PowerState pState);
    void SpawnChildShard();
    int32_t getMaxShards() const;
    void onDestroyChildCallback();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
