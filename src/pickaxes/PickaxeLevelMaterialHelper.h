#pragma once
// A texture per level tier on one material of a pickaxe model; a tier past the list keeps the
// texture it has. Refreshed on every upgrade.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Material;
}

class PickaxeLevelMaterialHelper : public engine::Component {
public:
    std::vector<std::string> LevelTextures;            // pictures of tier 1, 2, ... (layout)
    std::shared_ptr<engine::Material> MaterialInstance;  // layout

    void Start() override;
    void OnDestroy() override;
    void CheckPickaxeLevel();

protected:
    bool WantsUpdate() const override { return false; }
};
