#pragma once
// A picture laid over the block on the screen, `spread` times the block's size and centred on it,
// that fades in and then breathes: the aura of an enchanted block. It follows the block wherever
// the window puts it.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class DrawList;
}

class BlockGlow : public engine::Component {
public:
    // Over the block (100), under the pickaxe (110).
    static constexpr int kLayerOrder = 105;

    std::string sprite;
    engine::Color color = engine::Color::White();
    float spread = 1.5f;
    float fadeInSeconds = 1.0f;
    float breathSeconds = 1.6f;
    float breathDepth = 0.25f;  // how much of the light each breath takes away

    void OnEnable() override;
    void OnDisable() override;
    // Where the picture lies now (screen pixels, origin top-left).
    engine::Rect ScreenRect() const;
    void Draw(engine::DrawList& list) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    float start_ = 0;
    int layer_ = 0;
};
