#pragma once
// Parts of a pickaxe model shown by level tier: the part of the tier the equipped pickaxe is at,
// or the first part when no definition names that tier. Refreshed on every upgrade.
#include <cstdint>
#include <vector>

#include "engine/Object.h"

class PickaxeLevelGameObjectHelper : public engine::Component {
public:
    struct LevelToGameObject {
        int32_t Level = 0;
        engine::Handle<engine::GameObject> GameObjectInstance;
    };
    std::vector<LevelToGameObject> LevelGameObjectDefinitions;  // layout

    void Start() override;
    void OnDestroy() override;
    void UpdateLevelGameObjects();

protected:
    bool WantsUpdate() const override { return false; }
};
