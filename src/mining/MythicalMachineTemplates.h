#pragma once
// The looks of the mythical machines, which no art ships for: each machine is a box with its
// level beside the tap area (the five stacked down its left side), each shard a square on the
// tap area's top edge that a click destroys. Also the one placement rule of both shard kinds.
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "engine/Gui.h"
#include "engine/Object.h"
#include "mining/MythicalPPSItemType.h"

namespace engine {
class Template;
}

// The box of one machine in the scene.
class MythicalMachineView : public engine::GuiBehaviour {
public:
    MythicalPPSItemType type{};
    void OnGUI() override;
};

// A shard: a click hits its HealthHelper; its death removes it.
class MythicalShardView : public engine::GuiBehaviour {
public:
    engine::Color color = engine::Color::White();
    void OnGUI() override;
    void Start() override;
    void OnDeath();
};

class MythicalMachineTemplates {
public:
    static constexpr const char* kFrostShardPath = "Mythical/FrostShard";
    static constexpr const char* kFireShardPath = "Mythical/FireShard";
    static constexpr const char* kPlusLevelPath = "Mythical/PlusLevel";
    static constexpr float kShardSize = 34;

    static void Register();
    // A copy of the shard at a random place on the tap area's top edge, its death handler added.
    static engine::GameObject* PlaceShard(const std::shared_ptr<engine::Template>& shard, const engine::Action& onDeath);
};
