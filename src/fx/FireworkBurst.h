#pragma once
// One shot of the firework's show in its painted sparks, over the block: a shell climbs from under
// the block on a trail of embers and, as its bang is heard, bursts in a flash and two rings of
// sparks in the shot's pair of colours, which spread, droop and twinkle out. Where it goes off and
// its colours follow the frame it was fired in, so shots in a row differ.
#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class DrawList;
}

class FireworkBurst : public engine::Component {
public:
    // Over the block, the pickaxe and the world's objects, under the screens.
    static constexpr int kLayerOrder = 150;
    static constexpr float kBurstSeconds = 1.4f;
    static constexpr int kOuterSparks = 28;
    static constexpr int kInnerSparks = 14;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(engine::DrawList& list) const;

    // Where the shot bursts (screen pixels, origin top-left) and how far its outer ring spreads.
    engine::Vector2 centre() const { return centre_; }
    float radius() const { return radius_; }
    // Seconds after firing when it bursts: as its explosion is heard.
    static float RiseSeconds();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void DrawShell(engine::DrawList& list, float t) const;
    void DrawRing(engine::DrawList& list, float b, int count, float reach, engine::Color colour, float phase) const;

    float start_ = 0;
    uint32_t seed_ = 0;
    engine::Rect block_;
    engine::Vector2 centre_;
    float radius_ = 0;
    engine::Color colours_[2];
    int layer_ = 0;
};
