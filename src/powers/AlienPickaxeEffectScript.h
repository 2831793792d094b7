#pragma once
// The Alien pickaxe: the scene's rain for as long as the model exists, where graphics quality
// allows it.
#include "engine/Object.h"

class AlienPickaxeEffectScript : public engine::Component {
public:
    void CheckQualitySettings();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
