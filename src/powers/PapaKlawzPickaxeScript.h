#pragma once
// The Papa Klawz pickaxe's present: a coin toss between a gift and a lump of coal, each a timed
// buff. Its template decides when it is handed out.
#include "engine/Object.h"

class PapaKlawzPickaxeScript : public engine::Component {
public:
    static constexpr float kGiftSeconds = 1500.0f, kCoalSeconds = 1200.0f;

    void ApplyPapaKlawzStatusEffect();

protected:
    bool WantsUpdate() const override { return false; }
};
