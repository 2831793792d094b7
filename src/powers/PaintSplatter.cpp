#include "powers/PaintSplatter.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "mining/TapClickArea.h"
#include "powers/PowerShape.h"

namespace {
constexpr size_t kMostBlots = PaintSplatter::kMostSplats * 3;

// The point in the powers' drawing frame (block half-widths from the block's centre, x mirrored)
// where the main camera shows the world point; the origin without a camera.
engine::Vector3 FrameOf(engine::Vector3 world) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    const engine::Rect block = TapClickArea::BlockRect();
    const float unit = block.width / 2;
    if (unit <= 0) return {};
    const engine::Vector2 c = block.center();
    const float fromTop = static_cast<float>(engine::Screen::height) - s.y;
    return {(c.x - s.x) / unit, (c.y - fromTop) / unit, 0};
}
} // namespace

PowerShape* PaintSplatter::NextBlot() {
    if (blots_.size() < kMostBlots) {
        engine::GameObject* go = engine::GameObject::Create("Splat", transform());
        auto* shape = go->AddComponent<PowerShape>();
        blots_.emplace_back(shape);
        return shape;
    }
    PowerShape* shape = blots_[next_].get();
    next_ = (next_ + 1) % blots_.size();
    return shape;
}

void PaintSplatter::Spawn(engine::Vector3 worldPoint, const Settings* settings, engine::Color color) {
    const Settings& s = settings ? *settings : defaultSettings;
    const engine::Vector3 at = FrameOf(worldPoint);
    if (splats_ < kMostSplats) ++splats_;
    last_ = color;
    // The blots sit round the point at fixed turns, the first on it.
    for (int i = 0; i < s.blots; ++i) {
        PowerShape* blot = NextBlot();
        if (!blot) continue;
        const float turn = 2.399963f * static_cast<float>(i);  // the golden angle spreads them evenly
        const float r = i == 0 ? 0.0f : s.scatter;
        blot->transform()->localPosition = at + engine::Vector3{r * std::cos(turn), r * std::sin(turn), 0};
        blot->color = color;
        const float size = i == 0 ? s.size : s.size * 0.45f;
        blot->size = {size, size};
    }
}
