#pragma once
// The Gauntlet of Fire's effect: every 20 s (the first after 5 s), while an ability cools down and
// no boss fight runs, a fire shard comes over the tap area; each one destroyed cuts a random
// cooling ability's cooldown by 5 s plus the machine's level.
#include <cstdint>
#include <memory>

#include "engine/Object.h"

namespace engine {
class Template;
}

class GuantletOfFireScript : public engine::Component {
public:
    static constexpr const char* GuantletTimer = "GuantletOfFireTimer";
    static constexpr int32_t CurrentCooldownReductionPerShard = 5;
    std::shared_ptr<engine::Template> shardChildObject;
    int32_t shardCount = 0;

    void SpawnChildShard();
    static void onDestroyChildCallback();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
