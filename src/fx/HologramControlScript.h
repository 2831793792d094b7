#pragma once
// The hologram look of an effect. Not built yet beyond what the pickaxe's upgrade effect drives:
// its gather scale (how far the hologram's ring has spread; 1 at rest), which the effect's own
// placeholder drawing reads.
#include "engine/Object.h"

class HologramControlScript : public engine::Component {
public:
    float GatherScale = 1.0f;

protected:
    bool WantsUpdate() const override { return false; }
};
