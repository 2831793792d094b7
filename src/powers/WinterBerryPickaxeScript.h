#pragma once
// The WinterBerry pickaxe: while its power runs, berries fall onto the mining area, one every half
// second; each berry the player taps breaks five blocks, shown in the kill feed.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Template;
}

class WinterBerryPickaxeScript : public engine::Component {
public:
    static constexpr float kSecondsBetweenBerries = 0.5f;
    static constexpr int32_t kBlocksPerBerry = 5;

    std::shared_ptr<engine::Template> WinterBerryPrefab;

    // Bound in the template to the power's start and end.
    void StartSpawnBerries();
    void EndSpawnBerries();
    void OnBerryTapped();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine SpawnBerries();
    uint64_t routine_ = 0;
};
